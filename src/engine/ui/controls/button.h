#pragma once

#include "base/callback_list.h"
#include "engine/ui/controls/pointer_handler.h"

namespace tussel {

/// Clicked by a release over it. Down and up come even when it is not interactable; clicks do not.
class Button : public PointerHandler {
public:
    /// Code may Invoke it, whatever the button's state.
    CallbackList<> Clicked;
    bool Interactable = true;
    /// Draws the button and all below it in grey while it is not interactable.
    bool GrayWhenNotInteractable = false;

    bool IsPressed() const { return m_fingersDown > 0 && Interactable && IsActiveAndEnabled(); }

    void OnPointerDown(const PointerEvent&) override { ++m_fingersDown; }
    void OnPointerUp(const PointerEvent&) override { --m_fingersDown; }
    void OnPointerClick(const PointerEvent&) override {
        if (Interactable) {
            Clicked.Invoke();
        }
    }
    void Influence(UiContext& context) const override { context.Grayscale |= GrayWhenNotInteractable && !Interactable; }

private:
    int m_fingersDown = 0;
};

/// A button that a click switches on or off.
class Toggle final : public Button {
public:
    /// Active while the toggle is on.
    WeakHandle<SceneObject> Checkmark;
    /// Also when code changes it.
    CallbackList<bool> Changed;

    Toggle() {
        Clicked.Listen([this] { SetOn(!m_on); });
    }

    bool IsOn() const { return m_on; }
    void SetOn(bool on) {
        const bool changed = std::exchange(m_on, on) != on;
        ShowState();
        if (changed) {
            Changed.Invoke(on);
        }
    }

private:
    void OnWake() override { ShowState(); }
    void ShowState() const {
        if (Checkmark) {
            Checkmark->SetActive(m_on);
        }
    }

    bool m_on = false;
};

} // namespace tussel
