/*
 * Binds the tracks of a controller's clips to objects in the scene, and samples, blends and
 * applies poses for them. The constructor fixes the list of bones, and a pose is indexed like that
 * list; nothing here resizes a pose, so the caller must supply one with BoneCount entries. Poses
 * hold changes from the rest, and the scene is written only when one is applied.
 */
#include "engine/animation/skeleton.h"

#include "engine/render/art/art_fields.h"
#include "engine/scene/scene_object.h"

namespace tussel {
namespace {

using Property = AnimationClip::Property;

/// Nearest first, so that a bone wins over a namesake inside something that the figure holds.
SceneObject* FindBoneObject(SceneObject& root, std::string_view name) {
    // The list grows while it is walked, so it is read by index; an iterator would not survive a
    // reallocation.
    std::vector<SceneObject*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->Children()) {
            if (art::NamesBone(name, child->Name)) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

Skeleton::Skeleton(const AnimatorController& controller, SceneObject& root) {
    for (const auto& layer : controller.Layers) {
        for (const auto& state : layer.States) {
            if (!state.Clip || m_trackBones.contains(state.Clip)) {
                continue;
            }
            // Makes the entry even for a clip without tracks, so that Sample finds every clip of
            // the controller.
            auto& bones = m_trackBones[state.Clip];
            for (const auto& track : state.Clip->Tracks) {
                bones.push_back(Bind(track, root));
            }
        }
    }
}

std::size_t Skeleton::Bind(const AnimationClip::Track& track, SceneObject& root) {
    const auto index = static_cast<std::size_t>(std::ranges::find(m_bones, track.Bone, &Bone::Name) - m_bones.begin());
    // Tracks for the same bone share one entry, so a Move and a Turn end up in the same pose. A
    // bone with no object is kept as well: its tracks still need an index, and Apply passes over
    // it.
    if (index == m_bones.size()) {
        SceneObject* object = track.Bone == "Self" ? &root : FindBoneObject(root, track.Bone);
        m_bones.push_back({track.Bone, object});
        if (object) {
            m_bones.back().Rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        }
    }
    Bone& bone = m_bones[index];
    // The flags add up over all clips. Apply therefore also writes a property that the present
    // clip leaves alone, which takes it back to its rest after another clip moved it.
    bone.Moves |= track.Changes == Property::Move;
    bone.Turns |= track.Changes == Property::Turn;
    bone.Scales |= track.Changes == Property::Scale;
    bone.Stepped |= track.Stepped;
    return index;
}

void Skeleton::Sample(const AnimationClip& clip, float normalizedTime, const std::vector<std::string>& mask,
                      SkeletonPose& pose) const {
    const auto isMoved = [&](std::size_t bone) {
        return mask.empty() || std::ranges::count(mask, m_bones[bone].Name) > 0;
    };
    // Clears the masked bones first, so one that this clip does not move goes to its rest. Bones
    // outside the mask keep what `pose` held, such as the result of a lower layer.
    for (std::size_t bone = 0; bone < m_bones.size(); ++bone) {
        if (isMoved(bone)) {
            pose[bone] = {};
        }
    }
    const AnimationClip::Moment moment = clip.MomentAt(normalizedTime);
    // Throws std::out_of_range for a clip that is not in the controller given to the constructor.
    const std::vector<std::size_t>& bones = m_trackBones.at(&clip);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!isMoved(bones[i])) {
            continue;
        }
        const Vector3 value = AnimationClip::Sample(clip.Tracks[i], moment);
        switch (clip.Tracks[i].Changes) {
        case Property::Move: pose[bones[i]].Move = value; break;
        case Property::Turn: pose[bones[i]].Turn = FromEuler(value); break;
        case Property::Scale: pose[bones[i]].Scale = value; break;
        }
    }
}

void Skeleton::Blend(SkeletonPose& pose, const SkeletonPose& target, float amount) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        // A bone with any stepped track jumps to the target at once, in all three properties. At
        // an amount of 0.25, a move from 0 to 4 gives 1, but 4 for a stepped bone.
        const float share = m_bones[i].Stepped ? 1 : amount;
        pose[i] = {Lerp(pose[i].Move, target[i].Move, share), Slerp(pose[i].Turn, target[i].Turn, share),
                   Lerp(pose[i].Scale, target[i].Scale, share)};
    }
}

void Skeleton::Apply(const SkeletonPose& pose) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const Bone& bone = m_bones[i];
        // Null when the bone was not found or its object is gone.
        SceneObject* object = bone.Object.Get();
        if (object && bone.Moves) {
            object->SetLocalPosition(bone.Rest.Move + pose[i].Move);
        }
        if (object && bone.Turns) {
            // The rest stands on the left, so the clip's turn happens in the axes of the resting
            // bone.
            object->SetLocalRotation(bone.Rest.Turn * pose[i].Turn);
        }
        if (object && bone.Scales) {
            object->SetLocalScale(bone.Rest.Scale * pose[i].Scale);
        }
    }
}

} // namespace tussel
