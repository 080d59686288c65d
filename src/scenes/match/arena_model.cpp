/*
 * Builds an arena's model as JSON from the static colliders of its map and adds it to the art
 * catalogue under a name made of the map's guid and the theme. Rim colliders are reduced to centre
 * lines, and the crossings of neighbouring lines give the corners that the rim pieces run between.
 * The floor starts from the same crossings with the bays left out, moved in to the rims' inner
 * faces. Map points are two-dimensional, and the map's y becomes the model's z throughout.
 */
#include "scenes/match/arena_model.h"

#include "engine/render/art/art_catalog.h"
#include "lockstep/navigation/sim_map.h"

#include <glm/common.hpp>

namespace tussel {
namespace {

constexpr float RIM_THICKNESS = 1;
constexpr float RIM_PIECE_LENGTH = 2;
constexpr float CRATE_SIZE = 1.2f;
/// The band of shade along the foot of the rim.
constexpr float SHADE_WIDTH = 0.3f;

// A line without ends: a point on it and its direction, of length 1.
struct Line {
    Vector2 Point;
    Vector2 Direction;
};

Vector2 ToVector(FixedVector2 point) {
    return {point.X.ToFloat(), point.Y.ToFloat()};
}

Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

Line CenterLineOf(const StaticCollider2D& rim) {
    const float angle = ToRadians(rim.RotationDegrees.ToFloat());
    const Vector2 width(std::cos(angle), std::sin(angle));
    // A rim's thin side measures exactly RIM_THICKNESS, which tells which way it runs: a box of 20
    // by 1 lies along its width, one of 1 by 20 along its height.
    const bool liesAlongWidth = rim.Shape.BoxSize.Y.ToFloat() == RIM_THICKNESS;
    return {ToVector(rim.Position), liesAlongWidth ? width : LeftOf(width)};
}

/// Where the centre lines of neighbouring rims meet. Maps list their rims in order.
std::vector<Vector2> RimCorners(const SimMap& map, bool withBays) {
    std::vector<Line> lines;
    for (const StaticCollider2D& collider : map.StaticColliders) {
        // With the bays left out, the rims on either side of a bay become neighbours in the list,
        // and their lines are crossed with each other instead.
        if (collider.Name.starts_with("Rim") && (withBays || collider.Name.find("Bay") == std::string::npos)) {
            lines.push_back(CenterLineOf(collider));
        }
    }
    std::vector<Vector2> corners;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const Line& next = lines[(i + 1) % lines.size()];
        const Vector2 across = LeftOf(next.Direction);
        // The slope is the sine of the angle between the lines. Neighbours that are almost
        // parallel, such as two rims in one straight row, give no corner, which also keeps the
        // division below away from zero.
        if (const float slope = Dot(line.Direction, across); std::abs(slope) > 0.01f) {
            // Walks along the line until it touches the next one. From (0, -5) heading (1, 0)
            // towards a line through (10, 0) heading (0, 1), the dot product is -10 and the slope
            // -1, so the corner is (10, -5).
            corners.push_back(line.Point + line.Direction * Dot(next.Point - line.Point, across) / slope);
        }
    }
    return corners;
}

/// Moves every side of an anticlockwise polygon inward.
std::vector<Vector2> Inset(const std::vector<Vector2>& polygon, float distance) {
    std::vector<Vector2> inset;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The size is added before 1 is taken away, as the unsigned index would otherwise wrap
        // round at the first corner. Neighbouring corners must differ, since a side of no length
        // has no direction.
        const Vector2 before = LeftOf(Normalized(polygon[i] - polygon[(i + polygon.size() - 1) % polygon.size()]));
        const Vector2 after = LeftOf(Normalized(polygon[(i + 1) % polygon.size()] - polygon[i]));
        // The divisor lengthens the step at sharp corners, so that both sides move by the full
        // distance. At a right angle the dot product is 0, and an inset of 0.5 moves the corner by
        // 0.5 along both normals.
        inset.push_back(polygon[i] + (before + after) * distance / (1 + Dot(before, after)));
    }
    return inset;
}

Json Sheet(const std::vector<Vector2>& corners, float height, const std::string& material) {
    Json::Array points;
    for (const Vector2& corner : corners) {
        // The outline is drawn upright and then laid flat by the turn of -90 degrees, which sends
        // y to -z. Negating y first makes the map's (3, 4) end up at x 3, z 4, where Piece would
        // put it.
        points.push_back(Json::Array{corner.x, -corner.y});
    }
    Json part;
    part["Extrude"] = points;
    part["Turn"] = Json::Array{-90, 0, 0};
    part["At"] = Json::Array{0, height, 0};
    part["Material"] = material;
    return part;
}

