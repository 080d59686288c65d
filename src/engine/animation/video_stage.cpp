/*
 * Builds actors, and plays a video clip in a loop into a texture. While it plays, everything in
 * the scene hangs below one set object, whose handle also tells whether the stage is playing. Each
 * update moves the time on and performs the cues that have come due; a cue's movements then run on
 * as a routine of their own. At the end of the clip the set is thrown away and built afresh.
 */
#include "engine/animation/video_stage.h"

#include "engine/animation/animator.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/rig_reader.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

// Runs across frames from wherever the actor is when it starts. It holds references to the actor
// and the cue, so both must outlive it; the cues lie in the clip, not in the set.
Routine Travel(SceneObject& actor, const VideoClip::Cue& cue) {
    const Vector3 position = actor.LocalPosition();
    const Quaternion rotation = actor.LocalRotation();
    // Scales are taken as uniform, so x stands for all three.
    const float scale = actor.LocalScale().x;
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // A cue with `Over` 0 gets 1 in the first round, without a division by 0, and so is done
        // at once.
        const float t = elapsed < cue.Over ? elapsed / cue.Over : 1;
        if (cue.MoveTo) {
            // 4t(1 - t) is 0 at both ends and 1 halfway. With a `Hop` of 2, the actor is 1.5 above
            // the straight line at a quarter of the way and 2 at the middle.
            actor.SetLocalPosition(Lerp(position, *cue.MoveTo, t) + Axis::UP * cue.Hop * 4.0f * t * (1 - t));
        }
        if (cue.TurnTo) {
            actor.SetLocalRotation(Slerp(rotation, FromEuler(*cue.TurnTo), t));
        }
        if (cue.ScaleTo) {
            actor.SetLocalScale(Lerp(scale, *cue.ScaleTo, t));
        }
        if (t >= 1) {
            co_return;
        }
        co_await Wait::NextFrame();
    }
}

} // namespace

void BuildActor(SceneObject& object, const VideoClip::Actor& actor) {
    object.SetLocalPosition(actor.Position);
    object.SetLocalRotation(FromEuler(actor.Turn));
    object.SetLocalScale(actor.Scale);
    const MeshRenderer& body = AddModel(object, actor.ModelName);
    if (!actor.Animation.empty()) {
        // Needs the bones that AddModel has just made. Advancing by no time puts the actor in its
        // first pose now, rather than at the next frame.
        object.Add<Animator>(actor.Animation).Advance(0);
    }
    for (const auto& [bone, model] : actor.Held) {
        const int index = art::FindBone(Model::Load(actor.ModelName).Bones, bone);
        if (index < 0) {
            // Actors that come from ReadActor have passed this check already; it is for those put
            // together in code.
            throw std::invalid_argument(actor.ModelName + " has no bone " + bone);
        }
        // Hangs the held model below the bone's object, so that it follows the bone.
        AddModel(body.Bones[index].Object->AddChild(model), model);
    }
}

VideoStage& VideoStage::Create(std::string_view clipName) {
    const VideoClip& clip = VideoClip::Load(clipName);
    SceneObject& stage = World::Current().Kept().AddChild("VideoStage");
    stage.Layer = OFFSTAGE_LAYER;
    return stage.Add<VideoStage>(clip);
}

VideoStage::VideoStage(const VideoClip& clip)
    : m_clip(clip),
      m_output(std::make_shared<RenderTexture>(static_cast<int>(clip.Size.x), static_cast<int>(clip.Size.y))) {}

void VideoStage::Play() {
    if (!IsPlaying()) {
        BuildSet();
    }
}

void VideoStage::Stop() {
    // Empties the handle before the set is taken down, so the stage already counts as stopped by
    // then. A second call finds nothing to do.
    if (const auto set = std::exchange(m_set, nullptr)) {
        set->SetActive(false);
        set->Destroy();
    }
}

void VideoStage::BuildSet() {
    m_time = 0;
    m_nextCue = 0;
    m_set = Owner().AddChild("Set");
    for (const VideoClip::Actor& actor : m_clip.Actors) {
        // The child bears the actor's name, by which Perform finds it.
        BuildActor(m_set->AddChild(actor.Name), actor);
    }
    auto& camera = m_set->AddChild("Camera").Add<Camera>();
    camera.Owner().SetLocalPosition(m_clip.CameraPosition);
    camera.Owner().LookAlong(m_clip.CameraTarget - m_clip.CameraPosition);
    camera.FieldOfView = m_clip.FieldOfView;
    camera.Background = m_clip.Background;
    camera.Sky = m_clip.Sky;
    camera.CullingMask = LayerBit(OFFSTAGE_LAYER);
    camera.Subject = m_set;
    camera.TargetTexture = m_output;
}

void VideoStage::OnUpdate() {
    if (!IsPlaying()) {
        return;
    }
    m_time += Time::Delta();
    if (m_time >= m_clip.Length) {
        Stop();
        // A fresh set undoes all that the cues did: moves, materials, parameters and effects. Time
        // restarts at exactly 0, dropping what ran over, and the loop below performs cues at time
        // 0 in this same update.
        BuildSet();
    }
    // A loop, since one long frame can pass several cues: a step from 0 to 0.25 performs those at
    // 0.1 and 0.2, in order.
    while (m_nextCue < m_clip.Cues.size() && m_clip.Cues[m_nextCue].Time <= m_time) {
        Perform(m_clip.Cues[m_nextCue++]);
    }
}

void VideoStage::Perform(const VideoClip::Cue& cue) {
    SceneObject& target = cue.Who.empty() ? *m_set : *m_set->FindChild(cue.Who);
    if (!cue.Effect.empty()) {
        // The position is relative to the actor, whose child the effect becomes, or to the set
        // when the cue names nobody.
        AddEffect(target.AddChild(cue.Effect), cue.Effect).Owner().SetLocalPosition(cue.EffectPosition);
    }
    // The rest of a cue acts on an actor, so without one only the effect counts.
    if (cue.Who.empty()) {
        return;
    }
    if (!cue.Trigger.empty()) {
        target.Get<Animator>().SetTrigger(cue.Trigger);
    }
    for (const auto& [name, value] : cue.Bools) {
        target.Get<Animator>().SetBool(name, value);
    }
    auto& body = target.Get<MeshRenderer>();
    if (cue.Surface) {
        body.SetMaterial(cue.Surface);
    }
    // Started for every actor's cue; one without a move, turn or scale changes nothing.
    body.StartRoutine(Travel(target, cue));
}

} // namespace tussel
