#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <span>

namespace tussel {

class DrawList;

/// Something that cameras draw, while it is enabled and its object is active and on one of their layers.
class Renderer : public Component {
public:
    /// Overrides the values of whichever materials the renderer has.
    PropertyBlock Properties;
    /// Within a material's queue, higher numbers are drawn later.
    int SortingOrder = 0;

    /// One for each slot.
    const std::vector<MaterialRef>& Materials() const { return m_materials; }
    void SetMaterials(std::vector<MaterialRef> materials) { m_materials = std::move(materials); }
    /// Puts it in every slot.
    void SetMaterial(const MaterialRef& material);
    /// The slot's material, made this renderer's own copy first, so that writing to it changes nothing else.
    Material& OwnMaterial(std::size_t slot = 0);

    /// Those that are running, in the current world.
    static std::span<Renderer* const> All();
    virtual void AddTo(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<MaterialRef> m_materials;
    std::vector<std::shared_ptr<Material>> m_ownMaterials;
};

/// Draws a mesh at its object, or on bones.
class MeshRenderer : public Renderer {
public:
    struct Bone {
        /// The renderer's own object stands in for one that is gone.
        WeakHandle<SceneObject> Object;
        /// From the mesh's space to the bone's, at rest.
        Matrix4 InverseRest;
    };

    MeshRef Geometry;
    /// A vertex's bone n is Bones[n - 1].
    std::vector<Bone> Bones;

    /// Where the mesh's vertices are now, in the world.
    std::vector<Vector3> PosedPositions() const;
    void AddTo(DrawList& list) override;

private:
    std::vector<Matrix4> BoneMatrices() const;
};

/// A tinted, two-sided picture in its object's x-y plane, centred on it.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    /// Without one it is a plain rectangle.
    std::shared_ptr<Texture> Map;
    Vector2 Size{1};
    Color Tint;

    void AddTo(DrawList& list) override;
};

} // namespace tussel
