#pragma once

#include "engine/ui/controls/pointer_handler.h"

#include <optional>

namespace tussel {

/// A window on a larger child, which is dragged, coasts on, and springs back from beyond its ends. Content that is
/// smaller than the window rests at its top left. A disabled view cannot be dragged. Add a RectClip to hide the rest.
class ScrollView final : public PointerHandler {
public:
    /// A direct child.
    WeakHandle<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    /// The share of its speed that coasting content keeps for a second.
    float DecelerationRate = 0.135f;

    /// From 0, which shows the content's left or bottom end, to 1. It is 0 on an axis with nothing to scroll.
    Vector2 NormalizedPosition() const;
    /// `axis` is 0 for horizontal and 1 for vertical. Stops the coasting.
    void SetNormalizedPosition(int axis, float position);
    /// Of the content, in canvas units a second.
    Vector2 Velocity() const { return m_velocity; }

    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return Content.Get() != nullptr; }
    void OnGrab(const PointerEvent&) override { m_velocity = Vector2(0); }
    bool AcceptsDrag(Vector2 travel) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    struct Drag {
        int FingerId;
        /// The offset, less the finger's local position.
        Vector2 Grip;
    };

    void OnLateUpdate() override;
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    /// How much larger the content is than the window; may be negative.
    Vector2 Range() const { return Content->Size() - Area().Size(); }
    /// The content's bottom left corner, from the window's.
    Vector2 Offset() const;
    void SetOffset(int axis, float offset);
    float WithinEnds(int axis, float offset) const;
    void Coast(int axis, float seconds);

    std::optional<Drag> m_drag;
    Vector2 m_velocity{0};
};

} // namespace tussel
