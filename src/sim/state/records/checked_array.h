#pragma once

#include <array>
#include <span>

namespace tussel {

namespace detail {
[[noreturn]] void ThrowIndexOutOfRange(int index, int size);
}

/// The fixed array of a record. An index outside it throws std::out_of_range, so no neighbouring field is ever touched.
template <class T, int N> struct CheckedArray {
    static constexpr int SIZE = N;

    std::array<T, N> Elements{};

    static constexpr bool Contains(int index) { return index >= 0 && index < N; }

    constexpr T& operator[](int index) { return Elements[Checked(index)]; }
    constexpr const T& operator[](int index) const { return Elements[Checked(index)]; }

    /// The used part of an array whose count is kept beside it.
    constexpr std::span<T> First(int count) { return {begin(), CheckedCount(count)}; }
    constexpr std::span<const T> First(int count) const { return {begin(), CheckedCount(count)}; }

    constexpr T* begin() { return Elements.data(); }
    constexpr T* end() { return begin() + N; }
    constexpr const T* begin() const { return Elements.data(); }
    constexpr const T* end() const { return begin() + N; }

private:
    static constexpr int Checked(int index) {
        if (!Contains(index)) {
            detail::ThrowIndexOutOfRange(index, N);
        }
        return index;
    }
    static constexpr std::size_t CheckedCount(int count) { return count == N ? N : Checked(count); }
};

} // namespace tussel
