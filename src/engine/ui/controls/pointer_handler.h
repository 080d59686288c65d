#pragma once

#include "engine/ui/ui_element.h"

namespace tussel {

/// One finger, or the mouse. Positions are pixels.
struct PointerEvent {
    int FingerId = 0;
    Vector2 Position;
    Vector2 PressPosition;
};

/// A control. A touch on a graphic is offered to the enabled handlers at and above its object: the nearest that takes
/// presses gets the press, and the nearest that takes drags gets the drag. Each finger is followed on its own.
class PointerHandler : public UiElement {
public:
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Once after each down: on release, or when another handler takes the finger for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up of a release over this handler.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrags() const { return false; }
    /// The finger came down, and may yet drag.
    virtual void OnGrab(const PointerEvent&) {}
    /// Whether the finger, having travelled so far, is dragging this handler. If not, the next one above is asked.
    virtual bool AcceptsDrag(Vector2 /*travel*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    /// In every frame of the drag.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
};

} // namespace tussel
