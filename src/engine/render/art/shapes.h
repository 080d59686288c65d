#pragma once

#include "base/json_reader.h"
#include "engine/render/mesh.h"

namespace tussel::art {

/// The surface of one primitive, around its own origin. Triangles may wind either way: the normals say which side is
/// out. Uv runs around the shape in x and along it, or outward, in y.
struct ShapeSurface {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// The fields that name a shape or change one.
std::span<const std::string_view> ShapeFields();

/// Empty when the part names no shape. Larger shapes get more sides, so `scale` says how large it will be shown.
ShapeSurface ReadShape(const JsonReader& part, float scale);

} // namespace tussel::art
