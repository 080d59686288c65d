/*
 * Reads clip definitions into keys and tracks, and samples them at a moment. ReadClip builds one
 * full Pose per key, and ToTracks then turns these poces into one track per channel with a value
 * for every key. Since all tracks share the same keys, one Moment from MomentAt serves to Sample
 * every track of the clip.
 */
#include "engine/animation/animation_clip.h"

#include "base/text.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"
#include "engine/tween/ease.h"

#include <array>

namespace tussel {
namespace {

using Property = AnimationClip::Property;
using Easing = AnimationClip::Easing;
using Channel = std::pair<std::string, Property>;
using Pose = std::map<Channel, Vector3>;

constexpr std::array<std::string_view, 4> KEY_FIELDS{"T", "Ease", "Pose", "Flip"};
constexpr int DEEPEST_POSE_CHAIN = 16;
const Channel FACE{"FaceExpression", Property::Move};

// Maps progress between two keys to a blend. Back runs past 1 before it settles: 0.5 gives 1.0875.
// Step stays at 0, which holds the earlier key until the next is reached.
float Apply(Easing easing, float t) {
    constexpr float OVERSHOOT = 1.7f;
    switch (easing) {
    case Easing::Smooth: return t * t * (3 - 2 * t);
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - (1 - t) * (1 - t);
    case Easing::Back: return 1 + (t - 1) * (t - 1) * ((OVERSHOOT + 1) * (t - 1) + OVERSHOOT);
    case Easing::Elastic: return Eased(Ease::ElasticOut, t);
    case Easing::Step: return 0;
    }
    return t;
}

// Indexed by Property, so the order must match the enum. A move flips x and a turn flips y and z:
// a turn of (10, 20, 30) becomes (10, -20, -30).
Vector3 MirrorImage(Property property, Vector3 value) {
    return value * std::array{Vector3(-1, 1, 1), Vector3(1, -1, -1), Vector3(1)}[static_cast<int>(property)];
}

Pose Flipped(const Pose& pose) {
    Pose flipped;
    for (const auto& [channel, value] : pose) {
        flipped[{art::OtherSide(channel.first), channel.second}] = MirrorImage(channel.second, value);
    }
    return flipped;
}

/// "Bone", "Bone.Move" or "Bone.Scale", where a "*" stands for both sides.
void ReadChannel(Pose& pose, std::string_view name, const JsonReader& field) {
    const auto words = Split(name, '.');
    if (words.size() > 2 || (words.size() == 2 && words[1] != "Move" && words[1] != "Scale")) {
        field.Fail("expected Bone, Bone.Move or Bone.Scale");
    }
    const Property property = words.size() == 1    ? Property::Turn
                              : words[1] == "Move" ? Property::Move
                                                   : Property::Scale;
    const bool pitchOnly = property == Property::Turn && field.Value().IsNumber();
    const Vector3 value = pitchOnly ? Vector3(art::ToFloat(field), 0, 0) : art::ToVector3(field);
    // A starred value describes the right side, and the left gets its mirror image. Without a star
    // both lines write the same channel, so the unmirrored value must come second.
    pose[{ReplaceAll(words[0], "*", "Left"), property}] = MirrorImage(property, value);
    pose[{ReplaceAll(words[0], "*", "Right"), property}] = value;
}

/// Starts from the named poses, or else from `pose`.
Pose ReadPose(const JsonReader& reader, Pose pose, int depth = 0) {
    reader.Require(depth < DEEPEST_POSE_CHAIN, "Pose", "leads back to itself");
    // Naming a pose drops what was inherited from the key before; "rest" adds nothing, so alone it
    // clears every channel.
    if (reader.FindMember("Pose")) {
        pose.clear();
    }
    art::ForEach(reader, "Pose", [&](const JsonReader& name) {
        if (name.String() != "rest") {
            const auto definition = ArtCatalog::Get(ArtKind::Poses, ArtCatalog::Reference(ArtKind::Poses, name));
            for (const auto& [channel, value] : ReadPose(definition.Reader(), {}, depth + 1)) {
                pose[channel] = value;
            }
        }
    });
    // Comes before the channels written out next to it, which are therefore taken as they stand
    // and not flipped here.
    if (art::Flag(reader, "Flip")) {
        pose = Flipped(pose);
    }
    for (const JsonMember& member : reader.Object()) {
        if (member.Name == "Face") {
            pose[FACE] = Axis::UP * art::Number(reader, "Face");
        } else if (std::ranges::count(KEY_FIELDS, member.Name) == 0) {
            ReadChannel(pose, member.Name, reader.Member(member));
        }
    }
    return pose;
}

std::vector<AnimationClip::Track> ToTracks(const std::vector<Pose>& poses) {
    // Only the channels matter here, not the values: one that a pose lacks gets its rest value
    // below, so every track has one value per key.
    Pose everyChannel;
    for (const Pose& pose : poses) {
        everyChannel.insert(pose.begin(), pose.end());
    }
    std::vector<AnimationClip::Track> tracks;
    for (const auto& entry : everyChannel) {
        const Channel& channel = entry.first;
        auto& track = tracks.emplace_back(AnimationClip::Track{channel.first, channel.second, channel == FACE});
        for (const Pose& pose : poses) {
            track.Values.push_back(pose.contains(channel) ? pose.at(channel)
                                                          : AnimationClip::RestValue(channel.second));
        }
    }
    return tracks;
}

Easing ReadEasing(const JsonReader& reader, Easing fallback) {
    return static_cast<Easing>(art::Choice(reader, "Ease", {"smooth", "linear", "in", "out", "back", "elastic", "step"},
                                           static_cast<int>(fallback)));
}

std::shared_ptr<AnimationClip> ReadClip(const JsonReader& reader) {
    art::AllowOnly(reader, {"Keys", "Length", "Loop", "Ease", "Flip", "Note"});
    auto clip = std::make_shared<AnimationClip>();
    const Easing usual = ReadEasing(reader, Easing::Smooth);
    std::vector<Pose> poses;
    art::ForEach(reader, "Keys", [&](const JsonReader& key) {
        const float time = art::Number(key, "T");
        // MomentAt relies on this: a first key at 0 means there is always a key before, and rising
        // times keep the span between two keys above zero.
        key.Require(poses.empty() ? time == 0 : time > clip->Keys.back().Time, "T", "must start at 0 and rise");
        clip->Keys.push_back({time, ReadEasing(key, usual)});
        poses.push_back(ReadPose(key, poses.empty() ? Pose() : poses.back()));
    });
    reader.Require(!poses.empty(), "Keys", "needs at least one");

    const float lastKey = clip->Keys.back().Time;
    clip->Length = art::Number(reader, "Length", lastKey > 0 ? lastKey : 1);
    clip->Loops = art::Flag(reader, "Loop");
    reader.Require(clip->Length > 0 && clip->Length >= lastKey, "Length", "ends before the last key");
    // Closes the loop by easing back into the first pose. With keys at 0 and 0.5 and a length of
    // 0.8, a third key at 0.8 repeats the first.
    if (clip->Loops && clip->Length > lastKey) {
        clip->Keys.push_back({clip->Length, clip->Keys.front().Arrival});
        poses.push_back(poses.front());
    }
    if (art::Flag(reader, "Flip")) {
        std::ranges::transform(poses, poses.begin(), Flipped);
    }
    clip->Tracks = ToTracks(poses);
    return clip;
}

} // namespace

const AnimationClip& AnimationClip::Load(std::string_view name) {
    return *LoadArt<AnimationClip>(ArtKind::Clips, name, ReadClip);
}

AnimationClip::Moment AnimationClip::MomentAt(float normalizedTime) const {
    // Looping keeps the fraction, also below zero: 2.25 plays at 0.25 and -0.25 at 0.75.
    const float time = Length * (Loops ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime));
    // The first key later than `time`; there is none at or past the last key, where the pose
    // holds.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Keys, time, {}, &Key::Time) - Keys.begin());
    if (next == Keys.size()) {
        return {next - 1, next - 1};
    }
    // For keys at 0 and 0.5, time 0.2 is 0.4 of the way, which Smooth turns into 0.352.
    return {next - 1, next, Apply(Keys[next].Arrival, InverseLerp(Keys[next - 1].Time, Keys[next].Time, time))};
}

Vector3 AnimationClip::Sample(const Track& track, Moment moment) {
    const Vector3& from = track.Values[moment.From];
    return track.Stepped ? from : LerpUnclamped(from, track.Values[moment.To], moment.Blend);
}

} // namespace tussel
