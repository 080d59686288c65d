#pragma once

#include <cstdint>
#include <vector>

namespace tussel {

class ILockstepGame;
class LockstepFrame;
class SimEventBase;

/// Tells a game about the events of its ticks, however often each tick is simulated.
///
/// A synced event is delivered from the verified tick. Any other is delivered once for its tick and hash code, from
/// the first simulation that raises it, and cancelled if the tick is verified without it. Cancellations come first,
/// then the events in the order raised. A subscriber that throws is logged, and the rest go on.
class EventDispatcher {
public:
    void Dispatch(const LockstepFrame& frame, ILockstepGame& game);

private:
    struct Key {
        int Tick = 0;
        std::int32_t HashCode = 0;

        bool operator==(const Key&) const = default;
    };

    void CancelMispredicted(int tick, ILockstepGame& game) const;
    /// Notes the event as delivered.
    bool IsNew(Key key);

    /// Of the ticks that are not verified yet.
    std::vector<Key> m_delivered;
    std::vector<const SimEventBase*> m_raised;
};

} // namespace tussel
