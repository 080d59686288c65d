#pragma once

#include "app/popups/stack_object.h"
#include "engine/scene/singleton.h"

namespace tussel {

/// The scene's stack of popups and previews. Only the top one can be removed, and a popup on top gets the back key.
/// The stack never destroys an element; one that is destroyed drops out of it.
class UIStackManager final : public Singleton<UIStackManager> {
public:
    /// Does nothing for an element that is already anywhere in the stack.
    void AddToStack(IStackObject& element);
    /// Does nothing unless the element is on top.
    void RemoveFromStack(IStackObject& element);
    void Clear();

    bool IsEmpty() const { return Top() == nullptr; }
    bool IsAtTop(const IStackObject& element) const { return Top() == &element; }
    bool TopObjectIsPopup() const { return dynamic_cast<IStackPopup*>(Top()) != nullptr; }
    /// Whether this frame's back key has gone to a popup, which may have closed since.
    bool PopupViewWasOnTopThisFrame() const;

private:
    void OnWake() override { ClaimInstance(); }
    void OnUpdate() override;

    IStackObject* Top() const;

    std::vector<WeakHandle<Component>> m_stack;
    int m_backKeyFrame = -1;
};

} // namespace tussel
