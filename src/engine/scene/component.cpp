/*
 * Moves a component through waking, running and destruction by means of its flags, and reports the
 * changes to the current world. Hooks run through Call, which guards them and logs under the
 * owner's name.
 */
#include "engine/scene/component.h"

#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    // The flag ensures that a component is queued once, however often this is called.
    if (!std::exchange(m_doomed, true)) {
        World::Current().m_doomedComponents.emplace_back(this);
    }
}

bool Component::IsBeingDestroyed() const {
    return m_doomed || m_owner->IsBeingDestroyed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_owner->IsActiveInScene() || m_finished) {
        Log::Warning("A routine cannot start on the inactive object '{}'.", m_owner->Name);
        return {};
    }
    m_usesRoutines = true;
    return World::Current().m_routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(m_usesRoutines, false)) {
        World::Current().m_routines.StopAll(*this);
    }
}

void Component::Call(void (Component::*hook)()) {
    Log::Guarded(m_owner->Name, [&] { (this->*hook)(); });
}

void Component::WakeIfDue() {
    if (!m_awake && m_owner->IsActiveInScene() && !IsBeingDestroyed()) {
        // Set before the hook runs, so a nested call cannot wake it twice.
        m_awake = true;
        World::Current().m_woken.push_back(this);
        Call(&Component::OnWake);
    }
}

void Component::RefreshRunning() {
    const bool shouldRun = m_awake && m_enabled && !m_finished && m_owner->IsActiveInScene();
    // A component being destroyed can still be disabled, but no longer enabled.
    if (shouldRun == m_running || (shouldRun && IsBeingDestroyed())) {
        return;
    }
    // Updated before the hook, so that a hook calling SetEnabled compares against the new state.
    m_running = shouldRun;
    World::Current().m_startsPending |= shouldRun && !m_started;
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

} // namespace tussel
