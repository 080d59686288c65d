#pragma once

/// Vectors and rotations of Fixed. All are plain data, and zero by default.

#include "base/fields.h"
#include "lockstep/math/fixed_math.h"

namespace tussel {

struct FixedVector3;

struct FixedVector2 {
    Fixed X;
    Fixed Y;

    static const FixedVector2 ZERO, ONE, UP, DOWN, LEFT, RIGHT;

    constexpr FixedVector2() = default;
    constexpr FixedVector2(Fixed x, Fixed y) : X(x), Y(y) {}

    constexpr Fixed SqrMagnitude() const { return Dot(*this, *this); }
    /// Rounded down from the exact length, however short the vector, while no component is beyond 2^33 (2^49 raw
    /// steps); further out, within one part in 2^46.
    Fixed Magnitude() const;
    /// Zero for the zero vector. Each component is less than 1.001 raw steps off, at any size.
    FixedVector2 Normalized() const;
    /// Anticlockwise for a positive angle.
    FixedVector2 Rotated(Fixed radians) const { return Rotated(FixedMath::Sin(radians), FixedMath::Cos(radians)); }
    constexpr FixedVector2 Rotated(Fixed sin, Fixed cos) const { return {X * cos - Y * sin, X * sin + Y * cos}; }
    /// A quarter turn anticlockwise.
    constexpr FixedVector2 Perpendicular() const { return {-Y, X}; }
    /// On the ground plane of a world whose Y is up.
    constexpr FixedVector3 XOY() const;

    static constexpr Fixed Dot(FixedVector2 a, FixedVector2 b) { return a.X * b.X + a.Y * b.Y; }
    /// Positive when `b` points to the left of `a`.
    static constexpr Fixed Cross(FixedVector2 a, FixedVector2 b) { return a.X * b.Y - a.Y * b.X; }
    static Fixed Distance(FixedVector2 a, FixedVector2 b) { return (a - b).Magnitude(); }
    static constexpr Fixed DistanceSquared(FixedVector2 a, FixedVector2 b) { return (a - b).SqrMagnitude(); }
    /// Unsigned, in degrees: exactly 90 for a right angle, and 0 when either vector is zero.
    static Fixed Angle(FixedVector2 a, FixedVector2 b);
    /// `t` is held to [0, 1].
    static constexpr FixedVector2 Lerp(FixedVector2 from, FixedVector2 to, Fixed t) {
        return from + (to - from) * FixedMath::Clamp01(t);
    }
    static FixedVector2 ClampMagnitude(FixedVector2 vector, Fixed limit) {
        return vector.Magnitude() > limit ? vector.Normalized() * limit : vector;
    }

