#pragma once

#include "base/subscription.h"
#include "engine/scene/scene_object.h"

namespace tussel {

/// Marks a point of the world: over it while it is in view, and else with an arrow at the side of the screen. Its
/// object covers the canvas, with its origin at the bottom left.
class TargetIndicator final : public Component {
public:
    Vector3 TargetWorldPosition;
    WeakHandle<SceneObject> LeftEdgeIndicator;
    WeakHandle<SceneObject> RightEdgeIndicator;
    WeakHandle<SceneObject> VisibleIndicator;

    void Disable();

private:
    void OnEnable() override;
    void OnDisable() override { m_introFinished.Reset(); }
    void OnLateUpdate() override;
    /// After the camera has moved.
    int UpdateOrder() const override { return 100; }

    void ShowOnly(const SceneObject* indicator) const;
    void PulseArrow() const;

    Subscription m_introFinished;
};

} // namespace tussel
