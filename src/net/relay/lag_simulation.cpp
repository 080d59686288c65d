#include "net/relay/lag_simulation.h"

#include <algorithm>

namespace tussel {
namespace {

/// What a loss costs a reliable packet, and how many it suffers in a row at most.
constexpr Seconds RESEND_DELAY{0.1};
constexpr int MAX_RESENDS = 100;

} // namespace

void DelayLine::Push(Packet packet, Conditions conditions, Seconds now) {
    const auto isLost = [&] { return m_random.Range(0, 100) < conditions.LossPercentage; };
    const int delay = conditions.Lag + m_random.Range(-conditions.Jitter, conditions.Jitter + 1);
    Seconds due = now + std::chrono::milliseconds(std::max(delay, 0));
    if (packet.How == Delivery::Reliable) {
        for (int resends = 0; resends < MAX_RESENDS && isLost(); ++resends) {
            due += RESEND_DELAY;
        }
        due = std::max(due, m_lastReliableDue);
        m_lastReliableDue = due;
    } else if (isLost()) {
        return;
    }
    m_byDueTime.emplace(due, std::move(packet));
}

std::optional<DelayLine::Packet> DelayLine::PopDue(Seconds now) {
    if (m_byDueTime.empty() || m_byDueTime.begin()->first > now) {
        return std::nullopt;
    }
    return std::move(m_byDueTime.extract(m_byDueTime.begin()).mapped());
}

void DelayLine::Clear() {
    m_byDueTime.clear();
    m_lastReliableDue = {};
}

} // namespace tussel
