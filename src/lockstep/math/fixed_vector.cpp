/*
 * Works out lengths, directions, angles and rotations on raw Fixed values. Lengths, unit vectors
 * and angles first shift the components to a chosen width through Scaled, so that short vectors
 * keep their precision and long ones do not overflow when squared. The 2D length and unit vector
 * borrow the 3D ones by way of the ground plane. Rotating a vector keeps its sums in 128 bits and
 * rounds once, at the end.
 */
#include "lockstep/math/fixed_vector.h"

#include "lockstep/math/wide_integer.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tussel {
namespace {

/// Raw components scaled by a power of two to a chosen width, so that their squares are both precise and in range.
struct Scaled {
    std::array<std::int64_t, 3> Parts;

    Scaled(FixedVector3 vector, int leftShift) : Parts{vector.X.Raw(), vector.Y.Raw(), vector.Z.Raw()} {
        for (std::int64_t& part : Parts) {
            // A negative shift count is undefined, hence the two branches. Shifting right rounds
            // negative parts down, away from zero.
            part = leftShift >= 0 ? part << leftShift : part >> -leftShift;
        }
    }

    std::int64_t Length() const {
        Int128 sum = 0;
        for (const std::int64_t part : Parts) {
            sum += Int128{part} * part;
        }
        return static_cast<std::int64_t>(IntegerSqrt(static_cast<UInt128>(sum)));
    }
};

/// How many bits the largest component takes.
int Width(FixedVector3 vector) {
    // The OR has the same top bit as the largest magnitude: 5 | 2 is 7, three bits wide like 5.
    return static_cast<int>(
        std::bit_width(UnsignedAbs(vector.X.Raw()) | UnsignedAbs(vector.Y.Raw()) | UnsignedAbs(vector.Z.Raw())));
}

/// Keeps the direction, at a size where sums of products just fit 64 bits.
Scaled Direction(FixedVector3 vector) {
    constexpr int WIDTH = 30;
    // (3, 4, 0) is 196608 and 262144 raw, 19 bits wide, so it moves left by 11.
    return {vector, WIDTH - Width(vector)};
}

Fixed RoundedQuotient(Int128 dividend, Int128 divisor) {
    // Division truncates, so half the divisor is added with the dividend's sign to round to
    // nearest: -7 over 2 becomes -8 / 2 = -4. The divisor must be positive.
    const Int128 half = dividend < 0 ? -divisor / 2 : divisor / 2;
    return Fixed::FromRaw(static_cast<std::int64_t>((dividend + half) / divisor));
}

} // namespace

Fixed FixedVector2::Magnitude() const {
    return XOY().Magnitude();
}

FixedVector2 FixedVector2::Normalized() const {
    return XOY().Normalized().XZ();
}

Fixed FixedVector2::Angle(FixedVector2 a, FixedVector2 b) {
    const auto from = Direction({a.X, a.Y, 0}).Parts;
    const auto to = Direction({b.X, b.Y, 0}).Parts;
    // Both products carry the same scale, which cancels in the arctangent.
    const Fixed cross = Fixed::FromRaw(from[0] * to[1] - from[1] * to[0]);
    const Fixed dot = Fixed::FromRaw(from[0] * to[0] + from[1] * to[1]);
    return FixedMath::Atan2Degrees(FixedMath::Abs(cross), dot);
}

Fixed FixedVector3::Magnitude() const {
    constexpr int WIDEST_EXACT = 49;
    // Three squares of 49-bit values add up to less than 2^100, the limit of IntegerSqrt.
    const int excess = std::max(0, Width(*this) - WIDEST_EXACT);
    return Fixed::FromRaw(Scaled(*this, -excess).Length() << excess);
}

FixedVector3 FixedVector3::Normalized() const {
    if (*this == ZERO) {
        return ZERO;
    }
    const Scaled direction = Direction(*this);
    // Parts and length share one scale, so the division leaves plain fractions: 0.6 and 0.8 for
    // (3, 4).
    const Fixed length = Fixed::FromRaw(direction.Length());
    const auto [x, y, z] = direction.Parts;
    return FixedVector3(Fixed::FromRaw(x), Fixed::FromRaw(y), Fixed::FromRaw(z)) / length;
}

FixedQuaternion FixedQuaternion::AngleAxis(Fixed degrees, FixedVector3 axis) {
    // A zero axis leaves only W, which turns nothing.
    const FixedVector3 part = axis.Normalized() * FixedMath::SinDegrees(degrees / 2);
    return {part.X, part.Y, part.Z, FixedMath::CosDegrees(degrees / 2)};
}

FixedQuaternion FixedQuaternion::operator*(FixedQuaternion other) const {
    const FixedVector3 mine(X, Y, Z);
    const FixedVector3 theirs(other.X, other.Y, other.Z);
    const FixedVector3 part = theirs * W + mine * other.W + FixedVector3::Cross(mine, theirs);
    return {part.X, part.Y, part.Z, W * other.W - FixedVector3::Dot(mine, theirs)};
}

FixedVector3 FixedQuaternion::operator*(FixedVector3 vector) const {
    const Int128 x = X.Raw();
    const Int128 y = Y.Raw();
    const Int128 z = Z.Raw();
    const Int128 w = W.Raw();
    const Int128 norm = x * x + y * y + z * z + w * w;
    if (norm == 0) {
        return vector;
    }
    // Dividing by the norm cancels the rounding of the components, so quarter turns are exact.
    const auto row = [&](Int128 a, Int128 b, Int128 c) {
        return RoundedQuotient(a * vector.X.Raw() + b * vector.Y.Raw() + c * vector.Z.Raw(), norm);
    };
    // The rotation matrix times the norm. With X and Z zero and Y equal to W, norm is 2 * y * y,
    // so the first row yields exactly the vector's Z.
    return {row(norm - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)),
            row(2 * (x * y + w * z), norm - 2 * (x * x + z * z), 2 * (y * z - w * x)),
            row(2 * (x * z - w * y), 2 * (y * z + w * x), norm - 2 * (x * x + y * y))};
}

} // namespace tussel
