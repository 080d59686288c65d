#pragma once

/// Lines in the plane, from which solids are turned and extruded. Outside is on the right of the way they run.

#include "engine/scene/math.h"

#include <cstdint>
#include <vector>

namespace tussel::art {

struct ContourPoint {
    Vector2 Position;
    Vector2 Normal;
};
using Contour = std::vector<ContourPoint>;

/// Straight edges whose corners are cut back by `radius` and rounded; with 0 they stay sharp.
Contour RoundedContour(const std::vector<Vector2>& corners, float radius, bool closed);
/// A curve through the points.
Contour SmoothContour(const std::vector<Vector2>& points, bool closed);
/// Part of a circle, counter-clockwise from the x axis.
Contour ArcContour(Vector2 center, float radius, float fromDegrees, float toDegrees, int steps);

/// More points along a smooth curve through the given ones.
std::vector<Vector4> Spline(const std::vector<Vector4>& points, bool closed);

/// Positive when the polygon runs counter-clockwise.
float SignedArea(const std::vector<Vector2>& polygon);
/// Triangles that fill a counter-clockwise polygon.
std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon);

} // namespace tussel::art
