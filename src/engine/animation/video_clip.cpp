/*
 * Reads video scenes from JSON: the camera and its surroundings, then the actors, then the cues,
 * which are checked against those actors. Mistakes in names of actors and bones surface on
 * loading, and VideoStage relies on that when it looks up a cue's actor without a test. ReadActor
 * also serves the model pictures, which describe their subject with the same fields.
 */
#include "engine/animation/animator_controller.h"
#include "engine/animation/video_stage.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"
#include "engine/render/art/rig_reader.h"

namespace tussel {
namespace {

// A missing field gives an empty name, which users of the clip take as "none".
std::string OptionalReference(const JsonReader& reader, std::string_view field, ArtKind kind) {
    const auto name = reader.FindMember(field);
    return name ? ArtCatalog::Reference(kind, *name) : std::string();
}

MaterialRef OptionalMaterial(const JsonReader& reader, std::string_view field) {
    return Material::TryLoad(OptionalReference(reader, field, ArtKind::Materials));
}

VideoClip::Cue ReadCue(const VideoClip& clip, const JsonReader& reader) {
    art::AllowOnly(reader,
                   {"T", "Who", "Trigger", "Set", "Effect", "At", "Move", "Turn", "Scale", "Over", "Hop", "Material"});
    // Keeps a missing field apart from a zero one: "Move" to the origin is a real move, while no
    // "Move" leaves the actor where it is.
    const auto optional = [&](std::string_view field, auto read) {
        const auto value = reader.FindMember(field);
        return value ? std::optional(read(*value)) : std::nullopt;
    };
    VideoClip::Cue cue{.Time = art::Number(reader, "T"),
                       .Who = art::Text(reader, "Who"),
                       .Trigger = art::Text(reader, "Trigger"),
                       .Effect = OptionalReference(reader, "Effect", ArtKind::Effects),
                       .EffectPosition = art::Triple(reader, "At"),
                       .MoveTo = optional("Move", art::ToVector3),
                       .TurnTo = optional("Turn", art::ToVector3),
                       .ScaleTo = optional("Scale", art::ToFloat),
                       .Over = art::Number(reader, "Over"),
                       .Hop = art::Number(reader, "Hop"),
                       .Surface = OptionalMaterial(reader, "Material")};
    art::ForEachMember(reader, "Set", [&](const std::string& name, const JsonReader& value) {
        cue.Bools.emplace_back(name, value.Bool());
    });
    const auto actor = std::ranges::find(clip.Actors, cue.Who, &VideoClip::Actor::Name);
    const bool known = actor != clip.Actors.end();
    // No "Who" at all is fine, and makes it a cue for the stage.
    reader.Require(known || cue.Who.empty(), "Who", "is not an actor");
    // Triggers and bools need an Animator, which BuildActor adds only to an actor with an
    // animation. `known` is tested first because `actor` may be the end iterator, which must not
    // be read.
    reader.Require((known && !actor->Animation.empty()) || (cue.Trigger.empty() && cue.Bools.empty()), "Who",
                   "must be an actor with an animation");
    return cue;
}

std::shared_ptr<VideoClip> ReadVideo(const JsonReader& reader) {
    art::AllowOnly(reader, {"Length", "Size", "From", "LookAt", "FieldOfView", "Background", "Sky", "Actors", "Cues"});
    auto clip = std::make_shared<VideoClip>();
    clip->Length = art::Number(reader, "Length", clip->Length);
    clip->Size = art::Pair(reader, "Size", clip->Size);
    // Without these two fields, the camera stands 5 up and 8 back, and looks at a point just above
    // the origin.
    clip->CameraPosition = art::Triple(reader, "From", {0, 5, -8});
    clip->CameraTarget = art::Triple(reader, "LookAt", {0, 0.7f, 0});
    clip->FieldOfView = art::Number(reader, "FieldOfView", clip->FieldOfView);
    clip->Sky = OptionalMaterial(reader, "Sky");
    if (const auto background = reader.FindMember("Background")) {
        clip->Background = art::Palette().Read(*background);
    }
    art::ForEachMember(reader, "Actors", [&](const std::string& name, const JsonReader& actor) {
        // Checked here rather than in ReadActor, since a model picture passes ReadActor an object
        // with further fields.
        art::AllowOnly(actor, {"Model", "Animation", "Hold", "At", "Turn", "Scale"});
        clip->Actors.push_back(ReadActor(name, actor));
    });
    // Must follow the actors, because ReadCue looks them up in the clip.
    art::ForEach(reader, "Cues", [&](const JsonReader& cue) { clip->Cues.push_back(ReadCue(*clip, cue)); });
    // The stage walks the cues with a single index, so they must be in order of time. The sort is
    // stable: of cues written at 1, 0.5 and 1, the one at 0.5 comes first and the other two keep
    // their order.
    std::ranges::stable_sort(clip->Cues, {}, &VideoClip::Cue::Time);
    return clip;
}

} // namespace

VideoClip::Actor ReadActor(const std::string& name, const JsonReader& reader) {
    VideoClip::Actor actor{.Name = name,
                           .ModelName = ArtCatalog::Reference(ArtKind::Models, reader.Member("Model")),
                           .Animation = art::Text(reader, "Animation"),
                           .Position = art::Triple(reader, "At"),
                           .Turn = art::Triple(reader, "Turn"),
                           .Scale = art::Number(reader, "Scale", 1)};
    // The name may be that of a clip or a controller. Once a clip is ruled out, the reference is
    // made only for its check, and its result is not needed.
    if (!actor.Animation.empty() && !ArtCatalog::Has(ArtKind::Clips, actor.Animation)) {
        ArtCatalog::Reference(ArtKind::Controllers, reader.Member("Animation"));
    }
    art::ForEachMember(reader, "Hold", [&](const std::string& bone, const JsonReader& model) {
        // "Hold" maps a bone of this actor's model to the model held there. Finding a wrong bone
        // now, with its place in the definition, spares BuildActor from throwing later.
        if (art::FindBone(Model::Load(actor.ModelName).Bones, bone) < 0) {
            model.Fail("is not a bone of the model");
        }
        actor.Held.emplace_back(bone, ArtCatalog::Reference(ArtKind::Models, model));
    });
    return actor;
}

const VideoClip& VideoClip::Load(std::string_view name) {
    return *LoadArt<VideoClip>(ArtKind::Videos, name, ReadVideo);
}

} // namespace tussel
