#pragma once

#include "engine/scene/scene_object.h"

namespace tussel {

/// A marker on the ground that grows from nothing to the size it was built with. Build it active: it hides itself when
/// it wakes.
class RangeIndicator final : public Component {
public:
    /// Seconds to full size; above 0.
    float GrowthTime = 0.25f;

    /// Appears at the size it has after growing for `time` seconds.
    void Show(float time);
    void Hide() { Owner().SetActive(false); }

private:
    void OnWake() override;
    void OnUpdate() override;
    void SetScale();

    Vector3 m_defaultScale{1};
    float m_timer = 0;
};

} // namespace tussel
