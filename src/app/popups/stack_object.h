#pragma once

namespace tussel {

/// An element of the UIStackManager. It is implemented by a component.
class IStackObject {
public:
    virtual ~IStackObject() = default;

    virtual void OnAddToStack() = 0;
    virtual void OnBecomeTopElement() = 0;
    virtual void OnCovered() = 0;
    /// Comes while it is still on the stack.
    virtual void OnRemoveFromStack() = 0;
};

/// An element that takes the back key while it is on top.
class IStackPopup : public IStackObject {
public:
    virtual void NativeBackButtonPressed() = 0;
};

} // namespace tussel