/// `heading` is in degrees, anticlockwise as on the map.
Json Piece(const std::string& model, Vector2 place, float heading = 0, Vector2 scale = Vector2(1)) {
    Json part;
    part["Model"] = model;
    part["At"] = Json::Array{place.x, 0, place.y};
    // A positive turn about the vertical axis swings x towards -z, while on the map x swings
    // towards y, the model's z; hence the minus.
    part["Turn"] = Json::Array{0, -heading, 0};
    part["Scale"] = Json::Array{scale.x, 1, scale.y};
    return part;
}

void AddFloor(Json::Array& parts, const SimMap& map, const std::string& theme) {
    const std::vector<Vector2> outer = FloorOutline(map);
    const std::vector<Vector2> inner = Inset(outer, SHADE_WIDTH);
    parts.push_back(Sheet(outer, 0, theme + "_floor"));
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        // One strip for each side. Neighbouring strips share their slanted ends, so they meet
        // without overlapping, and the small height keeps them from flickering against the floor.
        parts.push_back(Sheet({outer[i], outer[next], inner[next], inner[i]}, 0.01f, "rim_shade"));
    }
}

/// Each piece faces the floor.
void AddRim(Json::Array& parts, const SimMap& map, const std::string& theme) {
    const std::vector<Vector2> corners = RimCorners(map, true);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 side = corners[(i + 1) % corners.size()] - corners[i];
        // Fits a whole number of pieces to the side and stretches them to close the gap. A side of
        // 7 gets 4 pieces of 1.75, stretched by 0.875; a very short side still gets one.
        const float count = std::max(1.0f, std::round(Length(side) / RIM_PIECE_LENGTH));
        const Vector2 stretch(Length(side) / count / RIM_PIECE_LENGTH, 1);
        const float heading = ToDegrees(std::atan2(side.y, side.x));
        for (float piece = 0.5f; piece < count; ++piece) {
            parts.push_back(Piece(theme + "_rim", corners[i] + side * piece / count, heading, stretch));
        }
        parts.push_back(Piece(theme + "_corner", corners[i]));
    }
}

Json CrateStack(const StaticCollider2D& collider, const std::string& theme) {
    const Vector2 size = ToVector(collider.Shape.BoxSize);
    // Works as for the rim, along both axes: a box of 4 by 1.2 becomes 3 crates by 1, each 1.33
    // long and so scaled by 1.11.
    const Vector2 count = glm::max(glm::round(size / CRATE_SIZE), 1.0f);
    const Vector2 step = size / count;
    Json::Array crates;
    for (float x = 0.5f; x < count.x; ++x) {
        for (float y = 0.5f; y < count.y; ++y) {
            crates.push_back(Piece(theme + "_crate", Vector2(x, y) * step - size * 0.5f, 0, step / CRATE_SIZE));
        }
    }
    // The crates are laid out unturned around the box's centre, and the stack then places and
    // turns them together. Piece is used just for its place and turn, so its model is taken out
    // again.
    Json stack = Piece({}, ToVector(collider.Position), collider.RotationDegrees.ToFloat());
    stack.Erase("Model");
    stack["Parts"] = crates;
    return stack;
}

void AddObstacles(Json::Array& parts, const SimMap& map, const std::string& theme) {
    for (const StaticCollider2D& collider : map.StaticColliders) {
        // Rims have their pieces from AddRim already, and triggers get no model.
        if (collider.IsTrigger || collider.Name.starts_with("Rim")) {
            continue;
        }
        if (collider.Shape.IsCircle()) {
            const std::string model = theme + (collider.Name.starts_with("Post") ? "_post" : "_pillar");
            parts.push_back(
                Piece(model, ToVector(collider.Position), 0, Vector2(collider.Shape.CircleRadius.ToFloat())));
        } else {
            parts.push_back(CrateStack(collider, theme));
        }
    }
}

} // namespace

std::vector<Vector2> FloorOutline(const SimMap& map) {
    // The corners lie on the rims' centre lines, half a thickness outside their inner faces.
    return Inset(RimCorners(map, false), RIM_THICKNESS / 2);
}

std::string ArenaModel(const SimMap& map, const std::string& theme) {
    std::string name = map.Guid + " in " + theme;
    if (!ArtCatalog::Has(ArtKind::Models, name)) {
        Json::Array parts{Piece(theme + "_scenery", {})};
        AddFloor(parts, map, theme);
        AddRim(parts, map, theme);
        AddObstacles(parts, map, theme);
        Json file;
        file[name]["Parts"] = parts;
        ArtCatalog::Add(ArtKind::Models, "the map", file.Dump());
    }
    return name;
}

} // namespace tussel
