/*
 * Builds vertices and indices for the primitive a part asks for. ReadShape looks the part's fields
 * up in the SHAPES table and hands the matching maker a ShapeRequest, through which it reads sizes
 * and options. Round shapes spin a profile in Turned, tubes and open rings run hoops along a path
 * in Swept, and flat outlines get lids and a bevelled edge in Extruded. Lids aside, vertices are
 * laid out by AddGrid, so the Uv rule and the triangle order live there.
 */
#include "engine/render/art/shapes.h"

#include "engine/render/art/art_fields.h"
#include "engine/render/art/contour.h"

#include <glm/common.hpp>

#include <array>
#include <cmath>

namespace tussel::art {
namespace {

constexpr float FULL_TURN = 360;
constexpr float THINNEST = 1e-4f;

/// A part's shape field and its options.
struct ShapeRequest {
    const JsonReader& Part;
    const JsonReader& Value;
    float Scale;

    /// Enough for a circle of that radius to look round.
    int Sides(float radius) const {
        // The count grows with the square root of the shown radius and is doubled to stay even:
        // 0.5 gives 2 * 15 = 30 and 1 gives 42. A "Sides" field on the part takes its place.
        const int enough =
            std::clamp(2 * static_cast<int>(std::lround(21 * std::sqrt(std::abs(radius) * Scale))), 6, 64);
        return Whole(Part, "Sides", enough, 3, 128);
    }
    float Arc() const { return Number(Part, "Arc", FULL_TURN); }
    float Round(float fallback) const { return Number(Part, "Round", fallback); }
    float At(std::size_t index) const { return ToFloat(Value.Element(index)); }
    float At(std::size_t index, float fallback) const { return index < Value.Array().size() ? At(index) : fallback; }

    std::vector<Vector2> Points(std::size_t fewest) const {
        std::vector<Vector2> points;
        for (std::size_t i = 0; i < std::max(fewest, Value.Array().size()); ++i) {
            points.push_back(ToVector2(Value.Element(i)));
        }
        return points;
    }
};

/// Adds (columns + 1) by (rows + 1) vertices from vertexAt(column, row), joined into quads.
template <class VertexAt> void AddGrid(ShapeSurface& surface, int columns, int rows, VertexAt vertexAt) {
    // Numbering starts from what the surface already holds, so a grid can follow lids. Both counts
    // must be at least 1, as Uv divides by them.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(surface.Vertices.size());
            surface.Vertices.push_back(vertexAt(column, row));
            surface.Vertices.back().Uv = Vector2(column, row) / Vector2(columns, rows);
            // A quad is closed at its last corner, once the other three exist. On a 1 by 1 grid
            // that is vertex 3, with below = 1, giving triangles 0, 2, 3 and 0, 3, 1.
            if (row > 0 && column > 0) {
                const std::uint32_t below = here - stride;
                surface.Indices.insert(surface.Indices.end(), {below - 1, here - 1, here, below - 1, here, below});
            }
        }
    }
}

int LastOf(const auto& list) {
    return static_cast<int>(list.size()) - 1;
}

/// Turns a profile about y. An arc is centred on +z.
ShapeSurface Turned(const Contour& profile, int sides, float arc) {
    // A part turn gets its share of the sides: 32 sides over 90 degrees make 8 columns, from -45
    // to 45. In a full turn the first and last columns share a place, so that Uv can end at 1
    // there.
    const int columns = std::max(1, static_cast<int>(std::ceil(sides * std::abs(arc) / FULL_TURN)));
    ShapeSurface surface;
    AddGrid(surface, columns, LastOf(profile), [&](int column, int row) {
        const Quaternion turn = AngleAxis(arc * (static_cast<float>(column) / columns - 0.5f), Axis::UP);
        const ContourPoint& point = profile[row];
        // The profile's x is the distance from the axis and its y the height.
        return MeshVertex{turn * Vector3(0, point.Position.y, point.Position.x),
                          turn * Vector3(0, point.Normal.y, point.Normal.x)};
    });
    return surface;
}

