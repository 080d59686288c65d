#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace tussel {

/// Moves a scroll view from code: glides to an item, jumps, locks, and may snap to the nearest item. A touch always
/// ends a glide. Positions run from 0 (left, bottom) to 1.
///
/// Targets are right for content whose pivot is on its bottom edge (vertical) or its left edge (horizontal), and for
/// items wherever their pivots are.
class SmoothScrollManager final : public Component {
public:
    enum class ScrollDirection { Vertical, Horizontal };
    /// Which point of an item comes to the middle of the window.
    enum class ScrollAlignment { Top, Middle, Bottom, Left, Right };

    ScrollDirection Direction = ScrollDirection::Vertical;
    WeakHandle<ScrollView> View;
    /// Its direct children are the items.
    WeakHandle<RectTransform> Content;
    /// Snaps to the nearest item once the list is let go and slower than the threshold, in units a second.
    bool BlockBasedScrolling = false;
    float BlockScrollingVelocityThreshold = 200;

    float CurrentScroll() const { return View->NormalizedPosition()[DrivenAxis()]; }
    void SetCurrentScroll(float position) const { View->SetNormalizedPosition(DrivenAxis(), position); }

    void ScrollToItem(const RectTransform& item, ScrollAlignment alignment);
    void ScrollToItemTop(const RectTransform& item) { ScrollToItem(item, ScrollAlignment::Top); }
    void ScrollToItemMiddle(const RectTransform& item) { ScrollToItem(item, ScrollAlignment::Middle); }
    void ScrollToItemBottom(const RectTransform& item) { ScrollToItem(item, ScrollAlignment::Bottom); }
    void ScrollToItemLeft(const RectTransform& item) { ScrollToItem(item, ScrollAlignment::Left); }
    void ScrollToItemRight(const RectTransform& item) { ScrollToItem(item, ScrollAlignment::Right); }
    /// Does not stop a glide that is running.
    void SmoothScrollToPoint(float percent) { m_scroll = StartRoutine(Glide(Clamp01(percent))); }

    void ResetToTop() const { View->SetNormalizedPosition(1, 1); }
    void ResetToBottom() const { View->SetNormalizedPosition(1, 0); }
    void ResetToLeft() const { View->SetNormalizedPosition(0, 0); }
    void ResetToRight() const { View->SetNormalizedPosition(0, 1); }
    void LockScrollAtTop() const;
    void LockScrollAtLeft() const;
    void ReleaseScrollLock() const { View->SetEnabled(true); }

    /// Unclamped. With nothing to scroll, it is where the list is.
    float GetTargetVertical(const RectTransform& item, ScrollAlignment alignment) const;
    float GetTargetHorizontal(const RectTransform& item, ScrollAlignment alignment) const;

private:
    void OnUpdate() override;

    int DrivenAxis() const { return Direction == ScrollDirection::Horizontal ? 0 : 1; }
    float Target(const RectTransform& item, ScrollAlignment alignment, int axis) const;
    float NearestItemTarget() const;
    Routine Glide(float target);

    RoutineHandle m_scroll;
};

} // namespace tussel
