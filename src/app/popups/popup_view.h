#pragma once

#include "app/popups/stack_object.h"
#include "engine/scene/scene_object.h"

namespace tussel {

class BasicButton;
class Blur;

/// The base of every popup: its object is active for as long as it is on the stack.
class PopupView : public Component, public IStackPopup {
public:
    /// Optional.
    WeakHandle<Blur> BackgroundBlur;
    /// What the back key presses.
    WeakHandle<BasicButton> BackFunctionalityButton;

    /// In a scene without a stack, both show and hide the popup directly.
    void Open();
    void Close();

    void OnAddToStack() override { Owner().SetActive(true); }
    void OnRemoveFromStack() override { Owner().SetActive(false); }
    void OnBecomeTopElement() override {}
    void OnCovered() override {}
    void NativeBackButtonPressed() override;
};

} // namespace tussel
