#pragma once

/// Won trophies, keys or coins flying as a handful of icons from where they were won to their counter. Each icon
/// carries a share of the amount and reports when it lands, so that the counter grows only as they arrive.

#include "engine/scene/template.h"
#include "engine/ui/images.h"

namespace tussel {

/// One flying icon: it springs out in its own direction, then falls into the target, and destroys itself.
class RewardInstance final : public Component {
public:
    using Landing = std::function<void(RewardInstance&)>;

    WeakHandle<Image> Picture;
    float DivergeTime = 0.35f;
    float DivergeDistance = 120;
    /// The share of the amount that it carries.
    int Value = 0;

    /// The target's position is taken now: a target that moves later is not followed.
    void Setup(const Sprite& icon, const SceneObject& source, const SceneObject& target, Vector3 divergeDirection,
               Landing onReachDestination);

private:
    Routine Fly(Vector3 spread, float divergeTime, float fallTime);

    Vector3 m_finalTarget;
    Landing m_onReachDestination;
};

class RewardFlyAnimation final : public Component {
public:
    static constexpr int MAX_REWARD_INSTANCES = 8;

    /// Builds one icon; its copies become children of this object.
    TemplateOf<RewardInstance> InstanceTemplate;
    Sprite RewardIcon;
    WeakHandle<SceneObject> Source;
    WeakHandle<SceneObject> Target;

    /// An amount of 0 or less sends nothing.
    void StartAnimation(int count, RewardInstance::Landing onInstanceReachesDestination);
    /// Icons still in the air vanish without landing.
    void ClearRewardInstances();

    /// How an amount is split among the icons: at most eight shares that add up to it, the larger ones last.
    static std::vector<int> Shares(int count);

private:
    Routine Play(int count, RewardInstance::Landing onInstanceReachesDestination);
};

} // namespace tussel
