/*
 * Holds packets back until they are due, in two queues: reliable ones in the order of sending,
 * unreliable ones by due time, so that jitter can reorder only the latter.
 */
#include "net/relay/lag_simulation.h"

#include <algorithm>

namespace tussel {
namespace {

/// What each loss costs a reliable packet, and those behind it.
constexpr Seconds RESEND_DELAY{0.1};

} // namespace

void DelayLine::Push(Packet packet, Seconds now) {
    // A lag of 100 and a jitter of 20 give 80 to 120; the + 1 counts on Range leaving out its
    // upper end.
    const int delay = m_conditions.Lag + m_random.Range(-m_conditions.Jitter, m_conditions.Jitter + 1);
    const Seconds due = now + std::chrono::milliseconds(std::max(delay, 0));
    if (packet.How == Delivery::Reliable) {
        m_reliable.push_back({due, std::move(packet.Data)});
    } else if (!IsLost()) {
        m_unreliableByDueTime.emplace(due, std::move(packet.Data));
    }
}

std::optional<DelayLine::Packet> DelayLine::PopDue(Seconds now) {
    if (!m_reliable.empty() && m_reliable.front().Due <= now) {
        if (!IsLost()) {
            Packet packet{std::move(m_reliable.front().Data), Delivery::Reliable};
            m_reliable.pop_front();
            return packet;
        }
        // Loss is drawn here on delivery, not in Push: the packet stays in front and holds up the
        // reliable ones behind it, while unreliable ones still pass.
        m_reliable.front().Due = now + RESEND_DELAY;
    }
    if (const auto first = m_unreliableByDueTime.begin(); first != m_unreliableByDueTime.end() && first->first <= now) {
        return Packet{std::move(m_unreliableByDueTime.extract(first).mapped()), Delivery::Unreliable};
    }
    return std::nullopt;
}

void DelayLine::Clear() {
    m_reliable.clear();
    m_unreliableByDueTime.clear();
}

} // namespace tussel
