#pragma once

#include "lockstep/session/lockstep_input.h"

#include <deque>

namespace tussel {

/// Confirmed inputs of one match, from tick 1. Keeps every tick, so a client that rejoins can catch up from any frame
/// it still holds; all but the newest are kept as the messages that would carry them, at some 20 bytes a tick.
class InputHistory {
public:
    /// 0 while there is none.
    int NewestTick() const { return m_recent.empty() ? 0 : m_recent.back().Tick; }
    /// The memory of the messages kept, which hold all but the newest few ticks.
    std::size_t PackedBytes() const { return m_packedBytes; }

    /// The tick after the newest.
    void Append(LockstepTickInputSet set);

    /// One message with the newest tick and the few before it.
    Bytes EncodeNewest() const;
    /// Messages that hold these ticks, in order, and perhaps some on either side.
    std::vector<Bytes> Encode(int firstTick, int lastTick) const;

private:
    int NewestPackedTick() const;
    Bytes EncodeLast(int count) const;

    std::vector<Bytes> m_packed;
    std::size_t m_packedBytes = 0;
    std::deque<LockstepTickInputSet> m_recent;
};

} // namespace tussel
