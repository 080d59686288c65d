/*
 * Builds camera-facing ribbons from rows of world points. LineRenderer supplies its own points,
 * TrailRenderer those that OnLateUpdate recorded, and AddRibbon makes the mesh. That is rebuilt
 * for each DrawList because its sides depend on the camera, and the list only points to it, so it
 * must stay unchanged until the list is drawn.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/gradient.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/scene_object.h"

namespace tussel {

RibbonRenderer::RibbonRenderer() {
    SetMaterial(Material::Load("flat"));
}

void RibbonRenderer::AddRibbon(DrawList& list, std::span<const Vector3> worldPoints) {
    // A single point has no direction and would make `last` 0 in the division below.
    if (worldPoints.size() < 2 || Materials().empty() || Widths.empty() || Colors.empty()) {
        return;
    }
    m_mesh.Clear();
    const auto last = static_cast<std::uint32_t>(worldPoints.size() - 1);
    for (std::uint32_t i = 0; i <= last; ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(last);
        // Inner points use both neighbours, end points their only one: of five points, the first
        // takes 1 - 0, the third 3 - 1, the last 4 - 3. Raising i to 1 first keeps the unsigned
        // subtraction from wrapping.
        const Vector3 along = worldPoints[std::min(i + 1, last)] - worldPoints[std::max(i, 1u) - 1];
        const Vector3 side = Normalized(Cross(along, worldPoints[i] - list.From().Position));
        for (const float edge : {-0.5f, 0.5f}) {
            m_mesh.Vertices.push_back({.Position = worldPoints[i] + side * edge * Gradient(Widths, progress),
                                       .Uv = {progress, edge + 0.5f},
                                       .Tint = ToPixel(Gradient(Colors, progress))});
        }
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0, 1, 2 and 1, 3,
            // 2.
            m_mesh.Indices.insert(m_mesh.Indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
        }
    }
    m_mesh.Finish();
    list.AddInWorld(*this, m_mesh, Materials().front());
}

void LineRenderer::AddTo(DrawList& list) {
    std::vector<Vector3> points = Points;
    for (Vector3& point : points) {
        point = WorldSpace ? point : Owner().ToWorld(point);
    }
    AddRibbon(list, points);
}

void TrailRenderer::OnLateUpdate() {
    // The oldest point is at the back, so the loop stops at the first one young enough.
    while (!m_points.empty() && Time::Now() - m_points.back().Time > Lifetime) {
        m_points.pop_back();
    }
    const Vector3 position = Owner().Position();
    if (Emitting && (m_points.empty() || Length(position - m_points.front().Position) >= PointSpacing)) {
        m_points.push_front({position, Time::Now()});
    }
}

void TrailRenderer::AddTo(DrawList& list) {
    std::vector<Vector3> points;
    // Closes the gap between the newest point and the object. A duplicate point would leave the
    // ribbon's first step without a direction.
    if (Emitting && !m_points.empty() && m_points.front().Position != Owner().Position()) {
        points.push_back(Owner().Position());
    }
    for (const Point& point : m_points) {
        points.push_back(point.Position);
    }
    AddRibbon(list, points);
}

} // namespace tussel
