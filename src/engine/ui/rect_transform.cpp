/*
 * Works out each rectangle from its parent's and passes changes down the tree. The setters store
 * their value and call Follow, which keeps the anchored position while the anchor point moves,
 * then recomputes the rectangle. Children are visited only if that rectangle has changed.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace tussel {

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Follow(ParentRect());
}

void RectTransform::SetPivot(Vector2 pivot) {
    m_pivot = pivot;
    Follow(ParentRect());
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(m_sizeDelta, sizeDelta) != sizeDelta) {
        Follow(ParentRect());
    }
}

// No Follow is needed: rectangles are relative to their pivots, so moving this one changes nothing
// for its children.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    Owner().SetLocalPosition({m_anchorPoint + position, Owner().LocalPosition().z});
}

void RectTransform::SetInsets(Insets insets) {
    // The size goes first, as the position reads the new m_sizeDelta. Insets of 10 left and 30
    // right with a centred pivot give a delta of -40 and a position of 10 - 20 = -10.
    SetSizeDelta({-insets.Left - insets.Right, -insets.Bottom - insets.Top});
    SetAnchoredPosition(Vector2(insets.Left, insets.Bottom) + m_sizeDelta * m_pivot);
}

Vector2 RectTransform::LocalToScreen(Vector2 point) const {
    return Canvas::ToScreen(Owner()).Apply(point);
}

Vector2 RectTransform::ScreenToLocal(Vector2 point) const {
    return Canvas::ToScreen(Owner()).Revert(point);
}

Rect RectTransform::ScreenRect() const {
    return Canvas::ToScreen(Owner()).Bounds(m_rect);
}

void RectTransform::OnAttach() {
    Follow(ParentRect());
}

// The object has been put where it should be, so it is the anchored position that gives way.
void RectTransform::OnParentChanged() {
    const Rect parent = ParentRect();
    // With the anchor point already up to date, Follow finds no difference and leaves the object
    // where it is.
    m_anchorPoint = AnchorPointIn(parent);
    Follow(parent);
}

// Without a parent rectangle the result is empty, so the anchors meet at the origin and the size
// is just the size delta.
Rect RectTransform::ParentRect() const {
    const auto* parent = Owner().Parent() ? Owner().Parent()->Find<RectTransform>() : nullptr;
    return parent ? parent->m_rect : Rect{};
}

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.Min + parent.Size * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::Follow(const Rect& parent) {
    ++UiCounters::Total().RectLayouts;
    if (const Vector2 anchorPoint = AnchorPointIn(parent); anchorPoint != m_anchorPoint) {
        // This must be read before m_anchorPoint is replaced, because it is derived from it.
        const Vector2 anchored = AnchoredPosition();
        m_anchorPoint = anchorPoint;
        SetAnchoredPosition(anchored);
    }
    const Vector2 size = parent.Size * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    if (const Rect rect{-size * m_pivot, size}; std::exchange(m_rect, rect) != rect) {
        for (const auto& child : Owner().Children()) {
            if (auto* childRect = child->Find<RectTransform>()) {
                childRect->Follow(m_rect);
            }
        }
    }
}

UiCounters& UiCounters::Total() {
    static UiCounters counters;
    return counters;
}

} // namespace tussel
