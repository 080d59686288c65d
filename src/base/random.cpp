/*
 * Produces pseudo-random 64-bit values from one advancing state, and maps them to integer ranges.
 */
#include "base/random.h"

#include <random>

namespace tussel {

Random Random::Unpredictable() {
    std::random_device device;
    return Random(std::uint64_t{device()} << 32 | device());
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int low, int high) {
    // An empty or reversed range gives low without advancing the state.
    if (high <= low) {
        return low;
    }
    // Widened so the subtraction cannot overflow. For 3 and 7 the span is 4, giving 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % span));
}

} // namespace tussel
