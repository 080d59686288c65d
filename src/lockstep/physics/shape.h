#pragma once

/// Where a body stands, and the outline it has.

#include "lockstep/math/fixed_vector.h"

namespace tussel {

class JsonReader;

struct Pose2D {
    FixedVector2 Position;
    /// Radians, anticlockwise.
    Fixed Rotation;
};
TUSSEL_FIELDS(Pose2D, Position, Rotation)
static_assert(sizeof(Pose2D) == 24);

/// A circle, `{"CircleRadius": 0.5}`, or a box, `{"BoxSize": [4, 1]}`, about its centre. With neither it is empty.
struct ShapeConfig {
    /// No shape is larger, and no static collider lies further out, which keeps all geometry far from overflow.
    static constexpr Fixed MAX_SIZE = 1000;

    Fixed CircleRadius;
    /// The whole width and depth. Counts only while there is no radius.
    FixedVector2 BoxSize;

    static constexpr ShapeConfig Circle(Fixed radius) { return {radius, {}}; }
    static constexpr ShapeConfig Box(Fixed width, Fixed depth) { return {0, {width, depth}}; }

    constexpr bool IsCircle() const { return CircleRadius > 0; }
    constexpr bool IsEmpty() const { return !IsCircle() && (BoxSize.X <= 0 || BoxSize.Y <= 0); }

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(ShapeConfig, CircleRadius, BoxSize)

} // namespace tussel
