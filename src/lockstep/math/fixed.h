#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>

namespace tussel {

namespace detail {
[[noreturn]] void ThrowDivisionByZero();
}

// Records lay a Fixed on any multiple of four bytes.
#pragma pack(push, 4)

/// The simulation's number: 64 bits, 16 of them fractional, with the same results on every machine.
///
/// Sums, differences and products wrap. A product rounds toward minus infinity, a quotient toward zero, and dividing
/// by zero throws std::domain_error. Whole numbers convert by themselves; a decimal is written `0.25_fx`.
class Fixed {
public:
    static constexpr int FRACTION_BITS = 16;
    static constexpr std::int64_t RAW_ONE = std::int64_t{1} << FRACTION_BITS;

    static const Fixed ZERO, HALF, ONE, EPSILON, MIN_VALUE, MAX_VALUE;
    static const Fixed PI, TWO_PI, PI_OVER_2, PI_OVER_4, DEG_TO_RAD, RAD_TO_DEG;

    constexpr Fixed() = default;
    template <std::integral Whole> constexpr Fixed(Whole whole) : m_raw(Wrap(Bits(whole) << FRACTION_BITS)) {}

    static constexpr Fixed FromRaw(std::int64_t raw) {
        Fixed value;
        value.m_raw = raw;
        return value;
    }
    /// For authored data and the view only. Truncates toward zero and saturates; not-a-number gives 0.
    static Fixed FromFloat(double value);

    constexpr std::int64_t Raw() const { return m_raw; }
    /// Rounds toward minus infinity.
    constexpr std::int32_t ToInt() const { return static_cast<std::int32_t>(ToInt64()); }
    constexpr std::int64_t ToInt64() const { return m_raw >> FRACTION_BITS; }
    constexpr double ToDouble() const { return static_cast<double>(m_raw) / RAW_ONE; }
    constexpr float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// The shortest decimal that truncates to this value: raw 655 is "0.01".
    std::string ToString() const;

    /// The two halves of the raw value, folded together.
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(m_raw ^ (m_raw >> 32)); }

    friend constexpr bool operator==(Fixed a, Fixed b) { return a.m_raw == b.m_raw; }
    friend constexpr std::strong_ordering operator<=>(Fixed a, Fixed b) { return a.Raw() <=> b.Raw(); }

    constexpr Fixed operator-() const { return FromRaw(Wrap(0 - Bits(m_raw))); }
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return FromRaw(Wrap(Bits(a.m_raw) + Bits(b.m_raw))); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return FromRaw(Wrap(Bits(a.m_raw) - Bits(b.m_raw))); }
    friend constexpr Fixed operator*(Fixed a, Fixed b) {
        return FromRaw(Wrap(Bits(a.m_raw) * Bits(b.m_raw)) >> FRACTION_BITS);
    }
    friend constexpr Fixed operator/(Fixed a, Fixed b) {
        return FromRaw(Divide(Wrap(Bits(a.m_raw) << FRACTION_BITS), b.m_raw));
    }
    /// Takes the sign of the dividend.
    friend constexpr Fixed operator%(Fixed a, Fixed b) {
        return FromRaw(Wrap(Bits(a.m_raw) - Bits(Divide(a.m_raw, b.m_raw)) * Bits(b.m_raw)));
    }

    // A whole number scales the raw value directly, which leaves 16 more bits of room.
    template <std::integral Whole> friend constexpr Fixed operator*(Fixed a, Whole b) {
        return FromRaw(Wrap(Bits(a.m_raw) * Bits(b)));
    }
    template <std::integral Whole> friend constexpr Fixed operator*(Whole a, Fixed b) { return b * a; }
    template <std::integral Whole> friend constexpr Fixed operator/(Fixed a, Whole b) {
        return FromRaw(Divide(a.m_raw, static_cast<std::int64_t>(b)));
    }

    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }
    constexpr Fixed& operator%=(Fixed other) { return *this = *this % other; }
    constexpr Fixed& operator*=(std::convertible_to<Fixed> auto other) { return *this = *this * other; }
    constexpr Fixed& operator/=(std::convertible_to<Fixed> auto other) { return *this = *this / other; }

private:
    static constexpr std::uint64_t Bits(std::integral auto value) { return static_cast<std::uint64_t>(value); }
    static constexpr std::int64_t Wrap(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }
    static constexpr std::int64_t Divide(std::int64_t dividend, std::int64_t divisor) {
        if (divisor == 0) {
            detail::ThrowDivisionByZero();
        }
        // The processor traps on the lowest value divided by -1.
        return divisor == -1 ? Wrap(0 - Bits(dividend)) : dividend / divisor;
    }

    std::int64_t m_raw = 0;
};

#pragma pack(pop)

static_assert(sizeof(Fixed) == 8 && alignof(Fixed) == 4);

inline constexpr Fixed Fixed::ZERO = 0;
inline constexpr Fixed Fixed::HALF = FromRaw(RAW_ONE / 2);
inline constexpr Fixed Fixed::ONE = 1;
inline constexpr Fixed Fixed::EPSILON = FromRaw(1);
inline constexpr Fixed Fixed::MIN_VALUE = FromRaw(INT64_MIN);
inline constexpr Fixed Fixed::MAX_VALUE = FromRaw(INT64_MAX);
inline constexpr Fixed Fixed::PI = FromRaw(205'887);
inline constexpr Fixed Fixed::TWO_PI = FromRaw(411'774);
inline constexpr Fixed Fixed::PI_OVER_2 = FromRaw(102'943);
inline constexpr Fixed Fixed::PI_OVER_4 = FromRaw(51'471);
inline constexpr Fixed Fixed::DEG_TO_RAD = FromRaw(1'143);
inline constexpr Fixed Fixed::RAD_TO_DEG = FromRaw(3'754'936);

/// A decimal, truncated as authored data is: 0.1_fx is raw 6553.
consteval Fixed operator""_fx(long double value) {
    return Fixed::FromRaw(static_cast<std::int64_t>(value * Fixed::RAW_ONE));
}

consteval Fixed operator""_fx(unsigned long long value) {
    return value;
}

} // namespace tussel