    constexpr bool operator==(const FixedVector2&) const = default;
    constexpr FixedVector2 operator-() const { return {-X, -Y}; }
    constexpr FixedVector2 operator+(FixedVector2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr FixedVector2 operator-(FixedVector2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr FixedVector2 operator*(Fixed scale) const { return {X * scale, Y * scale}; }
    constexpr FixedVector2 operator/(Fixed divisor) const { return {X / divisor, Y / divisor}; }
    friend constexpr FixedVector2 operator*(Fixed scale, FixedVector2 vector) { return vector * scale; }
    constexpr FixedVector2& operator+=(FixedVector2 other) { return *this = *this + other; }
    constexpr FixedVector2& operator-=(FixedVector2 other) { return *this = *this - other; }
    constexpr FixedVector2& operator*=(Fixed scale) { return *this = *this * scale; }
    constexpr FixedVector2& operator/=(Fixed divisor) { return *this = *this / divisor; }
};

struct FixedVector3 {
    Fixed X;
    Fixed Y;
    Fixed Z;

    static const FixedVector3 ZERO, ONE, UP, RIGHT, FORWARD;

    constexpr FixedVector3() = default;
    constexpr FixedVector3(Fixed x, Fixed y, Fixed z) : X(x), Y(y), Z(z) {}

    constexpr Fixed SqrMagnitude() const { return Dot(*this, *this); }
    /// As FixedVector2's.
    Fixed Magnitude() const;
    /// As FixedVector2's.
    FixedVector3 Normalized() const;
    constexpr FixedVector2 XY() const { return {X, Y}; }
    constexpr FixedVector2 XZ() const { return {X, Z}; }

    static constexpr Fixed Dot(FixedVector3 a, FixedVector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    static constexpr FixedVector3 Cross(FixedVector3 a, FixedVector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static Fixed Distance(FixedVector3 a, FixedVector3 b) { return (a - b).Magnitude(); }
    static constexpr Fixed DistanceSquared(FixedVector3 a, FixedVector3 b) { return (a - b).SqrMagnitude(); }
    /// `t` is held to [0, 1].
    static constexpr FixedVector3 Lerp(FixedVector3 from, FixedVector3 to, Fixed t) {
        return from + (to - from) * FixedMath::Clamp01(t);
    }

    constexpr bool operator==(const FixedVector3&) const = default;
    constexpr FixedVector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr FixedVector3 operator+(FixedVector3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr FixedVector3 operator-(FixedVector3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr FixedVector3 operator*(Fixed scale) const { return {X * scale, Y * scale, Z * scale}; }
    constexpr FixedVector3 operator/(Fixed divisor) const { return {X / divisor, Y / divisor, Z / divisor}; }
    friend constexpr FixedVector3 operator*(Fixed scale, FixedVector3 vector) { return vector * scale; }
    constexpr FixedVector3& operator+=(FixedVector3 other) { return *this = *this + other; }
    constexpr FixedVector3& operator-=(FixedVector3 other) { return *this = *this - other; }
    constexpr FixedVector3& operator*=(Fixed scale) { return *this = *this * scale; }
    constexpr FixedVector3& operator/=(Fixed divisor) { return *this = *this / divisor; }
};

/// A rotation in space. The all-zero value, like IDENTITY, leaves a vector as it is.
struct FixedQuaternion {
    Fixed X;
    Fixed Y;
    Fixed Z;
    Fixed W;

    static const FixedQuaternion IDENTITY;

    /// (0, 0, -1) by 90 about (0, 1, 0) gives (-1, 0, 0).
    static FixedQuaternion AngleAxis(Fixed degrees, FixedVector3 axis);

    constexpr bool operator==(const FixedQuaternion&) const = default;
    /// The rotation that applies `other` first.
    FixedQuaternion operator*(FixedQuaternion other) const;
    FixedVector3 operator*(FixedVector3 vector) const;
};

TUSSEL_FIELDS(FixedVector2, X, Y)
TUSSEL_FIELDS(FixedVector3, X, Y, Z)
TUSSEL_FIELDS(FixedQuaternion, X, Y, Z, W)

static_assert(sizeof(FixedVector2) == 16 && sizeof(FixedVector3) == 24 && sizeof(FixedQuaternion) == 32);

constexpr FixedVector3 FixedVector2::XOY() const {
    return {X, 0, Y};
}

inline constexpr FixedVector2 FixedVector2::ZERO{0, 0};
inline constexpr FixedVector2 FixedVector2::ONE{1, 1};
inline constexpr FixedVector2 FixedVector2::UP{0, 1};
inline constexpr FixedVector2 FixedVector2::DOWN{0, -1};
inline constexpr FixedVector2 FixedVector2::LEFT{-1, 0};
inline constexpr FixedVector2 FixedVector2::RIGHT{1, 0};

inline constexpr FixedVector3 FixedVector3::ZERO{0, 0, 0};
inline constexpr FixedVector3 FixedVector3::ONE{1, 1, 1};
inline constexpr FixedVector3 FixedVector3::UP{0, 1, 0};
inline constexpr FixedVector3 FixedVector3::RIGHT{1, 0, 0};
inline constexpr FixedVector3 FixedVector3::FORWARD{0, 0, 1};

inline constexpr FixedQuaternion FixedQuaternion::IDENTITY{0, 0, 0, 1};

} // namespace tussel
