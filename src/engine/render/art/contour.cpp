/*
 * Builds lines with a normal at each point, and fills polygons with triangles. PointAt lets closed
 * and open lines share one loop: neighbours wrap round in the first and stop at the ends in the
 * second. SmoothContour runs its points through Spline and takes normals from the result, while
 * Turn underlies both SignedArea and the ear cutting in Triangulate.
 */
#include "engine/render/art/contour.h"

#include <numeric>

namespace tussel::art {
namespace {

constexpr int SPLINE_STEPS = 3;
constexpr float NO_AREA = 1e-9f;

// Needs at least one point. With four points, index -1 gives 3 when closed and 0 when open.
template <class Point> Point PointAt(const std::vector<Point>& points, int index, bool closed) {
    const int count = static_cast<int>(points.size());
    return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

Vector2 RightOf(Vector2 direction) {
    return Normalized(Vector2(direction.y, -direction.x));
}

// Twice the signed area of the triangle: positive when a, b, c turn left, near 0 when they lie in
// a line.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A point on the edge from c to a blocks the ear, as that edge is the cut to be made; points on
// the other two edges do not. Corners are told apart by position, so a repeated point does not
// block its twin.
bool IsEar(const std::vector<Vector2>& polygon, Vector2 a, Vector2 b, Vector2 c) {
    return Turn(a, b, c) > -NO_AREA && std::ranges::none_of(polygon, [&](Vector2 point) {
               return point != a && point != b && point != c && Turn(a, b, point) > 0 && Turn(b, c, point) > 0 &&
                      Turn(c, a, point) > -NO_AREA;
           });
}

} // namespace

Contour RoundedContour(const std::vector<Vector2>& corners, float radius, bool closed) {
    Contour contour;
    for (int i = 0; i < std::ssize(corners); ++i) {
        const Vector2 corner = corners[i];
        const Vector2 in = corner - PointAt(corners, i - 1, closed);
        const Vector2 out = PointAt(corners, i + 1, closed) - corner;
        // The ends of an open line land here too, since PointAt gives them themselves as a
        // neighbour. The sum then keeps the one direction that is left.
        if (in == Vector2() || out == Vector2()) {
            contour.push_back({corner, RightOf(in + out)});
            continue;
        }
        // At most half of each edge is cut, so that the cuts of neighbouring corners cannot
        // overlap: an edge of length 1 with radius 2 loses 0.5 at each end. With radius 0 both
        // points fall on the corner and differ only in normal.
        const Vector2 start = corner - ClampLength(in * 0.5f, radius);
        const Vector2 end = corner + ClampLength(out * 0.5f, radius);
        contour.push_back({start, RightOf(in)});
        if (radius > 0) {
            contour.push_back({(start + end + corner * 2.0f) * 0.25f, Normalized(RightOf(in) + RightOf(out))});
        }
        contour.push_back({end, RightOf(out)});
    }
    return contour;
}

Contour SmoothContour(const std::vector<Vector2>& points, bool closed) {
    std::vector<Vector4> curve;
    curve.reserve(points.size());
    for (const Vector2& point : points) {
        curve.emplace_back(point, 0, 0);
    }
    curve = Spline(curve, closed);
    Contour contour;
    for (int i = 0; i < std::ssize(curve); ++i) {
        const Vector2 direction(PointAt(curve, i + 1, closed) - PointAt(curve, i - 1, closed));
        contour.push_back({Vector2(curve[i]), RightOf(direction)});
    }
    return contour;
}

// Gives steps + 1 points, both ends included, so `steps` must be at least 1. Normals point away
// from the centre whichever way the angles run.
Contour ArcContour(Vector2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Contour contour;
    for (int step = 0; step <= steps; ++step) {
        const float angle = ToRadians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        const Vector2 outward(std::cos(angle), std::sin(angle));
        contour.push_back({center + outward * radius, outward});
    }
    return contour;
}

std::vector<Vector4> Spline(const std::vector<Vector4>& points, bool closed) {
    if (points.size() < 3) {
        return points;
    }
    std::vector<Vector4> curve;
    for (int i = 0; i < std::ssize(points) - (closed ? 0 : 1); ++i) {
        const Vector4 from = points[i];
        const Vector4 to = PointAt(points, i + 1, closed);
        const Vector4 leaving = (to - PointAt(points, i - 1, closed)) * 0.5f;
        const Vector4 arriving = (PointAt(points, i + 2, closed) - from) * 0.5f;
        for (int step = 0; step < SPLINE_STEPS; ++step) {
            const float t = static_cast<float>(step) / SPLINE_STEPS;
            // A cubic whose slope at a point is half the way between its neighbours. Each span
            // leaves out its end, where the next begins: five open points give 4 * 3 + 1 = 13,
            // closed ones 15.
            curve.push_back(Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    if (!closed) {
        curve.push_back(points.back());
    }
    return curve;
}

float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (int i = 0; i < std::ssize(polygon); ++i) {
        // Triangles from the origin; what they cover outside the polygon cancels out.
        area += Turn({}, polygon[i], PointAt(polygon, i + 1, true)) / 2;
    }
    return area;
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // `misses` counts the corners refused in a row. A cut leaves `at` on the next corner, and the
    // modulo brings it back to the start after the last. A square gives {3, 0, 1} and {3, 1, 2}.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
        const std::uint32_t a = PointAt(left, static_cast<int>(at) - 1, true);
        const std::uint32_t b = left[at];
        const std::uint32_t c = left[(at + 1) % left.size()];
        // A polygon that crosses itself has no ear left at some point; any corner must do then.
        if (IsEar(polygon, polygon[a], polygon[b], polygon[c]) || misses > left.size()) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++misses;
            ++at;
        }
    }
    return triangles;
}

} // namespace tussel::art
