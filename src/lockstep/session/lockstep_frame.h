#pragma once

#include "lockstep/events/sim_event.h"
#include "lockstep/session/lockstep_input.h"

namespace tussel {

/// The whole state of a game after one tick. A game derives its frame from this; the session copies frames to roll
/// back, so whatever a tick depends on must be covered by CopyFrom and Serialize.
class LockstepFrame {
public:
    // The session sets these three before it has a tick simulated.

    /// 0 is the state that a fresh match starts in, and 1 the first tick simulated.
    int Number = 0;
    /// Simulated from confirmed inputs alone, so it will never be rolled back.
    bool IsVerified = true;
    /// This tick's, by player index.
    std::vector<LockstepTickInput> Inputs;

    LockstepFrame() = default;
    LockstepFrame(const LockstepFrame&) = delete;
    LockstepFrame& operator=(const LockstepFrame&) = delete;
    virtual ~LockstepFrame() { Reset(); }

    bool IsPredicted() const { return !IsVerified; }

    // These four deal with the game's own state: not the fields above, and not the events.
    virtual void CopyFrom(const LockstepFrame& other) = 0;
    virtual std::uint64_t CalculateChecksum() const = 0;
    virtual Bytes Serialize() const = 0;
    /// Into a frame that has just been created.
    virtual void Deserialize(ByteView bytes) = 0;

    /// Takes an event from its pool, fills its listed fields in order and adds it.
    template <class Event, class... Values> void RaiseEvent(const Values&... values);
    /// The frame releases the event in the end.
    void AddEvent(SimEventBase* event) { event->Next = std::exchange(m_newestEvent, event); }
    /// The head of this tick's events; `Next` leads to the older ones.
    const SimEventBase* NewestEvent() const { return m_newestEvent; }
    /// Releases the events.
    void Reset() {
        while (m_newestEvent) {
            std::exchange(m_newestEvent, m_newestEvent->Next)->Release();
        }
    }

private:
    SimEventBase* m_newestEvent = nullptr;
};

template <class Event, class... Values> void LockstepFrame::RaiseEvent(const Values&... values) {
    Event* event = SimEventPool<Event>::Acquire();
    AddEvent(event);
    if constexpr (HasFields<Event>) {
        using namespace boost::describe;
        [&]<template <class...> class List, class... Fields>(List<Fields...>) {
            ((event->*Fields::pointer = values), ...);
        }(describe_members<Event, mod_public | mod_inherited>{});
    } else {
        static_assert(sizeof...(Values) == 0);
    }
}

} // namespace tussel
