#pragma once

#include "engine/ui/ui_element.h"
#include "view/input/input_manager.h"

namespace tussel {

/// An on-screen stick. Given a pointer, it jumps to where that came down and follows it until it lifts.
class Joystick final : public Component {
public:
    /// The stick's origin, which carries a CanvasGroup and is anchored to a bottom corner of the canvas.
    WeakHandle<RectTransform> JoystickPosition;
    WeakHandle<RectTransform> Knob;
    WeakHandle<RectTransform> Ring;
    /// The origin is dragged along behind a finger that goes far out.
    bool FollowTouch = false;
    bool LeftAnchored = true;

    /// The HUD hands the stick a pointer by writing this; the stick clears it on release.
    int PointerId = InputManager::NO_POINTER;

    bool IsInUse() const { return PointerId >= 0; }
    /// Up to 1 long, and zero within the dead zone.
    Vector2 GetInput() const { return m_control; }
    /// Without dragging the ring is hidden, and the stick is only a button.
    void SetDragEnabled(bool enabled);
    /// Once a frame, after pointers have been handed out.
    void UpdateJoystick();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { OnPointerUp(); }
    void OnPause(bool paused) override;

    Vector2 ToCanvas(Vector2 screenPoint) const;
    void Activate(Vector2 origin);
    void Follow(Vector2 finger);
    void OnPointerUp();
    void ReleaseAndFadeIn();
    Routine JoystickFadeIn();

    WeakHandle<CanvasGroup> m_canvasGroup;
    Vector2 m_defaultJoystickPosition;
    Vector2 m_control;
    bool m_joystickActive = false;
    bool m_dragEnabled = true;
    RoutineHandle m_fadeIn;
};

} // namespace tussel
