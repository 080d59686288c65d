/*
 * Scales its object from nothing to the size recorded on waking, so that size must be set before
 * OnWake; Show may start part way, and updates stop scaling once the timer reaches GrowthTime.
 */
#include "view/attacks/range_indicator.h"

#include "engine/scene/frame_time.h"

namespace tussel {

void RangeIndicator::OnWake() {
    m_defaultScale = Owner().LocalScale();
    Hide();
}

void RangeIndicator::Show(float time) {
    Owner().SetActive(true);
    m_timer = time;
    SetScale();
}

void RangeIndicator::OnUpdate() {
    if (m_timer < GrowthTime) {
        m_timer += Time::Delta();
        SetScale();
    }
}

void RangeIndicator::SetScale() {
    const float progress = Clamp01(m_timer / GrowthTime);
    // Eases in and out: a quarter of the time gives 0.156 of the size, half gives 0.5.
    const float smoothed = progress * progress * (3 - 2 * progress);
    Owner().SetLocalScale(m_defaultScale * smoothed);
}

} // namespace tussel
