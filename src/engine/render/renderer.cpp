/*
 * Keeps a per-world list of enabled renderers and turns each mesh or sprite into an entry of a
 * DrawList. OnEnable and OnDisable maintain that list, and All exposes it as a view. AddTo first
 * asks the DrawList whether a bounding sphere is seen, and only then hands over geometry,
 * materials and world matrices. Materials stay shared until OwnMaterial swaps a private copy into
 * a slot.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr std::string_view OWN_COPY_SUFFIX = " (Instance)";
/// How far beyond its resting size a pose may take a mesh.
constexpr float POSE_REACH = 2.5f;

struct RunningRenderers {
    std::vector<Renderer*> List;
};

const Mesh& UnitQuad() {
    static Mesh quad;
    if (quad.Vertices.empty()) {
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            quad.Vertices.push_back({.Position = Vector3(corner - 0.5f, 0), .Uv = corner});
        }
        quad.Indices = {0, 1, 2, 0, 2, 3};
        quad.Finish();
    }
    return quad;
}

float LargestScale(const Matrix4& matrix) {
    return std::max({Length(Vector3(matrix[0])), Length(Vector3(matrix[1])), Length(Vector3(matrix[2]))});
}

} // namespace

void Renderer::SetMaterial(const MaterialRef& material) {
    // A renderer without slots gets one, which is how the SpriteRenderer constructor obtains its
    // first.
    m_materials = std::vector(std::max<std::size_t>(m_materials.size(), 1), material);
}

Material& Renderer::OwnMaterial(std::size_t slot) {
    MaterialRef& current = m_materials.at(slot);
    // The checked access above has already thrown for a slot out of range, so the unchecked index
    // below is valid after this resize.
    m_ownMaterials.resize(m_materials.size());
    std::shared_ptr<Material>& own = m_ownMaterials[slot];
    if (!current) {
        throw std::logic_error("The renderer's slot has no material");
    }
    // Repeated calls find the earlier copy still in the slot and return it; a slot that was given
    // another material since then gets a fresh copy.
    if (own != current) {
        own = std::make_shared<Material>(*current);
        if (!own->Name.ends_with(OWN_COPY_SUFFIX)) {
            own->Name += OWN_COPY_SUFFIX;
        }
        current = own;
    }
    return *own;
}

std::span<Renderer* const> Renderer::All() {
    // The span looks straight into the vector, so it must not be kept while renderers are enabled
    // or disabled.
    return WorldLocal<RunningRenderers>().List;
}

void Renderer::OnEnable() {
    WorldLocal<RunningRenderers>().List.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(WorldLocal<RunningRenderers>().List, this);
}

std::vector<Vector3> MeshRenderer::PosedPositions() const {
    std::vector<Vector3> positions;
    if (Geometry) {
        const std::vector<Matrix4> bones = BoneMatrices();
        for (const MeshVertex& vertex : Geometry->Vertices) {
            positions.emplace_back(bones.at(vertex.Bone) * Vector4(vertex.Position, 1));
        }
    }
    return positions;
}

void MeshRenderer::AddTo(DrawList& list) {
    if (!Geometry) {
        return;
    }
    const Vector3 center = Owner().ToWorld(Geometry->Extent().Center());
    const float radius = Geometry->Extent().Radius() * LargestScale(Owner().LocalToWorld());
    // Bones can carry vertices outside the resting bounds, so a resting radius of 2 is tested as
    // 5.
    if (radius > 0 && list.Sees(center, Bones.empty() ? radius : radius * POSE_REACH)) {
        list.Add(*this, *Geometry, Materials(), BoneMatrices(), center);
    }
}

std::vector<Matrix4> MeshRenderer::BoneMatrices() const {
    // Entry 0 serves vertices without a bone. The others start as the same matrix and keep it when
    // their bone's object is gone.
    std::vector<Matrix4> matrices(Bones.size() + 1, Owner().LocalToWorld());
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        if (const SceneObject* bone = Bones[i].Object.Get()) {
            matrices[i + 1] = bone->LocalToWorld() * Bones[i].InverseRest;
        }
    }
    return matrices;
}

SpriteRenderer::SpriteRenderer() {
    SetMaterial(Material::Load("sprite"));
}

void SpriteRenderer::AddTo(DrawList& list) {
    const Matrix4 placement = Owner().LocalToWorld() * ComposeMatrix({}, {}, Vector3(Size, 1));
    // The larger side is a generous radius: a 4 by 2 sprite on an unscaled object is tested with
    // 4, though its corners lie about 2.24 from the centre.
    if (Tint.A > 0 && list.Sees(Owner().Position(), LargestScale(placement))) {
        Properties.SetColor("_Color", Tint);
        Properties.SetTexture("_MainTex", Map);
        Properties.SetFloat("_Premultiplied", Map && Map->IsPremultiplied() ? 1 : 0);
        list.Add(*this, UnitQuad(), Materials(), {&placement, 1}, Owner().Position());
    }
}

} // namespace tussel
