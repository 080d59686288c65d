/*
 * Moves the content by an offset that runs, on an axis that has something to scroll, from minus
 * the range to 0. A drag sets the offset from the finger and measures the velocity; after it,
 * OnLateUpdate coasts on with that velocity and pulls the content back within its ends. Both use
 * unscaled time, so scaling the game's time does not slow them.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/scene/frame_time.h"

namespace tussel {
namespace {

/// Content follows a finger this much less beyond its ends.
constexpr float OVERSCROLL_GIVE = 0.35f;
// Rates at which a difference dies away, a second.
constexpr float SPRING_RATE = 14;
constexpr float OVERSCROLL_BRAKE_RATE = 30;
constexpr float VELOCITY_SMOOTHING_RATE = 25;

constexpr float RESTING_SPEED = 4;
constexpr float RESTING_DISTANCE = 0.25f;

} // namespace

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 range = Range();
    // Content 3000 wide in a window of 1000 has a range of 2000, so an offset of -500 gives 0.25.
    return {range.x > 0 ? -Offset().x / range.x : 0, range.y > 0 ? -Offset().y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    SetOffset(axis, WithinEnds(axis, -position * Range()[axis]));
    m_velocity[axis] = 0;
}

bool ScrollView::AcceptsDrag(Vector2 travel) const {
    // Only the longer direction of the travel counts, and a tie is vertical. A second finger is
    // refused while one is dragging.
    return !m_drag && Scrolls(std::abs(travel.x) > std::abs(travel.y) ? 0 : 1);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    // Taken from the press position, so the content also makes up the travel from before the drag
    // began.
    m_drag = Drag{event.FingerId, Offset() - Area().ScreenToLocal(event.PressPosition)};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_drag || m_drag->FingerId != event.FingerId || !Content) {
        return;
    }
    const Vector2 wanted = m_drag->Grip + Area().ScreenToLocal(event.Position);
    const float seconds = Time::UnscaledDelta();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) {
            continue;
        }
        // A finger that pulls 100 units beyond an end moves the content 35 beyond it.
        const float offset = LerpUnclamped(WithinEnds(axis, wanted[axis]), wanted[axis], OVERSCROLL_GIVE);
        if (seconds > 0) {
            const float speed = (offset - Offset()[axis]) / seconds;
            m_velocity[axis] = Lerp(speed, m_velocity[axis], std::exp(-VELOCITY_SMOOTHING_RATE * seconds));
        }
        SetOffset(axis, offset);
    }
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (m_drag && m_drag->FingerId == event.FingerId) {
        m_drag.reset();
    }
}

void ScrollView::OnLateUpdate() {
    for (const int axis : {0, 1}) {
        if (Content && !m_drag && Scrolls(axis)) {
            Coast(axis, Time::UnscaledDelta());
        }
    }
}

void ScrollView::OnDisable() {
    m_drag.reset();
    m_velocity = Vector2(0);
}

Vector2 ScrollView::Offset() const {
    return Vector2(Content->Owner().LocalPosition()) + Content->LocalRect().Min - Area().LocalRect().Min;
}

void ScrollView::SetOffset(int axis, float offset) {
    Vector3 position = Content->Owner().LocalPosition();
    position[axis] = offset - Content->LocalRect().Min[axis] + Area().LocalRect().Min[axis];
    Content->Owner().SetLocalPosition(position);
}

float ScrollView::WithinEnds(int axis, float offset) const {
    const float range = Range()[axis];
    if (range <= 0) {
        // Content 300 high in a window of 1000 gets an offset of 700, which puts its top at the
        // window's top.
        return axis == 0 ? 0 : -range;
    }
    return std::clamp(offset, -range, 0.0f);
}

void ScrollView::Coast(int axis, float seconds) {
    float& velocity = m_velocity[axis];
    const float offset = Offset()[axis] + velocity * seconds;
    const float within = WithinEnds(axis, offset);
    if (velocity == 0 && offset == within) {
        return;
    }
    // Powers of the elapsed time make the decay the same at any frame rate: two half steps
    // multiply to one whole step.
    velocity *= offset == within ? std::pow(DecelerationRate, seconds) : std::exp(-OVERSCROLL_BRAKE_RATE * seconds);
    if (std::abs(velocity) < RESTING_SPEED) {
        velocity = 0;
    }
    const float excess = (offset - within) * std::exp(-SPRING_RATE * seconds);
    SetOffset(axis, within + (std::abs(excess) < RESTING_DISTANCE ? 0 : excess));
}

} // namespace tussel