Contour Joined(Contour first, const Contour& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

ShapeSurface Ellipsoid(const ShapeRequest& request, bool upperHalf) {
    // Keeps the normals below from being divided by zero.
    const Vector3 radii = glm::max(ToVector3(request.Value), THINNEST);
    const int sides = request.Sides(std::max({radii.x, radii.y, radii.z}));
    const Contour profile =
        upperHalf ? Joined({{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}}, ArcContour({}, 1, 0, 90, sides / 4 + 1))
                  : ArcContour({}, 1, -90, 90, (sides + 1) / 2);
    ShapeSurface surface = Turned(profile, sides, request.Arc());
    for (MeshVertex& vertex : surface.Vertices) {
        vertex.Position *= radii;
        // Stretching a surface tilts its normals the other way, hence the division. With radii (2,
        // 1, 1), the unit point (0.6, 0.8, 0) moves to (1.2, 0.8, 0) and its normal becomes about
        // (0.35, 0.94, 0).
        vertex.Normal = Normalized(vertex.Normal / radii);
    }
    return surface;
}

/// A sphere cut into its eight corners, which are then moved apart.
ShapeSurface Box(const ShapeRequest& request) {
    const Vector3 half = ToVector3(request.Value) * 0.5f;
    const float thinnest = std::min({half.x, half.y, half.z});
    const float radius = std::min(request.Round(thinnest * 0.35f), thinnest);
    // A sharp box still takes one step, which avoids dividing by zero and gives each corner a
    // normal for each face it touches.
    const int steps = radius > 0 ? std::max(1, request.Sides(radius) / 5) : 1;
    const int perCorner = steps + 1;
    ShapeSurface surface;
    AddGrid(surface, 4 * perCorner, 2 * perCorner - 1, [&](int column, int row) {
        const int quarter = column / perCorner % 4;
        const int upper = row / perCorner;
        // Each corner covers its 90 degrees with both ends included. The last column of one corner
        // and the first of the next share a yaw, so the quad between them is a flat side.
        const float yaw = 90.0f * (quarter + static_cast<float>(column % perCorner) / steps);
        const float pitch = 90.0f * (upper - 1 + static_cast<float>(row % perCorner) / steps);
        const Vector3 normal = FromEuler({-pitch, yaw, 0}) * Axis::FORWARD;
        const Vector3 corner(quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter % 3 == 0 ? 1 : -1);
        return MeshVertex{corner * (half - radius) + normal * radius, normal};
    });
    const std::uint32_t quarter = perCorner;
    // In the first and last rows the vertices of a corner fall on one point, so two triangles over
    // the first vertex of each corner fill the face. A row holds 4 * quarter + 1 vertices, which
    // is how the start of the last one is found.
    for (const std::uint32_t lid : {0u, static_cast<std::uint32_t>(surface.Vertices.size()) - 4 * quarter - 1}) {
        surface.Indices.insert(surface.Indices.end(),
                               {lid, lid + quarter, lid + 2 * quarter, lid, lid + 2 * quarter, lid + 3 * quarter});
    }
    return surface;
}

ShapeSurface Capsule(const ShapeRequest& request) {
    const float radius = request.At(0);
    // The second number is the whole height, caps included: radius 0.5 and height 2 put the cap
    // centres at 0.5 and -0.5. A height under two radii gives a sphere.
    const Vector2 end(0, std::max(request.At(1) / 2 - radius, 0.0f));
    const int sides = request.Sides(radius);
    const int steps = sides / 4 + 1;
    return Turned(Joined(ArcContour(-end, radius, -90, 0, steps), ArcContour(end, radius, 0, 90, steps)), sides,
                  request.Arc());
}

ShapeSurface Frustum(const ShapeRequest& request, float bottom, float top, float topRadius) {
    const float radius = request.At(0);
    const float widest = std::max(radius, topRadius);
    std::vector<Vector2> corners{{0, bottom}, {radius, bottom}, {topRadius, top}};
    // A tip of radius 0 is on the axis already, so a closing corner would repeat it.
    if (topRadius > 0) {
        corners.emplace_back(0, top);
    }
    const float round = request.Round(std::min(widest, top - bottom) * 0.2f);
    return Turned(RoundedContour(corners, round, false), request.Sides(widest), request.Arc());
}

ShapeSurface Lathe(const ShapeRequest& request) {
    std::vector<Vector2> points = request.Points(2);
    std::vector<Vector2> section = points;
    section.insert(section.end(), {Vector2(0, points.back().y), Vector2(0, points.front().y)});
    // Closing the section along the axis gives it an area whose sign tells the direction, so
    // points may be listed from the bottom up or the top down.
    if (SignedArea(section) < 0) {
        std::ranges::reverse(points);
    }
    const float widest = std::ranges::max(points, {}, [](Vector2 point) { return point.x; }).x;
    const Contour profile = Flag(request.Part, "Smooth") ? SmoothContour(points, false)
                                                         : RoundedContour(points, request.Round(widest * 0.1f), false);
    return Turned(profile, request.Sides(widest), request.Arc());
}

/// Through points whose w is the radius there, with a rounded cap at each end.
ShapeSurface Swept(const std::vector<Vector4>& path, int sides) {
    struct Hoop {
        Vector4 Center;
        Quaternion Facing;
        float Latitude;
    };
    std::vector<Hoop> hoops;
    // Off the axes, so that a straight tube along x, y or z is not parallel to it. Each hoop then
    // takes over the up of the one before, which keeps the rings from twisting against each other.
    Vector3 up = Normalized(Vector3(0.13f, 0.95f, 0.29f));
    for (int i = 0; i <= LastOf(path); ++i) {
        const Vector3 along(path[std::min(i + 1, LastOf(path))] - path[std::max(i - 1, 0)]);
        const Quaternion facing = LookRotation(along, up);
        up = facing * Axis::UP;
        // The first point gets hoops at -90, -45 and 0 degrees, the last at 0, 45 and 90, and
        // those between just one: three points make 3 + 1 + 3 = 7 hoops.
        for (int latitude = i == 0 ? -90 : 0; latitude <= (i == LastOf(path) ? 90 : 0); latitude += 45) {
            hoops.push_back({path[i], facing, ToRadians(static_cast<float>(latitude))});
        }
    }
    ShapeSurface surface;
    AddGrid(surface, sides, LastOf(hoops), [&](int column, int row) {
        const Hoop& hoop = hoops[row];
        const float angle = ToRadians(FULL_TURN * column / sides);
        const Vector2 around = Vector2(std::cos(angle), std::sin(angle)) * std::cos(hoop.Latitude);
        const Vector3 normal = hoop.Facing * Vector3(around, std::sin(hoop.Latitude));
        return MeshVertex{Vector3(hoop.Center) + normal * std::max(hoop.Center.w, 0.0f), normal};
    });
    return surface;
}

ShapeSurface Tube(const ShapeRequest& request) {
    std::vector<Vector4> path;
    float widest = 0;
    for (std::size_t i = 0; i < std::max<std::size_t>(2, request.Value.Array().size()); ++i) {
        // Held in a variable because ShapeRequest keeps only a reference to it.
        const JsonReader entry = request.Value.Element(i);
        const ShapeRequest point{request.Part, entry, request.Scale};
        // A point without a radius takes the one before it: 0.1, none and 0.05 become 0.1, 0.1 and
        // 0.05. The first has none to take over.
        path.emplace_back(point.At(0), point.At(1), point.At(2), i == 0 ? point.At(3) : point.At(3, path.back().w));
        widest = std::max(widest, path.back().w);
    }
    return Swept(Flag(request.Part, "Smooth", true) ? Spline(path, false) : path, request.Sides(widest));
}

ShapeSurface Torus(const ShapeRequest& request) {
    const float radius = request.At(0);
    const float thickness = request.At(1);
    const int around = request.Sides(radius + thickness);
    const int across = std::clamp(request.Sides(thickness) - 2, 6, 12);
    // A closed ring is a circle spun about y; an open one is swept, so that its ends get caps.
    if (request.Arc() >= FULL_TURN) {
        return Turned(ArcContour({radius, 0}, thickness, -180, 180, across), around, FULL_TURN);
    }
    std::vector<Vector4> path;
    const int steps = std::max(3, static_cast<int>(around * request.Arc() / FULL_TURN));
    for (const ContourPoint& point : ArcContour({}, radius, -request.Arc() / 2, request.Arc() / 2, steps)) {
        path.emplace_back(point.Position.y, 0, point.Position.x, thickness);
    }
    return Swept(path, across);
}

void AddLid(ShapeSurface& surface, const Contour& contour, float inset, float z, float facing) {
    const auto first = static_cast<std::uint32_t>(surface.Vertices.size());
    std::vector<Vector2> polygon;
    for (const ContourPoint& point : contour) {
        // The inset outline may cross itself at sharp tips, so it is the true one that is cut into triangles.
        if (polygon.empty() || Length(polygon.back() - point.Position) > THINNEST) {
            // Polygon and vertices grow together, so an index into the polygon plus `first` is a
            // vertex index. Whatever skips a point must skip it in both.
            polygon.push_back(point.Position);
            surface.Vertices.push_back({Vector3(point.Position - point.Normal * inset, z), Vector3(0, 0, facing)});
        }
    }
    for (const std::uint32_t index : Triangulate(polygon)) {
        surface.Indices.push_back(first + index);
    }
}

ShapeSurface Extruded(const ShapeRequest& request, std::vector<Vector2> corners) {
    if (SignedArea(corners) < 0) {
        std::ranges::reverse(corners);
    }
    const float half = Number(request.Part, "Depth") / 2;
    const float round = request.Round(half * 0.8f);
    const Contour contour =
        Flag(request.Part, "Smooth") ? SmoothContour(corners, true) : RoundedContour(corners, round, true);
    const float bevel = std::min(round, half) * 0.6f;
    ShapeSurface surface;
    AddLid(surface, contour, bevel, half, 1);
    // With no depth the one lid is the whole shape; a back lid would lie in the same plane.
    if (half <= 0) {
        return surface;
    }
    AddLid(surface, contour, bevel, -half, -1);
    // Runs from back to front: x goes out from the contour and y along z. The ends match the lids
    // in place and normal, so the bevel shades as a rounded edge.
    const Contour edge{
        {{-bevel, -half}, {0, -1}}, {{0, bevel - half}, {1, 0}}, {{0, half - bevel}, {1, 0}}, {{-bevel, half}, {0, 1}}};
    AddGrid(surface, LastOf(contour) + 1, LastOf(edge), [&](int column, int row) {
        const ContourPoint& point = contour[column % contour.size()];
        return MeshVertex{Vector3(point.Position + point.Normal * edge[row].Position.x, edge[row].Position.y),
                          Vector3(point.Normal * edge[row].Normal.x, edge[row].Normal.y)};
    });
    return surface;
}

ShapeSurface Star(const ShapeRequest& request) {
    const int points = std::clamp(static_cast<int>(request.At(0)), 2, 64);
    std::vector<Vector2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = ToRadians(FULL_TURN * i / (2 * points));
        // Even corners take the second number and odd ones the third, starting at +y: [5, 1, 0.4]
        // makes ten corners 36 degrees apart. They run clockwise, which Extruded turns round.
        corners.push_back(Vector2(std::sin(angle), std::cos(angle)) * request.At(1 + i % 2));
    }
    return Extruded(request, corners);
}

