#pragma once

/// The geometry of circles and rotated boxes in world space: overlaps and line casts.

#include "lockstep/physics/shape.h"

#include <optional>

namespace tussel {

/// An upright rectangle, edges included.
struct Bounds2D {
    FixedVector2 Min;
    FixedVector2 Max;

    static constexpr Bounds2D Around(FixedVector2 centre, FixedVector2 reach) {
        return {centre - reach, centre + reach};
    }
    static constexpr Bounds2D Between(FixedVector2 a, FixedVector2 b) { return Bounds2D{a, a}.Joined({b, b}); }

    constexpr Bounds2D Joined(const Bounds2D& other) const {
        return {{FixedMath::Min(Min.X, other.Min.X), FixedMath::Min(Min.Y, other.Min.Y)},
                {FixedMath::Max(Max.X, other.Max.X), FixedMath::Max(Max.Y, other.Max.Y)}};
    }
    constexpr bool Touches(const Bounds2D& other) const {
        return Min.X <= other.Max.X && other.Min.X <= Max.X && Min.Y <= other.Max.Y && other.Min.Y <= Max.Y;
    }
};

/// Whether an authored place is near enough to the origin.
constexpr bool IsWithinWorld(FixedVector2 point) {
    return Bounds2D::Around({}, {ShapeConfig::MAX_SIZE, ShapeConfig::MAX_SIZE}).Touches({point, point});
}

struct PlacedShape {
    FixedVector2 Centre;
    /// A box's own X axis, of length 1.
    FixedVector2 Axis = FixedVector2::RIGHT;
    /// Zero for a circle.
    FixedVector2 HalfSize;
    /// Zero for a box.
    Fixed Radius;

    static PlacedShape Circle(FixedVector2 centre, Fixed radius) { return {.Centre = centre, .Radius = radius}; }
    static PlacedShape Box(FixedVector2 centre, FixedVector2 size, FixedVector2 axis) {
        return {.Centre = centre, .Axis = axis, .HalfSize = size * Fixed::HALF};
    }
    static PlacedShape At(const Pose2D& pose, const ShapeConfig& shape) {
        if (shape.IsCircle()) {
            return Circle(pose.Position, shape.CircleRadius);
        }
        return Box(pose.Position, shape.BoxSize, {FixedMath::Cos(pose.Rotation), FixedMath::Sin(pose.Rotation)});
    }

    bool IsCircle() const { return HalfSize == FixedVector2::ZERO; }
    /// From the centre to the nearest point of the outline.
    Fixed InnerRadius() const { return Radius + FixedMath::Min(HalfSize.X, HalfSize.Y); }
    /// How far the shape extends from its centre along a direction of length 1.
    Fixed Reach(FixedVector2 direction) const {
        const FixedVector2 local = ToLocal(direction);
        return Radius + FixedMath::Abs(local.X) * HalfSize.X + FixedMath::Abs(local.Y) * HalfSize.Y;
    }
    Bounds2D Bounds() const {
        if (IsCircle()) {
            return Bounds2D::Around(Centre, {Radius, Radius});
        }
        return Bounds2D::Around(Centre, {Reach(FixedVector2::RIGHT), Reach(FixedVector2::UP)});
    }

    /// Both turn an offset or a direction; neither shifts it.
    FixedVector2 ToLocal(FixedVector2 vector) const {
        return {FixedVector2::Dot(Axis, vector), FixedVector2::Cross(Axis, vector)};
    }
    FixedVector2 ToWorld(FixedVector2 vector) const { return vector.Rotated(Axis.Y, Axis.X); }
};

struct ShapeOverlap {
    /// The second shape's point nearest to the first.
    FixedVector2 Point;
    /// From the first shape to the second. Circles with one centre part along X.
    FixedVector2 Normal;
    Fixed Depth;
};

/// Shapes that only touch do not overlap.
std::optional<ShapeOverlap> FindOverlap(const PlacedShape& first, const PlacedShape& second);

struct LineEntry {
    FixedVector2 Point;
    /// Out of the shape.
    FixedVector2 Normal;
    /// 0 at the line's start, 1 at its end.
    Fixed Fraction;
};

/// Where a line enters a shape. A line that starts inside never does.
std::optional<LineEntry> FindEntry(FixedVector2 start, FixedVector2 end, const PlacedShape& shape);

} // namespace tussel
