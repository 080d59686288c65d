#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

class UiElement;

/// An object's rectangle, tied to its parent's by anchors; y is up. It starts as 100 by 100 in the parent's middle.
///
/// The pivot is the object's local position, so moving or tweening the object moves the rectangle. A change reaches
/// the children at once, and nothing is laid out while nothing changes.
class RectTransform final : public Component {
public:
    /// Leaves this child out of its parent's RowLayout.
    bool ExemptFromRow = false;

    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    /// A fraction of this rectangle.
    Vector2 Pivot() const { return m_pivot; }
    /// How much larger the rectangle is than the space between its anchors.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    /// The pivot, from its place among the anchors.
    Vector2 AnchoredPosition() const { return Vector2(Owner().LocalPosition()) - m_anchorPoint; }

    // Each of these leaves the values above as they are, but for the ones it names.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchors(Vector2 both) { SetAnchors(both, both); }
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    /// May be negative, and then nothing is drawn.
    Vector2 Size() const { return m_rect.Size; }
    float Width() const { return m_rect.Size.x; }
    float Height() const { return m_rect.Size.y; }
    /// Relative to the pivot.
    Rect LocalRect() const { return m_rect; }
    /// Whatever the anchors are.
    void SetSize(Vector2 size) { SetSizeDelta(m_sizeDelta + (size - Size())); }
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    /// Puts each side that far inside its anchor.
    void SetInsets(Insets insets);

    // In pixels, through the canvas above. All of these throw without one.
    Vector2 LocalToScreen(Vector2 point) const;
    Vector2 ScreenToLocal(Vector2 point) const;
    /// The upright box around the rectangle.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 point) const { return m_rect.Contains(ScreenToLocal(point)); }

    /// The elements on this object, in the order added. Removed ones read as empty.
    std::span<const WeakHandle<UiElement>> Elements() const { return m_elements; }

private:
    friend class UiElement;

    void OnAttach() override;
    void OnParentChanged() override;

    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parent) const;
    void Follow(const Rect& parent);

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_sizeDelta{100};
    /// In the parent's space.
    Vector2 m_anchorPoint{0};
    Rect m_rect{};
    std::vector<WeakHandle<UiElement>> m_elements;
};

/// The work that the user interface has done since the process started.
struct UiCounters {
    int RectLayouts = 0;
    int TextLayouts = 0;
    int RowLayouts = 0;

    static UiCounters& Total();
    bool operator==(const UiCounters&) const = default;
};

} // namespace tussel