/// Flat, in the x-y plane. An arc is centred on +y and runs clockwise.
ShapeSurface Disc(const ShapeRequest& request) {
    const Vector2 radii =
        request.Value.Value().IsNumber() ? Vector2(ToFloat(request.Value), 0) : ToVector2(request.Value);
    const int columns = std::max(3, static_cast<int>(request.Sides(radii.x) * std::abs(request.Arc()) / FULL_TURN));
    const auto colors = request.Part.FindMember("Color");
    // A list of n colours gets n - 1 bands, which gives each colour a ring of vertices.
    const int rows = colors && colors->Value().IsArray() ? std::max(1, LastOf(colors->Array())) : 1;
    const bool tapers = Flag(request.Part, "Taper");
    ShapeSurface surface;
    AddGrid(surface, columns, rows, [&](int column, int row) {
        const float along = static_cast<float>(column) / columns;
        const float angle = ToRadians(request.Arc() * (along - 0.5f));
        // Tapering closes the ring to its outer radius at both ends. Squaring the position puts
        // the widest place where along * along is 0.5, about 71 percent of the way round.
        const float inner = Lerp(radii.x, radii.y, tapers ? std::sin(ToRadians(180 * along * along)) : 1);
        const float radius = Lerp(inner, radii.x, static_cast<float>(row) / rows);
        return MeshVertex{Vector3(std::sin(angle), std::cos(angle), 0) * radius, Axis::FORWARD};
    });
    return surface;
}

