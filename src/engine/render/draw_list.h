#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <array>
#include <span>

namespace tussel {

class GpuProgram;
class Renderer;

/// A camera as it stands for one picture.
struct Viewpoint {
    Vector3 Position;
    Quaternion Rotation;
    Matrix4 View;
    Matrix4 Projection;
    Vector2 PixelSize;
};

/// Draws only what has a material with the tag, and draws it with another material.
struct Replacement {
    MaterialRef With;
    std::string Tag;
};

/// What one camera sees, gathered from the renderers, then sorted and drawn. It points into them, so it lasts for one
/// picture only.
class DrawList {
public:
    DrawList(const Viewpoint& viewpoint, Replacement replacement);

    const Viewpoint& From() const { return m_viewpoint; }
    bool IsEmpty() const { return m_items.empty(); }
    /// Whether any of the sphere can be in the picture.
    bool Sees(Vector3 center, float radius) const;

    /// Section n is drawn with material n, or the last one. `bones` take the vertices to the world.
    void Add(const Renderer& renderer, const Mesh& mesh, std::span<const MaterialRef> materials,
             std::span<const Matrix4> bones, Vector3 center);
    /// For a mesh whose vertices are in the world already.
    void AddInWorld(const Renderer& renderer, const Mesh& mesh, const MaterialRef& material);

    /// Into the current target. `sky`, if given, fills whatever solid things leave free.
    void Draw(const Material* sky);

private:
    struct Item {
        const Renderer* Source;
        const Mesh* Geometry;
        MeshSection Section;
        const Material* Surface;
        std::size_t FirstBoneRow;
        std::size_t BoneRowCount;
        float Distance;
    };

    void Draw(const Item& item) const;
    void SetPlacement(GpuProgram& program, const Item& item) const;
    void DrawSky(const Material& sky) const;

    Viewpoint m_viewpoint;
    Replacement m_replacement;
    std::array<Vector4, 6> m_frustum;
    std::vector<Item> m_items;
    /// Three for each bone.
    std::vector<Vector4> m_boneRows;
};

} // namespace tussel
