#pragma once

#include "lockstep/assets/asset_ref.h"
#include "lockstep/physics/placed_shape.h"

namespace tussel {

/// What a contact or a query tells of a static collider.
struct StaticColliderInfo {
    std::string Name;
    std::string Tag;
    /// The layer's name.
    std::string Layer;
    bool IsTrigger = false;
    AssetLink<SimAsset> Asset;
    /// Its index in the map, plus 1. The map fills this in.
    std::int32_t ColliderId = 0;
};
TUSSEL_FIELDS(StaticColliderInfo, Name, Tag, Layer, IsTrigger, Asset)

/// A part of a map that never moves.
///
///     { "Layer": "Wall", "Position": [0, 8], "RotationDegrees": 45, "Shape": { "BoxSize": [6, 1] }, "Height": 1.5 }
struct StaticCollider2D : StaticColliderInfo {
    ShapeConfig Shape;
    FixedVector2 Position;
    /// Anticlockwise.
    Fixed RotationDegrees;
    /// For the game to judge contacts by. Physics itself is flat.
    Fixed Height;

    PlacedShape Placed() const;
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(StaticCollider2D, StaticColliderInfo, Shape, Position, RotationDegrees, Height)

} // namespace tussel
