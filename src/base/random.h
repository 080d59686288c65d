#pragma once

#include <cstdint>

namespace tussel {

/// A small seedable random source that gives the same numbers on every machine. Not for secrets, and not for the
/// state of a match, which has its own.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    /// Differs from run to run.
    static Random Unpredictable();

    std::uint64_t NextBits();
    /// In [0, 1).
    float Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }
    /// In [low, high); `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list that is not empty.
    template <class List> decltype(auto) Pick(List& list) { return list[Range(0, static_cast<int>(list.size()))]; }

private:
    std::uint64_t m_state;
};

} // namespace tussel
