#pragma once

#include "engine/scene/math.h"

#include <string>
#include <string_view>
#include <vector>

namespace tussel {

/// Keyed poses from content/clips. Every value is a change from the bone's rest, so a clip fits any rig that has its
/// bones, whatever its proportions.
struct AnimationClip {
    /// A turn is Euler angles, so that keys can ask for more than half a turn.
    enum class Property { Move, Turn, Scale };
    enum class Easing { Smooth, Linear, In, Out, Back, Elastic, Step };

    struct Key {
        float Time = 0;
        /// How the pose gets here from the key before.
        Easing Arrival = Easing::Smooth;
    };

    struct Track {
        std::string Bone;
        Property Changes = Property::Turn;
        /// Never takes a value between two keys, or between two clips.
        bool Stepped = false;
        /// One for each key.
        std::vector<Vector3> Values;
    };

    /// Between two keys.
    struct Moment {
        std::size_t From = 0;
        std::size_t To = 0;
        float Blend = 0;
    };

    std::vector<Key> Keys;
    std::vector<Track> Tracks;
    float Length = 1;
    bool Loops = false;

    /// Throws JsonError for an unknown name or a bad definition.
    static const AnimationClip& Load(std::string_view name);

    static Vector3 RestValue(Property property) { return Vector3(property == Property::Scale ? 1.0f : 0.0f); }
    /// 1 is the end, beyond which the clip starts over or holds.
    Moment MomentAt(float normalizedTime) const;
    static Vector3 Sample(const Track& track, Moment moment);
};

} // namespace tussel
