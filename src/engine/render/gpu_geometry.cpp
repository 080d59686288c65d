/*
 * Holds indexed triangles in GL buffers. Upload makes the GL objects if the current context has
 * none, then replaces their content; Draw needs such an upload first. The vertex array remembers
 * the attribute layout and the index buffer, so binding it is enough to draw.
 */
#include "engine/render/gpu_geometry.h"

#include <GLES3/gl3.h>

namespace tussel {
namespace {

const void* BufferOffset(std::size_t bytes) {
    // The vertex attribute calls take an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GpuGeometry::GpuGeometry(std::size_t vertexSize, std::vector<VertexAttribute> layout)
    : m_vertexSize(vertexSize), m_layout(std::move(layout)) {}

void GpuGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // Uploading again into the same objects suggests content that keeps changing, so the usage
    // hint switches to stream.
    const GLenum usage = IsUploaded() ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!IsUploaded()) {
        Create();
    }
    glBindVertexArray(m_array.Get());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    m_indexCount = static_cast<int>(indices.size());
}

void GpuGeometry::Create() {
    glBindVertexArray(m_array.Create());
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.Create());
    // The vertex array records this binding, so Upload can fill m_indices without binding it
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.Create());
    for (GLuint location = 0; location < m_layout.size(); ++location) {
        const VertexAttribute& attribute = m_layout[location];
        const bool bytes = attribute.Type == VertexAttribute::Kind::UnitByte;
        glEnableVertexAttribArray(location);
        // Captures the buffer bound just above. Bytes are normalized: 255 reads as 1.0.
        glVertexAttribPointer(location, attribute.Components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(m_vertexSize), BufferOffset(attribute.Offset));
    }
}

void GpuGeometry::Draw(int firstIndex, int indexCount) const {
    if (indexCount <= 0) {
        return;
    }
    glBindVertexArray(m_array.Get());
    // The offset is in bytes: index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++Gpu::Counters().DrawCalls;
    Gpu::Counters().Triangles += indexCount / 3;
}

} // namespace tussel
