#include "lockstep/math/fixed_math.h"

#include "lockstep/math/wide_integer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tussel::FixedMath {
namespace {

// Tables and the steps between them are "fine" numbers, with 30 fractional bits.
constexpr int FINE_BITS = 30;
constexpr std::int64_t FINE_ONE = std::int64_t{1} << FINE_BITS;
constexpr std::int64_t FINE_PI = 3'373'259'426;
constexpr std::int64_t FINE_PI_OVER_2 = FINE_PI / 2;
constexpr std::int64_t FINE_PER_RAW = FINE_ONE / Fixed::RAW_ONE;

/// An angle as a fraction of a full turn: it wraps as the integer does, and a quarter turn is FINE_ONE.
using Turn = std::uint32_t;
constexpr Turn QUARTER_TURN = FINE_ONE;
/// 2^112 / 2π: a raw angle times this, modulo 2^128, is the fraction of a turn that it ends on.
constexpr UInt128 TURNS_PER_RAW_RADIAN = (UInt128{0x28BE'60DB'9391} << 64) | 0x054A'7F09'D5F4'7D4D;

constexpr int TABLE_STEPS = 1024;
constexpr std::int64_t TABLE_STEP = FINE_ONE / TABLE_STEPS;

/// A function from 0 to 1, at even steps.
using Table = std::array<std::int32_t, TABLE_STEPS + 1>;

constexpr Table Tabulate(std::int64_t (*function)(std::int64_t)) {
    Table table{};
    for (int step = 0; step <= TABLE_STEPS; ++step) {
        table[step] = static_cast<std::int32_t>(function(step * TABLE_STEP));
    }
    return table;
}

std::int64_t Interpolate(const Table& table, std::int64_t argument) {
    const std::int64_t step = std::min<std::int64_t>(argument / TABLE_STEP, TABLE_STEPS - 1);
    return table[step] + (table[step + 1] - table[step]) * (argument - step * TABLE_STEP) / TABLE_STEP;
}

constexpr std::int64_t SineSeries(std::int64_t quarterTurns) {
    const std::int64_t x = quarterTurns * FINE_PI_OVER_2 / FINE_ONE;
    std::int64_t sum = 0;
    for (std::int64_t term = x, n = 1; term != 0; n += 2) {
        sum += term;
        term = -(term * x / FINE_ONE) * x / FINE_ONE / ((n + 1) * (n + 2));
    }
    return sum;
}

/// Euler's series, whose terms at least halve for any slope up to 1.
constexpr std::int64_t ArcTangentSeries(std::int64_t slope) {
    const std::int64_t square = slope * slope / FINE_ONE;
    std::int64_t sum = 0;
    for (std::int64_t term = slope * FINE_ONE / (FINE_ONE + square), n = 2; term != 0; n += 2) {
        sum += term;
        term = term * square / (FINE_ONE + square) * n / (n + 1);
    }
    return sum;
}

constexpr Table SINES = Tabulate(SineSeries);
constexpr Table ARC_TANGENTS = Tabulate(ArcTangentSeries);

Turn TurnOfRadians(Fixed radians) {
    return static_cast<Turn>(static_cast<UInt128>(radians.Raw()) * TURNS_PER_RAW_RADIAN >> 96);
}

Turn TurnOfDegrees(Fixed degrees) {
    return static_cast<Turn>((degrees % 360).Raw() * Fixed::RAW_ONE / 360);
}

Fixed Sine(Turn turn) {
    const Turn quadrant = turn / QUARTER_TURN;
    const Turn within = turn % QUARTER_TURN;
    const std::int64_t fine = Interpolate(SINES, quadrant % 2 == 0 ? within : QUARTER_TURN - within);
    // The constants for π fall short by up to 0.84 of a step. Rounding up only the last eighth of a step lands
    // them on exactly 0 and 1.
    const Fixed size = Fixed::FromRaw((fine + FINE_PER_RAW / 8) / FINE_PER_RAW);
    return quadrant < 2 ? size : -size;
}

std::int64_t FineAngle(Fixed y, Fixed x) {
    const std::uint64_t across = UnsignedAbs(x.Raw());
    const std::uint64_t up = UnsignedAbs(y.Raw());
    if (across == 0 && up == 0) {
        return 0;
    }
    const auto slope = static_cast<std::int64_t>((UInt128{std::min(across, up)} << FINE_BITS) / std::max(across, up));
    const std::int64_t inOctant = Interpolate(ARC_TANGENTS, slope);
    const std::int64_t inQuadrant = up > across ? FINE_PI_OVER_2 - inOctant : inOctant;
    const std::int64_t inHalf = x < 0 ? FINE_PI - inQuadrant : inQuadrant;
    return y < 0 ? -inHalf : inHalf;
}

} // namespace

Fixed Sqrt(Fixed value) {
    if (value < 0) {
        throw std::domain_error("Fixed: square root of a negative number");
    }
    return Fixed::FromRaw(
        static_cast<std::int64_t>(IntegerSqrt(static_cast<UInt128>(value.Raw()) << Fixed::FRACTION_BITS)));
}

Fixed Sin(Fixed radians) {
    return Sine(TurnOfRadians(radians));
}

Fixed Cos(Fixed radians) {
    return Sine(TurnOfRadians(radians) + QUARTER_TURN);
}

Fixed SinDegrees(Fixed degrees) {
    return Sine(TurnOfDegrees(degrees));
}

Fixed CosDegrees(Fixed degrees) {
    return Sine(TurnOfDegrees(degrees) + QUARTER_TURN);
}

Fixed Atan2(Fixed y, Fixed x) {
    return Max(Fixed::FromRaw(FineAngle(y, x) / FINE_PER_RAW), -Fixed::PI + Fixed::EPSILON);
}

Fixed Atan2Degrees(Fixed y, Fixed x) {
    const Fixed degrees = Fixed::FromRaw(FineAngle(y, x) * Fixed(180).Raw() / FINE_PI);
    return Max(degrees, Fixed(-180) + Fixed::EPSILON);
}

} // namespace tussel::FixedMath
