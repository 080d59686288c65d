/*
 * Keeps the elements as weak handles in order of adding, and tells them when they are added,
 * covered, uncovered or removed. The top is worked out on demand as the last handle still alive,
 * so a destroyed element needs no call. OnUpdate passes the back key to that top if it is a popup.
 */
#include "app/popups/ui_stack_manager.h"

#include "engine/input/device_input.h"
#include "engine/scene/frame_time.h"

namespace tussel {

void UIStackManager::AddToStack(IStackObject& element) {
    const WeakHandle<Component> entry = dynamic_cast<Component&>(element);
    if (std::ranges::find(m_stack, entry) != m_stack.end()) {
        return;
    }
    if (IStackObject* covered = Top()) {
        covered->OnCovered();
    }
    m_stack.push_back(entry);
    element.OnAddToStack();
}

void UIStackManager::RemoveFromStack(IStackObject& element) {
    if (!IsAtTop(element)) {
        return;
    }
    element.OnRemoveFromStack();
    const Component* removed = dynamic_cast<Component*>(&element);
    // Handles of destroyed elements are swept out along with the removed one.
    std::erase_if(m_stack, [removed](const auto& entry) { return !entry || entry.Get() == removed; });
    if (IStackObject* uncovered = Top()) {
        uncovered->OnBecomeTopElement();
    }
}

// An element below is told that it has become the top before it is removed in turn.
void UIStackManager::Clear() {
    while (IStackObject* top = Top()) {
        RemoveFromStack(*top);
    }
}

bool UIStackManager::PopupViewWasOnTopThisFrame() const {
    return m_backKeyFrame == Time::FrameCount();
}

void UIStackManager::OnUpdate() {
    auto* popup = dynamic_cast<IStackPopup*>(Top());
    if (popup && DeviceInput::Current().WasPressed(Key::Back)) {
        // Noted first, since the popup may close itself during the call.
        m_backKeyFrame = Time::FrameCount();
        popup->NativeBackButtonPressed();
    }
}

IStackObject* UIStackManager::Top() const {
    const auto top = std::find_if(m_stack.rbegin(), m_stack.rend(), [](const auto& entry) { return bool(entry); });
    return top == m_stack.rend() ? nullptr : dynamic_cast<IStackObject*>(top->Get());
}

} // namespace tussel
