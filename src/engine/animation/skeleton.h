#pragma once

#include "base/weak_handle.h"
#include "engine/animation/animator_controller.h"

#include <map>

namespace tussel {

class SceneObject;

/// One bone's change from its rest.
struct BonePose {
    Vector3 Move;
    Quaternion Turn;
    Vector3 Scale{1};
};
using SkeletonPose = std::vector<BonePose>;

/// The objects that a controller's clips move, found by name, and their rest: the pose they had when found. Only what
/// some clip changes is ever written. The bone "Self" is the root.
class Skeleton {
public:
    Skeleton(const AnimatorController& controller, SceneObject& root);

    std::size_t BoneCount() const { return m_bones.size(); }
    /// Puts the clip's pose into the bones of `mask`, or into all if that is empty.
    void Sample(const AnimationClip& clip, float normalizedTime, const std::vector<std::string>& mask,
                SkeletonPose& pose) const;
    /// Moves `pose` part of the way to `target`.
    void Blend(SkeletonPose& pose, const SkeletonPose& target, float amount) const;
    void Apply(const SkeletonPose& pose) const;

private:
    struct Bone {
        std::string Name;
        WeakHandle<SceneObject> Object;
        BonePose Rest;
        bool Moves = false;
        bool Turns = false;
        bool Scales = false;
        bool Stepped = false;
    };

    std::size_t Bind(const AnimationClip::Track& track, SceneObject& root);

    std::vector<Bone> m_bones;
    /// For each clip, the bone of each track.
    std::map<const AnimationClip*, std::vector<std::size_t>> m_trackBones;
};

} // namespace tussel
