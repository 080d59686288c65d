/*
 * Produces a repeatable stream of pseudo-random numbers by subtracting entries of a table from
 * each other. The constructor fills and mixes the table from fixed constants, so new instances all
 * start alike. Each Sample overwrites one entry, and both Range overloads scale one Sample, so
 * results depend on the order of calls.
 */
#include "sim/systems/trees/tree_runner.h"

#include <stdexcept>

namespace tussel {
namespace {

constexpr std::int32_t MODULUS = 2'147'483'647;
constexpr std::int32_t SEED_CONSTANT = 161'803'398;
constexpr int FILL_STRIDE = 21;
constexpr int WARM_UP_PASSES = 4;
constexpr int WARM_UP_LAG = 31;

// Subtracts modulo MODULUS. Subtracting first avoids overflow: 3 and 5 give -2, then 2147483645.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    return a < b ? a - b + MODULUS : a - b;
}

} // namespace

TreeRunner::SeededRandom::SeededRandom() {
    std::int32_t previous = SEED_CONSTANT;
    std::int32_t current = 1;
    m_table.back() = previous;
    for (int i = 1; i < TABLE_SIZE; ++i) {
        // The stride must share no factor with TABLE_SIZE, or the index would reach -1.
        m_table[FILL_STRIDE * i % TABLE_SIZE - 1] = current;
        previous = std::exchange(current, Difference(previous, current));
    }
    for (int pass = 0; pass < WARM_UP_PASSES; ++pass) {
        for (int i = 0; i < TABLE_SIZE; ++i) {
            m_table[i] = Difference(m_table[i], m_table[(i + WARM_UP_LAG) % TABLE_SIZE]);
        }
    }
}

double TreeRunner::SeededRandom::Sample() {
    const std::int32_t draw = Difference(m_table[m_next], m_table[(m_next + LAG) % TABLE_SIZE]);
    m_table[m_next] = draw;
    m_next = (m_next + 1) % TABLE_SIZE;
    return draw * (1.0 / MODULUS);
}

int TreeRunner::SeededRandom::Range(int min, int max) {
    if (min > max) {
        throw std::invalid_argument("The range's minimum is above its maximum.");
    }
    // The maximum is excluded: from 0 to 3, a sample of 0.5 gives 1. Equal bounds give the
    // minimum. Subtracting as double keeps a wide range from overflowing.
    return static_cast<int>(min + static_cast<std::int64_t>(Sample() * (static_cast<double>(max) - min)));
}

float TreeRunner::SeededRandom::Range(float min, float max) {
    return static_cast<float>(Sample() * static_cast<double>(max - min)) + min;
}

} // namespace tussel
