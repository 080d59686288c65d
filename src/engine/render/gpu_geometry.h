#pragma once

#include "engine/render/gpu.h"

#include <span>
#include <vector>

namespace tussel {

/// One vertex input. Its place in the layout is its `location` in the shader.
struct VertexAttribute {
    enum class Kind {
        Float,
        /// Bytes, read as 0 to 1.
        UnitByte,
    };

    int Components = 4;
    std::size_t Offset = 0;
    Kind Type = Kind::Float;
};

/// Indexed triangles on the graphics card. Making one needs no context; uploading and drawing do.
class GpuGeometry {
public:
    GpuGeometry(std::size_t vertexSize, std::vector<VertexAttribute> layout);

    /// False at first, and again once the context is gone.
    bool IsUploaded() const { return static_cast<bool>(m_array); }

    /// Replaces the content. May be called every frame.
    template <class Vertex> void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        Upload(std::as_bytes(std::span(vertices)), indices);
    }
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    /// One draw call, with the program in use and the current state.
    void Draw(int firstIndex, int indexCount) const;
    void Draw() const { Draw(0, m_indexCount); }

private:
    void Create();

    std::size_t m_vertexSize;
    std::vector<VertexAttribute> m_layout;
    int m_indexCount = 0;
    GpuName m_array{GpuName::Kind::VertexArray};
    GpuName m_vertices{GpuName::Kind::Buffer};
    GpuName m_indices{GpuName::Kind::Buffer};
};

} // namespace tussel
