/*
 * Holds triangles in CPU memory and sends them to the GPU when they are next drawn. Callers fill
 * the public vectors and then call Finish, which measures the bounds and marks the mesh as
 * changed; the next Draw uploads it, and later draws reuse that upload. Once a mesh is uploaded,
 * edits made without Finish reach neither the bounds nor the GPU.
 */
#include "engine/render/mesh.h"

#include <glm/common.hpp>

#include <cmath>
#include <cstddef>

namespace tussel {

Pixel ToPixel(Color color) {
    // Clamping before the cast keeps the byte from wrapping. 0.5 becomes 127.5, which rounds to
    // 128.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

// The last attribute starts at Bone but spans four bytes, so it also carries Faces, Glow and
// Gloss. Those four fields must stay adjacent and in order.
Mesh::Mesh()
    : m_geometry(sizeof(MeshVertex), {{3, offsetof(MeshVertex, Position)},
                                      {3, offsetof(MeshVertex, Normal)},
                                      {3, offsetof(MeshVertex, Hull)},
                                      {2, offsetof(MeshVertex, Uv)},
                                      {4, offsetof(MeshVertex, Tint), VertexAttribute::Kind::UnitByte},
                                      {4, offsetof(MeshVertex, Bone), VertexAttribute::Kind::UnitByte}}) {}

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    Sections.clear();
}

void Mesh::Finish() {
    if (Sections.empty()) {
        Sections.push_back({.IndexCount = static_cast<int>(Indices.size())});
    }
    // Starting from a real vertex keeps the origin out of the bounds: x values of 2 and 5 give 2
    // to 5, not 0 to 5.
    m_extent = Vertices.empty() ? Bounds{} : Bounds{Vertices.front().Position, Vertices.front().Position};
    for (const MeshVertex& vertex : Vertices) {
        m_extent = {glm::min(m_extent.Min, vertex.Position), glm::max(m_extent.Max, vertex.Position)};
    }
    m_changed = true;
}

std::vector<Vector3> Mesh::Positions() const {
    std::vector<Vector3> positions;
    positions.reserve(Vertices.size());
    for (const MeshVertex& vertex : Vertices) {
        positions.push_back(vertex.Position);
    }
    return positions;
}

void Mesh::Draw(int firstIndex, int indexCount) const {
    if (m_changed || !m_geometry.IsUploaded()) {
        m_geometry.Upload(Vertices, Indices);
        m_changed = false;
    }
    m_geometry.Draw(firstIndex, indexCount);
}

} // namespace tussel
