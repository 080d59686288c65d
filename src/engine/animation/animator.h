#pragma once

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"

namespace tussel {

struct AnimatorStateInfo {
    /// Empty when there is no such state.
    std::string_view Name;
    /// 1 is the end of the first time through; it goes on rising.
    float NormalizedTime = 0;
    /// In seconds, at speed 1.
    float Length = 0;
};

/// Runs a controller, and poses the objects below its own between the updates and the late updates.
/// Setting a parameter or playing a state that the controller lacks only warns.
class Animator : public Component {
public:
    /// The name of a controller, or of one clip to play.
    explicit Animator(std::string_view controller);

    /// 0 freezes it: nothing moves, and triggers wait.
    float Speed = 1;
    /// Otherwise deactivating the object puts states and parameters back to their start.
    bool KeepStateWhenInactive = false;
    /// Only a flag: clips move bones, never the character.
    bool ApplyRootMotion = false;

    const std::vector<AnimatorParameter>& Parameters() const { return m_controller.Parameters; }
    bool HasParameter(std::string_view name) const { return m_controller.FindParameter(name) >= 0; }

    /// Stays set until a transition uses it up, or it is reset.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    /// Also tells whether a trigger is set.
    bool GetBool(std::string_view name) const { return GetFloat(name) > 0; }
    float GetFloat(std::string_view name) const;

    /// Jumps to the state, with no fade.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// During a fade, the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state being faded into.
    AnimatorStateInfo NextState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return m_layers.at(layer).Next.has_value(); }

    /// What each frame does with its own time, scaled by `Speed`.
    void Advance(float seconds);
    void Reset();

protected:
    void OnDisable() override;
    void OnAnimate() override;

private:
    struct Playhead {
        const AnimatorController::State* State = nullptr;
        float Time = 0;
    };

    struct LayerRun {
        const AnimatorController::Layer* Definition = nullptr;
        Playhead Current;
        std::optional<Playhead> Next;
        float FadeTime = 0;
        /// A fade that cuts into another starts from the pose that was showing.
        std::optional<SkeletonPose> FadeStart;
        SkeletonPose Shown;
    };

    void TakeTransitions();
    const AnimatorController::Transition* DueTransition(const LayerRun& layer) const;
    bool IsTrigger(const AnimatorController::Condition& condition) const;
    void MoveOn(LayerRun& layer, float seconds) const;
    void Pose();

    const AnimatorController& m_controller;
    std::vector<float> m_values;
    std::vector<LayerRun> m_layers;
    /// Bound when it first moves, by when the builder has made all bones.
    std::optional<Skeleton> m_skeleton;
    SkeletonPose m_pose;
    SkeletonPose m_fadeTarget;
};

} // namespace tussel
