/*
 * Turns pointer and back key input into clicks. BasicButton builds on Button, adding sound, a
 * press scale and the back key. MovementSensitiveButton instead polls the pointer every update and
 * runs its own hit test, then decides on release whether the press was still a click.
 */
#include "menus/widgets/buttons.h"

#include "app/audio/tussel_audio.h"
#include "app/popups/ui_stack_manager.h"
#include "engine/input/device_input.h"
#include "engine/scene/frame_time.h"
#include "engine/tween/tween.h"
#include "engine/ui/hit_test.h"

namespace tussel {
namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float PRESS_SECONDS = 0.1f;

// Also true if a popup was on top earlier in this frame, so the key press that closes a popup does
// not click the page's button as well.
bool PopupTakesBackKey() {
    const UIStackManager* stack = UIStackManager::Instance();
    return stack && (stack->TopObjectIsPopup() || stack->PopupViewWasOnTopThisFrame());
}

} // namespace

void BasicButton::OnPointerDown(const PointerEvent& event) {
    if (Audio != AudioType::None) {
        TusselAudio::Play(Audio == AudioType::Back ? "ui/back" : "ui/select");
    }
    // Taken once only: a second press during the growing tween would otherwise record a
    // half-shrunk scale as the normal one.
    if (!m_normalScale) {
        m_normalScale = Owner().LocalScale();
    }
    Button::OnPointerDown(event);
    if (Interactable && AllowScalingWhilePressing) {
        Tweens::Scale(Owner(), *m_normalScale * PRESSED_SCALE, PRESS_SECONDS);
    }
}

void BasicButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    // Interactable is not tested here, so a button that was switched off during the press still
    // returns to its normal scale.
    if (AllowScalingWhilePressing && m_normalScale) {
        Tweens::Scale(Owner(), *m_normalScale, PRESS_SECONDS);
    }
}

void BasicButton::OnEnable() {
    m_enabledFrame = Time::FrameCount();
}

void BasicButton::OnUpdate() {
    if (ActivateWithReturnButton && DeviceInput::Current().WasPressed(Key::Back) && !PopupTakesBackKey() &&
        Time::FrameCount() != m_enabledFrame) {
        Clicked.Invoke();
    }
}

void MovementSensitiveButton::OnClick() const {
    // The copy keeps the function alive while it runs, even if the callback calls Setup with
    // another one.
    if (const auto click = m_onClickFunction) {
        click();
    }
}

void MovementSensitiveButton::OnUpdate() {
    const PointerState pointer = DeviceInput::Current().Pointer();
    if (pointer.Down) {
        const std::vector<Graphic*> hits = HitTest(pointer.Position);
        if (hits.empty()) {
            return;
        }
        // Only the frontmost graphic counts, so anything lying over this object takes the press.
        if (&hits.front()->Owner() == &Owner()) {
            m_buttonPressingActive = m_dragging = true;
            m_pressPosition = pointer.Position;
        }
    } else if (pointer.Up && std::exchange(m_dragging, false) && m_buttonPressingActive) {
        OnClick();
    }
    // Once the pointer has gone beyond the threshold, moving back does not revive the click; only
    // a new press does. A distance of exactly 20 pixels still counts as a click by default.
    if (m_dragging && Length(pointer.Position - m_pressPosition) > MovementThreshold) {
        m_buttonPressingActive = false;
    }
}

} // namespace tussel
