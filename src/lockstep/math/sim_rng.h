#pragma once

#include "base/fields.h"
#include "lockstep/math/fixed.h"

namespace tussel {

/// The random source of a frame. All its state is these four bytes, and any seed is as good as another.
struct SimRng {
    std::uint32_t State = 0;

    constexpr SimRng() = default;
    constexpr explicit SimRng(std::int32_t seed) : State(static_cast<std::uint32_t>(seed)) {}

    /// A counter with an odd step, scrambled: it goes through every 32-bit value before it repeats.
    constexpr std::uint32_t NextBits() {
        State += 0x9E37'79B9;
        std::uint32_t bits = State;
        bits = (bits ^ (bits >> 16)) * 0x21F0'AAAD;
        bits = (bits ^ (bits >> 15)) * 0x735A'2D97;
        return bits ^ (bits >> 15);
    }
    /// In [0, 1).
    constexpr Fixed Next() { return Fixed::FromRaw(NextBits() >> (32 - Fixed::FRACTION_BITS)); }
    /// In [low, high).
    constexpr Fixed Next(Fixed low, Fixed high) { return low + (high - low) * Next(); }
    /// In [low, high); `low` when the range is empty.
    constexpr std::int32_t NextInt(std::int32_t low, std::int32_t high) {
        const auto span = static_cast<std::uint64_t>(high > low ? std::int64_t{high} - low : 0);
        return static_cast<std::int32_t>(low + static_cast<std::int64_t>(NextBits() * span >> 32));
    }

    constexpr bool operator==(const SimRng&) const = default;
};
TUSSEL_FIELDS(SimRng, State)

static_assert(sizeof(SimRng) == 4);

} // namespace tussel
