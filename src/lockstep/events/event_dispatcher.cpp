/*
 * Turns repeated simulations of a tick into one consistent series of calls to the game. Dispatch
 * lists the frame's events, cancels, delivers and then forgets, while the keys in m_delivered
 * remember between calls what the game has been told.
 */
#include "lockstep/events/event_dispatcher.h"

#include "lockstep/session/lockstep_game.h"
#include "lockstep/sim_log.h"

namespace tussel {

void EventDispatcher::Dispatch(const LockstepFrame& frame, ILockstepGame& game) {
    m_raised.clear();
    for (const SimEventBase* event = frame.NewestEvent(); event; event = event->Next) {
        m_raised.push_back(event);
    }
    std::ranges::reverse(m_raised);

    if (frame.IsVerified) {
        CancelMispredicted(frame.Number, game);
    }
    for (const SimEventBase* event : m_raised) {
        // Synced events bypass IsNew, so they never enter m_delivered. Other events with equal
        // hash codes in one tick count as one.
        if (event->Synced() ? frame.IsVerified : IsNew({frame.Number, event->GetHashCode()})) {
            SimLog::Guarded("delivering an event", [&] { game.OnEvent(*event); });
        }
    }
    if (frame.IsVerified) {
        // Comes last, because CancelMispredicted and IsNew both search these keys.
        std::erase_if(m_delivered, [&](Key key) { return key.Tick <= frame.Number; });
    }
}

void EventDispatcher::CancelMispredicted(int tick, ILockstepGame& game) const {
    for (const Key key : m_delivered) {
        const auto matches = [key](const SimEventBase* event) {
            return !event->Synced() && event->GetHashCode() == key.HashCode;
        };
        if (key.Tick == tick && std::ranges::none_of(m_raised, matches)) {
            SimLog::Guarded("cancelling an event", [&] { game.OnEventCancelled(tick, key.HashCode); });
        }
    }
}

bool EventDispatcher::IsNew(Key key) {
    if (std::ranges::find(m_delivered, key) != m_delivered.end()) {
        return false;
    }
    // Noted before the game is called, so an event whose handler throws is not delivered again.
    m_delivered.push_back(key);
    return true;
}

} // namespace tussel
