#pragma once

#include "engine/render/renderer.h"

namespace tussel {

/// Primitives on a rig, merged into one mesh (content/models, see docs/art.md). It faces +z.
struct Model {
    struct Bone {
        std::string Name;
        /// An earlier bone, or -1 for the model's own object.
        int Parent = -1;
        Vector3 Position;
        Quaternion Rotation;
        /// From the bone's space to the model's, at rest.
        Matrix4 Rest;
    };

    MeshRef Geometry;
    /// One for each section of the mesh.
    std::vector<MaterialRef> Materials;
    std::vector<Bone> Bones;

    /// Throws JsonError for an unknown name or a bad definition.
    static const Model& Load(std::string_view name);
};

/// Gives the object the model's one renderer, and the model's bones as children.
MeshRenderer& AddModel(SceneObject& object, std::string_view name);

} // namespace tussel
