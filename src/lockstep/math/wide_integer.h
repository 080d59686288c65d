#pragma once

/// Whole-number tools for working on raw Fixed values without losing bits on the way.

#include <cmath>
#include <cstdint>

namespace tussel {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

constexpr std::uint64_t UnsignedAbs(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

/// The square root, rounded down, of a value below 2^100.
inline std::uint64_t IntegerSqrt(UInt128 value) {
    // Floating point only says where to start looking: the two loops alone decide the result.
    const double estimate =
        value >> 63 == 0 ? static_cast<double>(static_cast<std::int64_t>(value)) : static_cast<double>(value);
    auto root = static_cast<std::uint64_t>(static_cast<std::int64_t>(std::sqrt(estimate)));
    while (UInt128{root} * root > value) {
        --root;
    }
    while (UInt128{root + 1} * (root + 1) <= value) {
        ++root;
    }
    return root;
}

} // namespace tussel
