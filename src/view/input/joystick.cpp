/*
 * A finger, known by its pointer id, is turned into a control vector. UpdateJoystick looks up the
 * finger, moves the stick under it on the press, and then lets Follow set the knob and the control
 * until the finger lifts or is lost. Release puts everything back at rest and fades the stick in.
 */
#include "view/input/joystick.h"

#include "engine/input/screen.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/canvas.h"

namespace tussel {
namespace {

constexpr float JOYSTICK_DEAD_ZONE = 0.2f;
/// How far a finger may go, in ring radii, before the origin follows it.
constexpr float JOYSTICK_MOVE_THRESHOLD = 1.25f;
constexpr float FADE_IN_SECONDS = 0.5f;

float RadiusOf(const RectTransform& disc) {
    // Takes the width as the diameter and counts only the disc's own scale, not that of its
    // parents.
    return disc.Width() * disc.Owner().LocalScale().x / 2;
}

} // namespace

void Joystick::SetDragEnabled(bool enabled) {
    Ring->Owner().SetActive(enabled);
    m_dragEnabled = enabled;
}

void Joystick::UpdateJoystick() {
    if (!IsInUse() || !Owner().IsActiveInScene()) {
        return;
    }
    const InputManager::Pointer* pointer = InputManager::Instance()->FindPointer(PointerId);
    if (!pointer || pointer->Up) {
        ReleaseAndFadeIn();
        return;
    }
    const Vector2 finger = ToCanvas(pointer->Position);
    // Only a press activates the stick; a finger assigned later in its touch has no effect until
    // then.
    if (pointer->Down && !m_joystickActive) {
        Activate(finger);
    }
    if (m_joystickActive) {
        Follow(finger);
    }
}

void Joystick::OnWake() {
    m_canvasGroup = JoystickPosition->Owner().Get<CanvasGroup>();
    m_defaultJoystickPosition = JoystickPosition->AnchoredPosition();
}

void Joystick::OnEnable() {
    PointerId = InputManager::NO_POINTER;
    m_canvasGroup->Alpha = 1;
    m_control = {};
}

void Joystick::OnPause(bool paused) {
    if (paused && IsInUse()) {
        // The lifting of the finger may go unseen during a pause, which would leave the stick
        // held.
        ReleaseAndFadeIn();
    }
}

Vector2 Joystick::ToCanvas(Vector2 screenPoint) const {
    // A right-anchored stick measures from the bottom right, so x is negative: 1800 on a
    // 1920-pixel screen gives -120.
    const Vector2 fromCorner = screenPoint - Vector2(LeftAnchored ? 0 : Screen::Size().x, 0);
    return fromCorner / Canvas::Of(Owner()).ScaleFactor();
}

void Joystick::Activate(Vector2 origin) {
    // A fade still running would overwrite the full alpha set next.
    m_fadeIn.Stop();
    m_canvasGroup->Alpha = 1;
    m_joystickActive = true;
    JoystickPosition->SetAnchoredPosition(origin);
}

void Joystick::Follow(Vector2 finger) {
    const Vector2 origin = JoystickPosition->AnchoredPosition();
    const float leash = RadiusOf(*Ring) * JOYSTICK_MOVE_THRESHOLD;
    if (FollowTouch && Length(finger - origin) > leash) {
        // Goes half of the way per call: with a leash of 125 and the finger 200 to the right, the
        // origin should move 75 and moves 37.5 now.
        JoystickPosition->SetAnchoredPosition(Lerp(origin, finger - ClampLength(finger - origin, leash), 0.5f));
    }

    // Keeps the knob inside the ring. With dragging off the travel is 0, so the knob stays centred
    // and the division below is skipped.
    const float travel = m_dragEnabled ? RadiusOf(*Ring) - RadiusOf(*Knob) : 0;
    const Vector2 offset = ClampLength(finger - origin, travel);
    Knob->SetAnchoredPosition(offset);
    // The dead zone is cut out and the rest stretched to the full range: a knob at 0.6 of its
    // travel gives (0.6 - 0.2) / 0.8 = 0.5.
    m_control =
        travel > 0 ? Normalized(offset) * InverseLerp(JOYSTICK_DEAD_ZONE, 1, Length(offset) / travel) : Vector2();
}

void Joystick::OnPointerUp() {
    m_joystickActive = false;
    m_control = {};
    PointerId = InputManager::NO_POINTER;
    Knob->SetAnchoredPosition({});
    JoystickPosition->SetAnchoredPosition(m_defaultJoystickPosition);
}

void Joystick::ReleaseAndFadeIn() {
    OnPointerUp();
    m_fadeIn.Stop();
    m_fadeIn = StartRoutine(JoystickFadeIn());
}

Routine Joystick::JoystickFadeIn() {
    for (float timer = 0; timer < FADE_IN_SECONDS;) {
        timer += Time::Delta();
        // Squared for a slow start: halfway through, alpha is 0.25. The timer advances first, so
        // the last pass sets exactly 1.
        m_canvasGroup->Alpha = std::pow(Clamp01(timer / FADE_IN_SECONDS), 2.0f);
        co_await Wait::NextFrame();
    }
}

} // namespace tussel