struct ShapeKind {
    std::string_view Field;
    ShapeSurface (*Make)(const ShapeRequest&);
};

// The size must match the rows: a spare entry would have an empty field name and a null Make.
constexpr std::array<ShapeKind, 12> SHAPES{{
    {"Ball", [](const ShapeRequest& request) { return Ellipsoid(request, false); }},
    {"Dome", [](const ShapeRequest& request) { return Ellipsoid(request, true); }},
    {"Box", Box},
    {"Capsule", Capsule},
    {"Cylinder",
     [](const ShapeRequest& request) {
         return Frustum(request, -request.At(1) / 2, request.At(1) / 2, request.At(2, request.At(0)));
     }},
    {"Cone", [](const ShapeRequest& request) { return Frustum(request, 0, request.At(1), request.At(2, 0)); }},
    {"Torus", Torus},
    {"Lathe", Lathe},
    {"Tube", Tube},
    {"Extrude", [](const ShapeRequest& request) { return Extruded(request, request.Points(3)); }},
    {"Star", Star},
    {"Disc", Disc},
}};

} // namespace

std::span<const std::string_view> ShapeFields() {
    static const auto fields = [] {
        std::vector<std::string_view> names{"Round", "Sides", "Arc", "Smooth", "Depth", "Taper"};
        for (const ShapeKind& kind : SHAPES) {
            names.push_back(kind.Field);
        }
        return names;
    }();
    return fields;
}

ShapeSurface ReadShape(const JsonReader& part, float scale) {
    ShapeSurface surface;
    // Goes on after a match, so that a second shape field meets the check instead of being
    // ignored.
    for (const ShapeKind& kind : SHAPES) {
        if (const auto value = part.FindMember(kind.Field)) {
            part.Require(surface.Vertices.empty(), kind.Field, "a part has only one shape");
            surface = kind.Make({part, *value, scale});
        }
    }
    return surface;
}

} // namespace tussel::art
