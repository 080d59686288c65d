/*
 * Splits an amount into shares and launches one icon for each, a twentieth of a second apart. Each
 * icon runs its own routine: it moves outward, falls to the target, plays the sound, calls the
 * landing callback and destroys itself.
 */
#include "menus/lobby/reward_fly_animation.h"

#include "app/audio/tussel_audio.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "menus/widgets/transform_category.h"

namespace tussel {

void RewardInstance::Setup(const Sprite& icon, const SceneObject& source, const SceneObject& target,
                           Vector3 divergeDirection, Landing onReachDestination) {
    Owner().SetActive(true);
    if (Picture) {
        Picture->Source = icon;
    }
    Owner().SetPosition(source.Position());
    m_finalTarget = target.Position();
    m_onReachDestination = std::move(onReachDestination);
    Random& random = World::Current().GetRandom();
    // Random times and distances keep the icons from moving in step.
    const float divergeTime = DivergeTime * random.Range(0.9f, 1.2f);
    // The distance is in the icon's own units, as the layout gives it.
    const Vector3 spread = divergeDirection * Owner().WorldScale() * DivergeDistance * random.Range(0.9f, 1.1f);
    StartRoutine(Fly(spread, divergeTime, random.Range(1.0f, 1.5f)));
}

Routine RewardInstance::Fly(Vector3 spread, float divergeTime, float fallTime) {
    Tweens::Move(Owner(), Owner().Position() + spread, divergeTime).Eased(Ease::CubicOut);
    co_await Wait::Seconds(divergeTime);
    Tweens::Move(Owner(), m_finalTarget, fallTime).Eased(Ease::CubicIn);
    co_await Wait::Seconds(fallTime);
    TusselAudio::Play("ui/reward");
    if (m_onReachDestination) {
        // Called before Destroy, because the callback reads Value from this icon.
        m_onReachDestination(*this);
    }
    Owner().Destroy();
}

void RewardFlyAnimation::StartAnimation(int count, RewardInstance::Landing onInstanceReachesDestination) {
    StartRoutine(Play(count, std::move(onInstanceReachesDestination)));
}

void RewardFlyAnimation::ClearRewardInstances() {
    // Play has to stop first, or it would go on launching icons after the children are destroyed.
    StopAllRoutines();
    TransformCategory::DestroyChildren(Owner());
}

std::vector<int> RewardFlyAnimation::Shares(int count) {
    std::vector<int> shares;
    int remaining = count;
    for (int left = std::min(count, MAX_REWARD_INSTANCES); left > 0; --left) {
        // Dividing what remains by the icons left loses nothing to rounding: 20 gives 2, 2, 2, 2,
        // 3, 3, 3, 3, and 3 gives three icons of 1.
        shares.push_back(remaining / left);
        remaining -= shares.back();
    }
    return shares;
}

Routine RewardFlyAnimation::Play(int count, RewardInstance::Landing onInstanceReachesDestination) {
    for (const int share : Shares(count)) {
        // Checked for each icon, since the source or target can vanish during the pause between
        // two.
        if (!Source || !Target || !InstanceTemplate) {
            co_return;
        }
        const float degrees = static_cast<float>(World::Current().GetRandom().Range(0, 360));
        const Vector3 direction = FromEuler({0, 0, degrees}) * Axis::RIGHT;
        RewardInstance& instance = Owner().Instantiate(InstanceTemplate, "RewardInstance");
        instance.Value = share;
        instance.Setup(RewardIcon, *Source, *Target, direction, onInstanceReachesDestination);
        co_await Wait::Seconds(0.05f);
    }
}

} // namespace tussel
