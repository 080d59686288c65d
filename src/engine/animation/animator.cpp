/*
 * Plays an AnimatorController on a scene object's bones. Each frame OnAnimate calls Advance, which
 * picks transitions from the parameter values, moves the playheads on and then poses the skeleton,
 * in that order. Every layer has a current state and, during a fade, a next one; the layers are
 * posed in sequence into one shared pose. Playhead times are fractions of a state's length, not
 * seconds, and go on past 1.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

namespace tussel {

Animator::Animator(std::string_view controller) : m_controller(AnimatorController::Load(controller)) {
    Reset();
}

void Animator::Reset() {
    m_values.clear();
    // Values are found by the index of their parameter, so both lists must keep the same order.
    for (const AnimatorParameter& parameter : m_controller.Parameters) {
        m_values.push_back(parameter.Default);
    }
    m_layers.clear();
    for (const AnimatorController::Layer& layer : m_controller.Layers) {
        m_layers.push_back({&layer, {&layer.States.front()}});
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = m_controller.FindParameter(name); index >= 0) {
        m_values[index] = value;
    } else {
        Log::Warning("The animator of '{}' has no parameter '{}'.", Owner().Name, name);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int index = m_controller.FindParameter(name);
    return index < 0 ? 0 : m_values[index];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    LayerRun& run = m_layers.at(layer);
    const auto found = std::ranges::find(run.Definition->States, state, &AnimatorController::State::Name);
    if (found == run.Definition->States.end()) {
        Log::Warning("The animator of '{}' has no state '{}'.", Owner().Name, state);
        return;
    }
    // Cuts straight to the state, dropping any fade under way.
    run.Current = {&*found, normalizedTime};
    run.Next.reset();
    run.FadeStart.reset();
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const Playhead& current = m_layers.at(layer).Current;
    return {current.State->Name, current.Time, current.State->Length};
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const auto& next = m_layers.at(layer).Next;
    return next ? AnimatorStateInfo{next->State->Name, next->Time, next->State->Length} : AnimatorStateInfo{};
}

void Animator::OnDisable() {
    // Disabling only the animator, while its object stays active in the scene, keeps its state.
    if (!KeepStateWhenInactive && !Owner().IsActiveInScene()) {
        Reset();
    }
}

void Animator::OnAnimate() {
    Advance(Time::Delta());
}

void Animator::Advance(float seconds) {
    // At speed 0 triggers stay set until the animator runs again, while the pose is still applied
    // every time.
    if (Speed != 0) {
        TakeTransitions();
        for (LayerRun& layer : m_layers) {
            MoveOn(layer, seconds * Speed);
        }
    }
    Pose();
}

void Animator::TakeTransitions() {
    // Triggers are used up only after every layer has seen them.
    std::vector<int> used;
    for (LayerRun& layer : m_layers) {
        const AnimatorController::Transition* transition = DueTransition(layer);
        if (!transition) {
            continue;
        }
        for (const auto& condition : transition->Conditions) {
            if (IsTrigger(condition)) {
                used.push_back(condition.Parameter);
            }
        }
        // One fade interrupts another: the half-entered state becomes current, and the new fade
        // starts from the pose last shown, so that the bones do not jump.
        if (layer.Next) {
            layer.Current = *layer.Next;
            layer.FadeStart = layer.Shown;
        }
        layer.Next = Playhead{&layer.Definition->States[transition->Target]};
        layer.FadeTime = 0;
    }
    for (const int trigger : used) {
        m_values[trigger] = 0;
    }
}

const AnimatorController::Transition* Animator::DueTransition(const LayerRun& layer) const {
    // During a fade the state being entered decides, so exit times count its playhead and its
    // transitions apply.
    const Playhead& newest = layer.Next ? *layer.Next : layer.Current;
    const auto isDue = [&](const AnimatorController::Transition& transition) {
        return (!transition.ExitTime || newest.Time >= *transition.ExitTime) &&
               std::ranges::all_of(transition.Conditions, [&](const auto& condition) {
                   // A value equal to the threshold meets only a condition that is not Above.
                   return (m_values[condition.Parameter] > condition.Threshold) == condition.Above;
               });
    };
    for (const auto& transition : layer.Definition->FromAnyState) {
        // Only a trigger starts a state over: a condition that lasts would do so every frame.
        const bool mayEnter = &layer.Definition->States[transition.Target] != newest.State ||
                              std::ranges::any_of(transition.Conditions, [&](auto each) { return IsTrigger(each); });
        if (mayEnter && isDue(transition)) {
            return &transition;
        }
    }
    const auto due = std::ranges::find_if(newest.State->Transitions, isDue);
    return due == newest.State->Transitions.end() ? nullptr : &*due;
}

bool Animator::IsTrigger(const AnimatorController::Condition& condition) const {
    return condition.Above && m_controller.Parameters[condition.Parameter].Type == AnimatorParameter::Kind::Trigger;
}

void Animator::MoveOn(LayerRun& layer, float seconds) const {
    const auto play = [&](Playhead& playhead) {
        const AnimatorController::State& state = *playhead.State;
        // With 0.1 seconds, a speed of 2 and a length of 0.5, the playhead moves by 0.4.
        playhead.Time +=
            seconds * (state.SpeedParameter ? m_values[*state.SpeedParameter] : state.Speed) / state.Length;
    };
    play(layer.Current);
    if (!layer.Next) {
        return;
    }
    play(*layer.Next);
    layer.FadeTime += seconds;
    // The state entered keeps its playhead as it becomes current. A Fade of 0 is over at the first
    // step forward, before Pose would divide by it.
    if (layer.FadeTime >= layer.Next->State->Fade) {
        layer.Current = *std::exchange(layer.Next, std::nullopt);
        layer.FadeStart.reset();
    }
}

void Animator::Pose() {
    if (!m_skeleton) {
        m_skeleton.emplace(m_controller, Owner());
    }
    m_pose.assign(m_skeleton->BoneCount(), {});
    for (LayerRun& layer : m_layers) {
        const auto sample = [&](const Playhead& playhead, SkeletonPose& pose) {
            if (playhead.State->Clip) {
                m_skeleton->Sample(*playhead.State->Clip, playhead.Time, layer.Definition->Mask, pose);
            }
        };
        // Copied before the current state is sampled into `m_pose`, so the next state builds on
        // the layers below and not on the state it replaces.
        m_fadeTarget = m_pose;
        if (layer.FadeStart) {
            m_pose = *layer.FadeStart;
        } else {
            sample(layer.Current, m_pose);
        }
        if (layer.Next) {
            sample(*layer.Next, m_fadeTarget);
            m_skeleton->Blend(m_pose, m_fadeTarget, layer.FadeTime / layer.Next->State->Fade);
        }
        // Kept for TakeTransitions, in case another transition cuts this fade short.
        layer.Shown = m_pose;
    }
    m_skeleton->Apply(m_pose);
}

} // namespace tussel
