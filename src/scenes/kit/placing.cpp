/*
 * Turns the placing verbs into anchors, pivot, size and anchored position on one rectangle. Place
 * and Resize give an axis a fixed length about a single anchor, while Stretch, and DockTo through
 * it, tie the edges to the parent. The rectangle holds all the state, so each verb works from what
 * the last one left there. Resize and Stretch also end the hugging of a label or row, which would
 * otherwise compete for the size. The rest recolours a noun, makes it tappable and finds its named
 * parts.
 */
#include "scenes/kit/ui.h"

#include <stdexcept>

namespace tussel::kit {
namespace {

/// Below this, text that does not fit had better overflow and be noticed.
constexpr float SMALLEST_TEXT = 22;

// The lookup is by name alone, so a noun has to name its parts "Caption", "Glyph" or "Content" for
// the accessors below to find them.
SceneObject& Piece(const SceneObject& noun, std::string_view name) {
    SceneObject* piece = noun.FindDescendant(name);
    if (!piece) {
        throw std::logic_error("'" + noun.Name + "' has no " + std::string(name) + ".");
    }
    return *piece;
}

void StopHugging(const SceneObject& object, bool width, bool height) {
    if (auto* label = object.Find<Label>()) {
        // This only ever clears a flag: setting the width leaves a fitted height alone, and a
        // later call cannot bring hugging back.
        label->FitWidth &= !width;
        label->FitHeight &= !height;
        // Text of size 34 may now shrink to 22, while text of size 20 stays at 20.
        label->Format.MinSize = std::min(SMALLEST_TEXT, label->Format.Size);
    }
    if (auto* row = object.Find<RowLayout>()) {
        row->Flow.FitWidth &= !width;
        row->Flow.FitHeight &= !height;
    }
}

} // namespace

void UiNode::Place(Alignment place, Vector2 margin) const {
    const Vector2 anchor = FractionOf(place);
    // Read before the anchors change, because a stretched rectangle gets its size from them.
    const Vector2 size = Area().Size();
    if (Object().Find<tussel::Label>() || Object().Find<RowLayout>()) {
        // With the pivot on the anchor, a label or row that hugs its content grows away from that
        // side and keeps its margin.
        Area().SetPivot(anchor);
    }
    if (auto* label = Object().Find<tussel::Label>(); label && !label->Format.Wrap) {
        label->Format.Align = anchor.x == 0 ? Left : anchor.x == 1 ? Right : Center;
    } else if (auto* row = Object().Find<RowLayout>()) {
        row->Flow.Align = row->Flow.Vertical ? (anchor.y == 0   ? Bottom
                                                : anchor.y == 1 ? Top
                                                                : Center)
                                             : (anchor.x == 0   ? Left
                                                : anchor.x == 1 ? Right
                                                                : Center);
    }
    const Vector2 inward(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    Area().SetAnchors(anchor);
    Area().SetSizeDelta(size);
    // The second term makes up for a pivot that is not on the anchor. At the right with margin 24,
    // width 200 and a central pivot, x is -24 + (0.5 - 1) * 200 = -124, which leaves the right
    // edge 24 inside.
    Area().SetAnchoredPosition(margin * inward + (Area().Pivot() - anchor) * size);
}

void UiNode::Resize(std::optional<float> width, std::optional<float> height) const {
    StopHugging(Object(), width.has_value(), height.has_value());
    const Vector2 size(width.value_or(Area().Width()), height.value_or(Area().Height()));
    Vector2 min = Area().AnchorMin();
    Vector2 max = Area().AnchorMax();
    Vector2 position = Area().AnchoredPosition();
    Vector2 delta = Area().SizeDelta();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? width : height)) {
            continue;
        }
        // A stretched axis has no length of its own in its size delta, so it first collapses to a
        // point midway between its anchors. This is how a noun that fills its parent ends up
        // centred once it is given a size.
        if (min[axis] != max[axis]) {
            min[axis] = max[axis] = (min[axis] + max[axis]) / 2;
            position[axis] = delta[axis] = 0;
        }
        // The side that lies against the anchor stays where it is.
        position[axis] += (Area().Pivot()[axis] - min[axis]) * (size[axis] - delta[axis]);
        // Has to follow the shift above, which needs the old length. Widening that 200 to 300
        // moves x by (0.5 - 1) * 100 to -174, and the right edge is still at -24.
        delta[axis] = size[axis];
    }
    Area().SetAnchors(min, max);
    Area().SetSizeDelta(delta);
    Area().SetAnchoredPosition(position);
}

void UiNode::Stretch(Vector2 anchorMin, Vector2 anchorMax, Insets insets) const {
    StopHugging(Object(), true, true);
    Area().SetAnchors(anchorMin, anchorMax);
    Area().SetInsets(insets);
}

void UiNode::DockTo(Alignment side, float thickness, float margin) const {
    // Insets run left, bottom, right, top. The far edge lies past the anchored side, so its inset
    // is negative: thickness 54 and margin 14 give -68, a strip from 14 to 68.
    const float beyond = -margin - thickness;
    switch (side) {
    case Top: return Stretch({0, 1}, {1, 1}, {margin, beyond, margin, margin});
    case Bottom: return Stretch({0, 0}, {1, 0}, {margin, margin, margin, beyond});
    case Left: return Stretch({0, 0}, {0, 1}, {margin, margin, beyond, margin});
    case Right: return Stretch({1, 0}, {1, 1}, {beyond, margin, margin, margin});
    default: throw std::logic_error("'" + Object().Name + "' can only dock to a side.");
    }
}

void UiNode::MovePivot(Alignment pivot) const {
    // Worked out while the old pivot is still set, so that the rectangle does not move. Going from
    // centre to left at width 300 shifts x by -150.
    const Vector2 shift = (FractionOf(pivot) - Area().Pivot()) * Area().SizeDelta();
    Area().SetPivot(FractionOf(pivot));
    Area().SetAnchoredPosition(Area().AnchoredPosition() + shift);
}

void UiNode::AlignContent(Alignment alignment) const {
    if (auto* label = Object().Find<tussel::Label>()) {
        label->Format.Align = alignment;
    } else {
        Object().Get<RowLayout>().Flow.Align = alignment;
    }
}

void UiNode::Recolor(Color tint) const {
    // A direct child called "Fill" redirects the colour to its own first child, and the noun's own
    // graphic keeps its tint.
    const SceneObject* paint = Object().FindChild("Fill");
    (paint ? paint->Child(0) : Object()).Get<Graphic>().Tint = tint;
}

BasicButton& UiNode::MakeTappable() const {
    // Pictures are built to let touches through, so an existing graphic has to be switched over;
    // an object without one gets an invisible area instead.
    auto* graphic = Object().Find<Graphic>();
    (graphic ? *graphic : Object().Add<TouchArea>()).BlocksTouches = true;
    return Object().GetOrAdd<BasicButton>();
}

Ui<Label> UiNode::Caption() const {
    return Piece(Object(), "Caption").Get<tussel::Label>();
}

Ui<Image> UiNode::Glyph() const {
    return Piece(Object(), "Glyph").Get<tussel::Image>();
}

Ui<RowLayout> UiNode::Content() const {
    return Piece(Object(), "Content").Get<RowLayout>();
}

} // namespace tussel::kit
