/*
 * Shows and hides a popup through the scene's stack, or calls the same two hooks itself where
 * there is none.
 */
#include "app/popups/popup_view.h"

#include "app/popups/ui_stack_manager.h"
#include "app/session/orvane_session.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/buttons.h"

namespace tussel {

void PopupView::Open() {
    OrvaneSession::SendAnalytics("Popup opened", {{"Popup", Owner().Name}});
    if (BackgroundBlur) {
        BackgroundBlur->BlurNow();
    }
    if (auto* stack = UIStackManager::Instance()) {
        stack->AddToStack(*this);
    } else {
        OnAddToStack();
    }
}

// With a stack, a covered popup stays open, since only the top element is removed.
void PopupView::Close() {
    if (auto* stack = UIStackManager::Instance()) {
        stack->RemoveFromStack(*this);
    } else {
        OnRemoveFromStack();
    }
}

void PopupView::NativeBackButtonPressed() {
    BackFunctionalityButton->Clicked.Invoke();
}

} // namespace tussel
