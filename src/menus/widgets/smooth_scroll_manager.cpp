/*
 * Turns an item into a scroll position and glides there. Target does the sums for the public
 * getters, for ScrollToItem and for snapping alike. One glide at a time is held in m_scroll;
 * OnUpdate stops it at a press and, when none is running, may start one toward the nearest item.
 */
#include "menus/widgets/smooth_scroll_manager.h"

#include "base/log.h"
#include "engine/input/device_input.h"
#include "engine/scene/frame_time.h"
#include "engine/tween/ease.h"

namespace tussel {
namespace {

using ScrollAlignment = SmoothScrollManager::ScrollAlignment;

constexpr float GLIDE_SECONDS = 1;

/// How far the aligned point lies from the item's pivot, in item lengths.
float PivotOffset(ScrollAlignment alignment, int axis) {
    const bool horizontal = axis == 0;
    if (alignment == ScrollAlignment::Middle) {
        // Across, offsets count from the left edge, so the middle is half an item on; up and down
        // they count from the middle itself.
        return horizontal ? 0.5f : 0;
    }
    // An alignment counts only on its own axis. Top in a horizontal list is logged and treated as
    // an offset of 0, the left edge.
    if (horizontal && (alignment == ScrollAlignment::Left || alignment == ScrollAlignment::Right)) {
        return alignment == ScrollAlignment::Left ? 0 : 1;
    }
    if (!horizontal && (alignment == ScrollAlignment::Top || alignment == ScrollAlignment::Bottom)) {
        return alignment == ScrollAlignment::Top ? 0.5f : -0.5f;
    }
    Log::Error("No valid scroll alignment defined!");
    return 0;
}

/// How far the point that the alignments count from lies from the item's pivot: the left edge across, the middle up
/// and down. Items whose pivot is there need nothing added; the others, such as a marker that stands on its middle,
/// are still brought to the point asked for.
float FromPivot(const RectTransform& item, int axis) {
    // The rectangle is relative to the pivot: an item 100 wide with its pivot in the middle has
    // Min.x at -50.
    const Rect rect = item.LocalRect();
    return axis == 0 ? rect.Min.x : rect.Center().y;
}

} // namespace

void SmoothScrollManager::ScrollToItem(const RectTransform& item, ScrollAlignment alignment) {
    // Starting a glide replaces the handle without stopping the old one, and two glides would both
    // write the position.
    m_scroll.Stop();
    SmoothScrollToPoint(Target(item, alignment, DrivenAxis()));
}

void SmoothScrollManager::LockScrollAtTop() const {
    ResetToTop();
    View->SetEnabled(false);
}

void SmoothScrollManager::LockScrollAtLeft() const {
    ResetToLeft();
    View->SetEnabled(false);
}

float SmoothScrollManager::GetTargetVertical(const RectTransform& item, ScrollAlignment alignment) const {
    return Target(item, alignment, 1);
}

float SmoothScrollManager::GetTargetHorizontal(const RectTransform& item, ScrollAlignment alignment) const {
    return Target(item, alignment, 0);
}

void SmoothScrollManager::OnUpdate() {
    const PointerState pointer = DeviceInput::Current().Pointer();
    if (m_scroll.IsRunning()) {
        // A press counts wherever it lands, not just on the list.
        if (pointer.Down) {
            m_scroll.Stop();
        }
    } else if (BlockBasedScrolling && !pointer.Held &&
               std::abs(View->Velocity()[DrivenAxis()]) < BlockScrollingVelocityThreshold) {
        // This runs again after each glide while the list rests, so it also settles anew when the
        // items change.
        SmoothScrollToPoint(NearestItemTarget());
    }
}

float SmoothScrollManager::Target(const RectTransform& item, ScrollAlignment alignment, int axis) const {
    const float window = View->Area().Size()[axis];
    const float range = Content->Size()[axis] - window;
    // For a pivot in the middle at x 300 and a width of 100, Left gives 250 and Right 350.
    const float point = Content->Owner().ToLocal(item.Owner().Position())[axis] + FromPivot(item, axis) +
                        PivotOffset(alignment, axis) * item.Size()[axis];
    // With a window of 400 and content of 1000, the range is 600, and a point at 500 gives (500 -
    // 200) / 600 = 0.5. A point at 100 gives less than 0, which SmoothScrollToPoint clamps.
    // Content that fits has no range to divide by and stays where it is.
    return range > 0 ? (point - window / 2) / range : View->NormalizedPosition()[axis];
}

float SmoothScrollManager::NearestItemTarget() const {
    const float current = CurrentScroll();
    std::optional<float> nearest;
    for (const auto& child : Content->Owner().Children()) {
        const float target = Target(child->Get<RectTransform>(), ScrollAlignment::Middle, DrivenAxis());
        // Targets are compared unclamped. At position 1, a last item at 1.1 beats one at 0.8, and
        // the clamped glide stays at the end. On a tie the earlier child wins.
        if (!nearest || std::abs(target - current) < std::abs(*nearest - current)) {
            nearest = target;
        }
    }
    return nearest.value_or(0);
}

Routine SmoothScrollManager::Glide(float target) {
    const float start = CurrentScroll();
    for (float timer = 0; timer < GLIDE_SECONDS; timer += Time::Delta()) {
        // The ease is quick at first: after half the time, 0.875 of the way is done.
        SetCurrentScroll(Lerp(start, target, Eased(Ease::CubicOut, timer / GLIDE_SECONDS)));
        co_await Wait::NextFrame();
    }
    // The loop ends without having drawn the full time, so the exact target is set here.
    SetCurrentScroll(target);
}

} // namespace tussel
