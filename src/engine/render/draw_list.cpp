/*
 * Collects what one viewpoint draws, then sorts and draws it. The constructor derives the frustum
 * planes, Add and AddInWorld file an item per drawable mesh section, and Draw orders the items,
 * slips the sky in and issues the calls. Items keep plain pointers to renderers, meshes and
 * materials, so these must live until Draw is done. Bone matrices sit in one shared array of rows,
 * which an item refers to by offset and count.
 */
#include "engine/render/draw_list.h"

#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/frame_time.h"

#include <glm/gtc/matrix_access.hpp>

#include <tuple>

namespace tussel {
namespace {

/// The sky comes after everything solid, where the depth test spares most of its pixels.
constexpr int SKY_QUEUE = 2500;

} // namespace

DrawList::DrawList(const Viewpoint& viewpoint, Replacement replacement)
    : m_viewpoint(viewpoint), m_replacement(std::move(replacement)) {
    const Matrix4 toClip = viewpoint.Projection * viewpoint.View;
    for (int side = 0; side < std::ssize(m_frustum); ++side) {
        // A clip axis gives two planes, such as -w <= x and x <= w. Dividing by the length of the
        // normal makes Dot a distance in world units, which Sees compares with a radius.
        const Vector4 plane = glm::row(toClip, 3) + glm::row(toClip, side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
        m_frustum[side] = plane / Length(Vector3(plane));
    }
}

bool DrawList::Sees(Vector3 center, float radius) const {
    return std::ranges::all_of(m_frustum, [&](Vector4 plane) { return Dot(plane, Vector4(center, 1)) >= -radius; });
}

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, std::span<const MaterialRef> materials,
                   std::span<const Matrix4> bones, Vector3 center) {
    const std::size_t firstRow = m_boneRows.size();
    for (const Matrix4& bone : bones) {
        // Three rows do for a bone, as the fourth is 0, 0, 0, 1 in a matrix that only moves, turns
        // and scales.
        m_boneRows.insert(m_boneRows.end(), {glm::row(bone, 0), glm::row(bone, 1), glm::row(bone, 2)});
    }
    const float distance = (m_viewpoint.View * Vector4(center, 1)).z;
    for (std::size_t slot = 0; slot < mesh.Sections.size() && !materials.empty(); ++slot) {
        // Sections beyond the last material reuse it: two materials over four sections are picked
        // as 0, 1, 1, 1.
        const Material* surface = materials[std::min(slot, materials.size() - 1)].get();
        if (surface && m_replacement.With) {
            // With a replacement, surfaces lacking the tag are not drawn at all.
            surface = surface->HasTag(m_replacement.Tag) ? m_replacement.With.get() : nullptr;
        }
        if (surface && mesh.Sections[slot].IndexCount > 0) {
            m_items.push_back(
                {&renderer, &mesh, mesh.Sections[slot], surface, firstRow, m_boneRows.size() - firstRow, distance});
        }
    }
}

void DrawList::AddInWorld(const Renderer& renderer, const Mesh& mesh, const MaterialRef& material) {
    const Matrix4 identity(1);
    if (Sees(mesh.Extent().Center(), mesh.Extent().Radius())) {
        Add(renderer, mesh, {&material, 1}, {&identity, 1}, mesh.Extent().Center());
    }
}

void DrawList::Draw(const Material* sky) {
    // Solid things go front to back, so that hidden pixels are never shaded; the rest must go back to front.
    std::ranges::stable_sort(m_items, {}, [](const Item& item) {
        // Distance decides only between items of equal queue and sorting order; negating it puts
        // the farthest first.
        const bool solid = item.Surface->Queue < SKY_QUEUE;
        return std::tuple(item.Surface->Queue, item.Source->SortingOrder, solid ? item.Distance : -item.Distance);
    });
    for (const Item& item : m_items) {
        if (sky && item.Surface->Queue >= SKY_QUEUE) {
            // The exchange clears the pointer, so the sky is drawn once, before the first item at
            // or past its queue. The check after the loop serves lists without such an item.
            DrawSky(*std::exchange(sky, nullptr));
        }
        Draw(item);
    }
    if (sky) {
        DrawSky(*sky);
    }
}

void DrawList::Draw(const Item& item) const {
    const Material& surface = *item.Surface;
    const PropertyBlock* overrides = &item.Source->Properties;
    const MeshSection& section = item.Section;

    SetPlacement(surface.Program->Use(surface, overrides), item);
    if (surface.State.DepthWrite && surface.State.Blend != BlendMode::Opaque) {
        // Only the nearest surface of a see-through solid may show, or its inner parts would.
        Gpu::SetState({BlendMode::KeepColor, surface.State.Cull, true, true});
        item.Geometry->Draw(section.FirstIndex, section.IndexCount);
    }
    Gpu::SetState(surface.State);
    item.Geometry->Draw(section.FirstIndex, section.IndexCount);

    if (surface.Outlined && section.OutlinedIndexCount > 0) {
        static Shader& outline = Shader::Load("outline");
        SetPlacement(outline.Use(surface, overrides), item);
        Gpu::SetState({BlendMode::Opaque, CullMode::Front, true, true});
        // Outlined indices lead their section, so the count runs from the same FirstIndex.
        item.Geometry->Draw(section.FirstIndex, section.OutlinedIndexCount);
    }
}

void DrawList::SetPlacement(GpuProgram& program, const Item& item) const {
    program.Set("u_view", m_viewpoint.View);
    program.Set("u_projection", m_viewpoint.Projection);
    program.Set("u_time", Time::Now());
    // Passes only this item's window of the shared rows, so its first bone is at index 0.
    program.Set("u_bones", std::span(m_boneRows).subspan(item.FirstBoneRow, item.BoneRowCount));
}

void DrawList::DrawSky(const Material& sky) const {
    GpuProgram& program = sky.Program->Use(sky);
    program.Set("u_texel", 1.0f / m_viewpoint.PixelSize);
    program.Set("u_time", Time::Now());
    Gpu::SetState({.DepthTest = true});
    DrawOverWholeTarget();
}

} // namespace tussel
