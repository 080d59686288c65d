#pragma once

#include "base/weak_handle.h"
#include "engine/scene/routine.h"

namespace tussel {

class SceneObject;

/// One behaviour of a scene object. The world calls its hooks; an exception in one is logged and the frame goes on.
///
/// What a builder fills in is a public field, set after SceneObject::Add and before the object wakes.
class Component : public Trackable {
public:
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    SceneObject& Owner() const { return *m_owner; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return m_running; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    bool IsBeingDestroyed() const;

    /// Runs the routine at once, up to its first wait. It goes on while the component is disabled and ends when the
    /// object is deactivated; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// The same for a lambda, which is kept alive with its captures.
    template <std::invocable Lambda> RoutineHandle StartRoutine(Lambda lambda) {
        return StartRoutine([](Lambda kept) -> Routine { co_await kept(); }(std::move(lambda)));
    }
    void StopAllRoutines();

protected:
    /// Inside SceneObject::Add, even on an object that is inactive or still being built.
    virtual void OnAttach() {}
    /// Once, when the object is first active. Of objects that become active together, all wake before any is enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before the first update and the first drawing.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After routines and tweens, before the late updates: where animators and particles move.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it woke. Everything that is destroyed with it still exists.
    virtual void OnDestroy() {}
    /// The game went to the background, or came back. Reaches every woken component of an active object.
    virtual void OnPause(bool /*paused*/) {}
    /// The object, or one above it, got another parent. Comes whether or not it has woken.
    virtual void OnParentChanged() {}

    /// Lower numbers start and update first; equal ones go in the order woken.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class World;

    void Call(void (Component::*hook)());
    void WakeIfDue();
    void RefreshRunning();

    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_running = false;
    bool m_started = false;
    bool m_doomed = false;
    /// OnDestroy is due or done: nothing can bring it back.
    bool m_finished = false;
    bool m_usesRoutines = false;
};

} // namespace tussel
