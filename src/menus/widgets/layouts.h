#pragma once

#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_element.h"

namespace tussel {

/// Places the active children of a rectangle, by their centres, when it starts and again only when asked.
/// (The engine's RowLayout follows every change instead.)
class LayoutBase : public UiElement {
public:
    /// Lays out in every frame.
    bool DebugUpdate = false;

    void Layout() { Layout(Area()); }
    /// Throws for a child that has no rectangle.
    virtual void Layout(RectTransform& target) = 0;

private:
    void OnStart() override { Layout(); }
    void OnUpdate() override;
};

/// A column, from the top down. An inactive first child still adds one spacing to its height.
class LayoutVerticalFlow final : public LayoutBase {
public:
    bool StretchToFitChildren = false;
    /// Gives every child the size of TargetFillSize.
    bool StretchChildrenToFitTargetRect = false;
    float Spacing = 0;
    Alignment ChildAnchor = Alignment::Top;
    float PaddingTop = 0;
    WeakHandle<RectTransform> TargetFillSize;

    using LayoutBase::Layout;
    void Layout(RectTransform& target) override;
};

/// A row, from left to right. An inactive first child still adds one spacing to its width.
class LayoutHorizontalFlow final : public LayoutBase {
public:
    bool StretchToFitChildren = false;
    /// Gives every child the screen's size in pixels.
    bool StretchChildrenToFitScreenSize = false;
    float Spacing = 0;
    Alignment ChildAnchor = Alignment::Left;
    float PaddingLeft = 0;
    float PaddingTop = 0;

    using LayoutBase::Layout;
    void Layout(RectTransform& target) override;
};

/// Cells at a fixed pitch from the top left, for a target whose pivot is its centre.
class LayoutSimpleGrid final : public LayoutBase {
public:
    float SpacingX = 10;
    /// Negative for a grid that grows downward.
    float SpacingY = 10;
    bool FillColumnFirst = false;
    /// A line holds one child more than this; with 0 or less it never ends.
    int MaxAlignedElements = 10;

    using LayoutBase::Layout;
    void Layout(RectTransform& target) override;
};

} // namespace tussel
