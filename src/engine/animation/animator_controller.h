#pragma once

#include "engine/animation/animation_clip.h"

#include <optional>

namespace tussel {

struct AnimatorParameter {
    enum class Kind { Trigger, Bool, Float };

    std::string Name;
    Kind Type = Kind::Trigger;
    float Default = 0;
};

/// A state machine over clips, from content/controllers. Parameters and states refer to each other by index.
struct AnimatorController {
    struct Condition {
        int Parameter = 0;
        /// Holds when the parameter is above the threshold, or, if `Above` is false, when it is not.
        bool Above = true;
        float Threshold = 0;
    };

    struct Transition {
        int Target = 0;
        std::vector<Condition> Conditions;
        /// The normalised time that the state being left must have reached.
        std::optional<float> ExitTime;
    };

    struct State {
        std::string Name;
        /// Without one, the layers below show.
        const AnimationClip* Clip = nullptr;
        float Length = 1;
        float Speed = 1;
        std::optional<int> SpeedParameter;
        /// Seconds taken to blend into this state.
        float Fade = 0;
        std::vector<Transition> Transitions;
    };

    struct Layer {
        /// The bones that it moves; empty for all.
        std::vector<std::string> Mask;
        /// It starts in the first.
        std::vector<State> States;
        std::vector<Transition> FromAnyState;
    };

    std::vector<AnimatorParameter> Parameters;
    std::vector<Layer> Layers;

    /// A clip's name gives a controller that only plays that clip. Throws JsonError for an unknown name or a bad
    /// definition.
    static const AnimatorController& Load(std::string_view name);

    /// -1 when there is none.
    int FindParameter(std::string_view name) const;
};

} // namespace tussel
