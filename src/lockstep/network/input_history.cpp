/*
 * Packs each full run of 32 ticks into one finished message when its last tick arrives. A sliding
 * window of the newest 32 sets serves whatever is not packed yet. Packs are found by arithmetic on
 * tick numbers, so ticks must be appended from 1 without a gap.
 */
#include "lockstep/network/input_history.h"

#include "lockstep/network/lockstep_messages.h"

namespace tussel {
namespace {

constexpr int TICKS_PER_PACK = LockstepWire::MAX_TICKS_PER_MESSAGE;

} // namespace

void InputHistory::Append(LockstepTickInputSet set) {
    m_recent.push_back(std::move(set));
    if (std::ssize(m_recent) > TICKS_PER_PACK) {
        m_recent.pop_front();
    }
    if (NewestTick() % TICKS_PER_PACK == 0) {
        m_packed.push_back(EncodeLast(TICKS_PER_PACK));
        // Each message costs its own buffer too, which counts for as much as its bytes when the inputs are few.
        m_packedBytes += sizeof(Bytes) + m_packed.back().capacity();
    }
}

Bytes InputHistory::EncodeNewest() const {
    return EncodeLast(std::min(LockstepWire::REDUNDANCY, NewestTick()));
}

std::vector<Bytes> InputHistory::Encode(int firstTick, int lastTick) const {
    firstTick = std::max(firstTick, 1);
    lastTick = std::min(lastTick, NewestTick());
    std::vector<Bytes> messages;
    // With 70 ticks held, a request for 30 to 66 gives pack 0 (1 to 32), pack 1 (33 to 64), then
    // 65 to 70 from the window, which still holds every unpacked tick.
    while (firstTick <= std::min(lastTick, NewestPackedTick())) {
        const int pack = (firstTick - 1) / TICKS_PER_PACK;
        messages.push_back(m_packed[pack]);
        firstTick = (pack + 1) * TICKS_PER_PACK + 1;
    }
    if (firstTick <= lastTick) {
        messages.push_back(EncodeLast(NewestTick() - firstTick + 1));
    }
    return messages;
}

int InputHistory::NewestPackedTick() const {
    return static_cast<int>(m_packed.size()) * TICKS_PER_PACK;
}

Bytes InputHistory::EncodeLast(int count) const {
    return LockstepWire::Encode(LockstepWire::Ticks{{m_recent.end() - count, m_recent.end()}});
}

} // namespace tussel
