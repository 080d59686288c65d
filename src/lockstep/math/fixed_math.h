#pragma once

#include "lockstep/math/fixed.h"

/// Functions of Fixed, with the same results on every machine: their tables are worked out in whole numbers.
/// Error bounds are in raw steps of 1/65536, against the true value at the given argument.
namespace tussel::FixedMath {

constexpr Fixed Abs(Fixed value) {
    return value < 0 ? -value : value;
}

constexpr Fixed Floor(Fixed value) {
    return value.ToInt64();
}

/// A half goes up.
constexpr Fixed Round(Fixed value) {
    return Floor(value + Fixed::HALF);
}

constexpr Fixed Min(Fixed a, Fixed b) {
    return b < a ? b : a;
}

constexpr Fixed Max(Fixed a, Fixed b) {
    return b > a ? b : a;
}

constexpr Fixed Clamp(Fixed value, Fixed low, Fixed high) {
    return value < low ? low : Min(value, high);
}

constexpr Fixed Clamp01(Fixed value) {
    return Clamp(value, 0, 1);
}

constexpr Fixed LerpUnclamped(Fixed from, Fixed to, Fixed t) {
    return from + (to - from) * t;
}

/// `t` is held to [0, 1].
constexpr Fixed Lerp(Fixed from, Fixed to, Fixed t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Rounded down, so less than 1 step off, for any value up to the largest. Throws std::domain_error below zero.
Fixed Sqrt(Fixed value);

/// Of any angle in radians, less than 1 step off. Exactly 0, 1 or -1 at 0, PI_OVER_2, PI and TWO_PI, of either sign.
Fixed Sin(Fixed radians);
Fixed Cos(Fixed radians);

/// As Sin and Cos, without the error of DEG_TO_RAD. Exact at every multiple of 90.
Fixed SinDegrees(Fixed degrees);
Fixed CosDegrees(Fixed degrees);

/// The angle of (x, y), above -PI and up to PI; 0 for (0, 0). Less than 1.1 steps off, and 1.5 next to -PI.
Fixed Atan2(Fixed y, Fixed x);
/// The same in degrees, less than 2 steps off. Exact along the axes.
Fixed Atan2Degrees(Fixed y, Fixed x);

} // namespace tussel::FixedMath
