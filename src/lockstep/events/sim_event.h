#pragma once

#include "base/callback_list.h"
#include "lockstep/serialization/hash_code.h"
#include "lockstep/sim_log.h"

#include <utility>

namespace tussel {

class ILockstepGame;

/// Something that happened in a tick, told to the world outside the simulation. An event is taken from its pool,
/// filled, added to the frame, delivered and returned, so a subscriber must copy what it wants to keep.
class SimEventBase {
public:
    /// The event raised before this one in the same tick.
    SimEventBase* Next = nullptr;

    virtual ~SimEventBase() = default;

    virtual int Id() const = 0;
    /// A synced event is only delivered from a verified tick.
    virtual bool Synced() const = 0;
    /// Equal for events of one type with equal fields.
    virtual std::int32_t GetHashCode() const = 0;
    /// Calls the subscribers.
    virtual void Raise(ILockstepGame& game) const = 0;
    virtual void Release() = 0;
};

/// The spare events of one type. They are kept for the life of the process, so a steady match allocates none.
template <class Event> class SimEventPool {
public:
    /// Its fields are at their defaults.
    static Event* Acquire() {
        if (!m_spare) {
            return new Event();
        }
        Event* event = std::exchange(m_spare, static_cast<Event*>(m_spare->Next));
        *event = Event();
        return event;
    }

    static void Release(Event* event) { event->Next = std::exchange(m_spare, event); }

private:
    static inline Event* m_spare = nullptr;
};

/// All that an event type needs besides its fields.
///
///     struct EventScored : SimEvent<EventScored, 20, true> { int Team = 0; };
///     TUSSEL_FIELDS(EventScored, Team)
///
///     frame.RaiseEvent<EventScored>(team);
template <class Event, int EVENT_ID, bool IS_SYNCED> class SimEvent : public SimEventBase {
public:
    static constexpr int ID = EVENT_ID;
    static constexpr bool SYNCED = IS_SYNCED;

    static inline CallbackList<const Event&> OnRaised;
    static inline CallbackList<const Event&, ILockstepGame&> OnRaisedFromGame;

    int Id() const final { return ID; }
    bool Synced() const final { return SYNCED; }

    std::int32_t GetHashCode() const final {
        // Seeds far apart, or small fields of neighbouring types would give equal codes.
        HashCode hash(static_cast<std::int32_t>((ID + 1U) * 0x9E37'79B1U));
        if constexpr (HasFields<Event>) {
            hash.AddFields(Self());
        } else {
            static_assert(sizeof(Event) == sizeof(SimEvent), "an event with fields needs a field list");
        }
        return hash.Value();
    }

    /// A subscriber that throws is logged, and the others still hear of the event.
    void Raise(ILockstepGame& game) const final {
        const auto guarded = [](const auto& call) { SimLog::Guarded("an event subscriber", call); };
        OnRaised.InvokeEach(guarded, Self());
        OnRaisedFromGame.InvokeEach(guarded, Self(), game);
    }

    void Release() final { SimEventPool<Event>::Release(static_cast<Event*>(this)); }

private:
    const Event& Self() const { return static_cast<const Event&>(*this); }
};

} // namespace tussel
