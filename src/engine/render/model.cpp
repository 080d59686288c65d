/*
 * Builds a named model onto a scene object: one renderer with the model's shared geometry and
 * materials, and a child object for each bone.
 */
#include "engine/render/model.h"

#include "engine/render/art/art_catalog.h"
#include "engine/render/art/model_reader.h"
#include "engine/scene/scene_object.h"

#include <glm/matrix.hpp>

namespace tussel {

const Model& Model::Load(std::string_view name) {
    return *LoadArt<Model>(ArtKind::Models, name,
                           [](const JsonReader& reader) { return std::make_shared<Model>(art::ReadModel(reader)); });
}

MeshRenderer& AddModel(SceneObject& object, std::string_view name) {
    const Model& model = Model::Load(name);
    auto& renderer = object.Add<MeshRenderer>();
    renderer.Geometry = model.Geometry;
    renderer.SetMaterials(model.Materials);
    for (const Model::Bone& bone : model.Bones) {
        // Joints are added in list order, so a parent must come before its children or this index
        // would run past the end.
        SceneObject& parent = bone.Parent < 0 ? object : *renderer.Bones[bone.Parent].Object;
        SceneObject& joint = parent.AddChild(bone.Name);
        joint.SetLocalPosition(bone.Position);
        joint.SetLocalRotation(bone.Rotation);
        // The inverse takes a vertex from the model's space at rest into the bone's own space,
        // from where the joint can carry it.
        renderer.Bones.push_back({joint, glm::inverse(bone.Rest)});
    }
    return renderer;
}

} // namespace tussel
