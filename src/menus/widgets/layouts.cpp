/*
 * Places the active children of a target in a column, a row or a grid. The two flows may first
 * resize the children, then measure them, may fit the target to that length, and finally move a
 * cursor from child to child. That order matters, because each step reads sizes set by the one
 * before. Positions are measured from the target's middle, as PlaceCenter sets up.
 */
#include "menus/widgets/layouts.h"

#include "engine/input/screen.h"

namespace tussel {
namespace {

const Vector2 MIDDLE{0.5f, 0.5f};

std::vector<RectTransform*> ActiveChildren(const RectTransform& target) {
    std::vector<RectTransform*> children;
    for (const auto& child : target.Owner().Children()) {
        if (child->IsActive()) {
            children.push_back(&child->Get<RectTransform>());
        }
    }
    return children;
}

// Inactive children are resized too, unlike in the placing loops, which skip them.
void ResizeChildren(const RectTransform& target, Vector2 size) {
    for (const auto& child : target.Owner().Children()) {
        child->Get<RectTransform>().SetSizeDelta(size);
    }
}

float FlowLength(const RectTransform& target, int axis, float spacing) {
    float length = 0;
    for (const RectTransform* child : ActiveChildren(target)) {
        // Three children of 100 with a spacing of 10 measure 100 + 110 + 110 = 320.
        length += child->Size()[axis] + (&child->Owner() == &target.Owner().Child(0) ? 0 : spacing);
    }
    return length;
}

// With pivot and anchors both in the middle, the anchored position is the offset between the two
// centres, whatever the child was authored with.
void PlaceCenter(RectTransform& child, Vector2 center) {
    child.SetPivot(MIDDLE);
    child.SetAnchors(MIDDLE);
    child.SetAnchoredPosition(center);
}

} // namespace

void LayoutBase::OnUpdate() {
    if (DebugUpdate) {
        Layout();
    }
}

void LayoutVerticalFlow::Layout(RectTransform& target) {
    if (StretchChildrenToFitTargetRect) {
        ResizeChildren(target, TargetFillSize->Size());
    }
    const Vector2 side = FractionOf(ChildAnchor) - MIDDLE;
    const float extent = FlowLength(target, 1, Spacing) + PaddingTop;
    // The start is measured in the size that the target ends up with, or the first layout would be off.
    if (StretchToFitChildren) {
        target.SetSizeDelta({target.SizeDelta().x, extent});
    }
    // The upper edge of the first child, with y pointing up. In a target 400 high, children of 100
    // and a top padding of 20 give an extent of 120; at side.y 0.5 that is 140 + 60 - 20 = 180,
    // which is 20 below the edge at 200.
    float top = side.y * (target.Height() - extent) + extent / 2 - (side.y > 0 ? PaddingTop : 0);
    for (RectTransform* child : ActiveChildren(target)) {
        PlaceCenter(*child, {side.x * (target.Width() - child->Width()), top - child->Height() / 2});
        top -= child->Height() + Spacing;
    }
}

void LayoutHorizontalFlow::Layout(RectTransform& target) {
    if (StretchChildrenToFitScreenSize) {
        ResizeChildren(target, Screen::Size());
    }
    const Vector2 side = FractionOf(ChildAnchor) - MIDDLE;
    const float extent = FlowLength(target, 0, Spacing) + PaddingLeft;
    if (StretchToFitChildren) {
        target.SetSizeDelta({extent, target.SizeDelta().y});
    }
    // The same from the left edge: width 400, extent 120 with a padding of 20 and side.x -0.5 give
    // -140 - 60 + 20 = -180, which is 20 inside the edge at -200.
    float left = side.x * (target.Width() - extent) - extent / 2 + PaddingLeft;
    for (RectTransform* child : ActiveChildren(target)) {
        PlaceCenter(*child, {left + child->Width() / 2, side.y * (target.Height() - child->Height()) - PaddingTop});
        left += child->Width() + Spacing;
    }
}

void LayoutSimpleGrid::Layout(RectTransform& target) {
    const Vector2 pitch(SpacingX, SpacingY);
    // The first centre lies half a pitch from the upper left corner. Since y points up, a negative
    // SpacingY fills downward.
    const Vector2 start = Vector2(target.LocalRect().Min.x, target.LocalRect().Max().y) + pitch / 2.0f;
    int inLine = 0;
    int line = 0;
    for (RectTransform* child : ActiveChildren(target)) {
        // FillColumnFirst swaps the axes: the third child of the second line sits at cell (2, 1)
        // without it and at (1, 2) with it.
        PlaceCenter(*child, start + pitch * (FillColumnFirst ? Vector2(line, inLine) : Vector2(inLine, line)));
        // With MaxAlignedElements at zero or below, everything stays in one line.
        if (++inLine > MaxAlignedElements && MaxAlignedElements > 0) {
            inLine = 0;
            ++line;
        }
    }
}

} // namespace tussel
