/*
 * Turns the bone lists of a rig and of a model into one array of bones with local poses and rest
 * matrices. ReadRig reads the shared rig first and the model's own list second through the same
 * ReadBones, so a later entry replaces an earlier bone of that name in place. Order matters
 * throughout: a bone finds its parent by index in the array built so far, and the closing pass
 * multiplies each local matrix onto its parent's finished one.
 */
#include "engine/render/art/rig_reader.h"

#include "base/text.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/art/art_fields.h"

namespace tussel::art {
namespace {

constexpr std::size_t TURN_START = 4;

Vector3 ThreeFrom(const JsonReader& entry, std::size_t first) {
    return {ToFloat(entry.Element(first)), ToFloat(entry.Element(first + 1)), ToFloat(entry.Element(first + 2))};
}

/// An entry is [parent, x, y, z] with an optional turn. A "*" in its names stands for `side`.
void ReadBone(std::vector<Model::Bone>& bones, const std::string& prefix, const std::string& pattern,
              const JsonReader& entry, std::string_view side) {
    const std::string name = ReplaceAll(pattern, "*", side);
    const std::string parent = ReplaceAll(entry.Element(0).String(), "*", side);
    const float flip = side == "Left" ? -1 : 1;
    const Vector3 turn = entry.Array().size() > TURN_START ? ThreeFrom(entry, TURN_START) : Vector3();
    // Entries describe the right side. Mirroring across x = 0 negates x and reverses turns about y
    // and z but not x: an offset of (0.2, 1, 0) becomes (-0.2, 1, 0) on the left.
    const Model::Bone bone{prefix + name, FindBone(bones, parent), ThreeFrom(entry, 1) * Vector3(flip, 1, 1),
                           FromEuler(turn * Vector3(1, flip, flip))};

    const int known = FindBone(bones, name);
    // A replaced bone keeps its index, so its new parent must come before that index, not merely
    // exist.
    if (!parent.empty() && (bone.Parent < 0 || (known >= 0 && bone.Parent >= known))) {
        entry.Fail("its parent must be an earlier bone, or \"\"");
    }
    (known < 0 ? bones.emplace_back() : bones[known]) = bone;
    if (std::ssize(bones) >= Mesh::MOST_BONES) {
        entry.Fail("is one bone too many");
    }
}

void ReadBones(std::vector<Model::Bone>& bones, const std::string& prefix, const JsonReader& owner) {
    ForEachMember(owner, "Bones", [&](const std::string& pattern, const JsonReader& entry) {
        ReadBone(bones, prefix, pattern, entry, "Right");
        if (Contains(pattern, "*")) {
            ReadBone(bones, prefix, pattern, entry, "Left");
        }
    });
}

} // namespace

std::vector<Model::Bone> ReadRig(const JsonReader& model, float scale) {
    std::vector<Model::Bone> bones;
    std::string prefix;
    if (const auto name = model.FindMember("Rig")) {
        const ArtDefinition definition = ArtCatalog::Get(ArtKind::Rigs, ArtCatalog::Reference(ArtKind::Rigs, *name));
        const JsonReader rig = definition.Reader();
        AllowOnly(rig, {"Prefix", "Bones"});
        prefix = Text(rig, "Prefix");
        ReadBones(bones, prefix, rig);
    }
    ReadBones(bones, prefix, model);
    for (Model::Bone& bone : bones) {
        // Only positions scale, and before the matrix is built, so Rest carries the scaled offsets
        // of the whole chain.
        bone.Position *= scale;
        const Matrix4 local = ComposeMatrix(bone.Position, bone.Rotation, Vector3(1));
        bone.Rest = bone.Parent < 0 ? local : bones[bone.Parent].Rest * local;
    }
    return bones;
}

int FindBone(const std::vector<Model::Bone>& bones, std::string_view name) {
    const auto found = std::ranges::find_if(bones, [&](const Model::Bone& bone) { return NamesBone(name, bone.Name); });
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

} // namespace tussel::art
