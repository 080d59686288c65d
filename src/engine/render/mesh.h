#pragma once

#include "engine/render/gpu_geometry.h"
#include "engine/scene/color.h"
#include "engine/scene/math.h"

#include <memory>

namespace tussel {

/// Rounds to bytes, clamping each channel.
Pixel ToPixel(Color color);

/// As mesh.glsl reads it.
struct MeshVertex {
    static constexpr std::uint8_t EVERY_FACE = 0;

    Vector3 Position;
    Vector3 Normal;
    /// Which way, and how many outline widths, the outline stands off the surface.
    Vector3 Hull;
    Vector2 Uv;
    Pixel Tint{255, 255, 255, 255};
    /// The one bone that carries the vertex. 0 is the renderer's own object.
    std::uint8_t Bone = 0;
    /// Bit n shows it while "_CurrentFace" is n.
    std::uint8_t Faces = EVERY_FACE;
    std::uint8_t Glow = 0;
    std::uint8_t Gloss = 0;
};

/// The triangles that one material slot draws. Those that have an outline come first.
struct MeshSection {
    int FirstIndex = 0;
    int IndexCount = 0;
    int OutlinedIndexCount = 0;
};

struct Bounds {
    Vector3 Min;
    Vector3 Max;

    Vector3 Center() const { return (Min + Max) * 0.5f; }
    float Radius() const { return Length(Max - Min) * 0.5f; }
};

/// Triangles, wound clockwise as seen from outside.
class Mesh {
public:
    /// With the renderer's own object; mesh.glsl has room for this many.
    static constexpr int MOST_BONES = 48;

    Mesh();

    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<MeshSection> Sections;

    void Clear();
    /// Call after changing the fields. A mesh without sections gets one, with no outline.
    void Finish();

    const Bounds& Extent() const { return m_extent; }
    std::vector<Vector3> Positions() const;
    void Draw(int firstIndex, int indexCount) const;

private:
    Bounds m_extent;
    mutable GpuGeometry m_geometry;
    mutable bool m_changed = true;
};

using MeshRef = std::shared_ptr<const Mesh>;

} // namespace tussel
