/*
 * Converts Fixed from doubles and into decimal text, and holds the throw behind its division.
 */
#include "lockstep/math/fixed.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace tussel {

void detail::ThrowDivisionByZero() {
    throw std::domain_error("Fixed: division by zero");
}

Fixed Fixed::FromFloat(double value) {
    const double raw = value * RAW_ONE;
    // Not-a-number would pass the range check below and reach the cast, which is undefined for it.
    if (std::isnan(raw)) {
        return ZERO;
    }
    if (std::abs(raw) >= 0x1p63) {
        return raw < 0 ? MIN_VALUE : MAX_VALUE;
    }
    return FromRaw(static_cast<std::int64_t>(raw));
}

std::string Fixed::ToString() const {
    const char* sign = m_raw < 0 ? "-" : "";
    // Negated as unsigned, since the lowest value has no positive counterpart in 64 signed bits.
    const std::uint64_t size = m_raw < 0 ? 0 - Bits(m_raw) : Bits(m_raw);
    const std::uint64_t whole = size / RAW_ONE;
    const std::uint64_t fraction = size % RAW_ONE;
    if (fraction == 0) {
        return fmt::format("{}{}", sign, whole);
    }
    // Five digits are finer than one raw step, so the search ends there at the latest.
    std::uint64_t scale = 10;
    for (int digits = 1;; ++digits, scale *= 10) {
        // Rounded up, so that truncating can give the fraction back. For raw 1, four digits give
        // 1, which reads back as 6; five give 2, which reads back as 1, hence "0.00002".
        const std::uint64_t decimals = (fraction * scale + RAW_ONE - 1) / RAW_ONE;
        if (decimals * RAW_ONE / scale == fraction) {
            return fmt::format("{}{}.{:0{}}", sign, whole, decimals, digits);
        }
    }
}

} // namespace tussel
