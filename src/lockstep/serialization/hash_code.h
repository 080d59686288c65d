#pragma once

/// 32-bit hash codes that are the same on every machine, by which events are told apart.

#include "base/fields.h"

#include <cstdint>
#include <string_view>

namespace tussel {

/// Starts at 17 (or the given seed) and takes in each value as hash * 31 + HashCodeOf(value), wrapping.
class HashCode {
public:
    constexpr explicit HashCode(std::int32_t seed = 17) : m_hash(static_cast<std::uint32_t>(seed)) {}

    template <class T> constexpr HashCode& Add(const T& value);
    template <HasFields Record> constexpr HashCode& AddFields(const Record& record) {
        ForEachField(record, [&](std::string_view, const auto& field) { Add(field); });
        return *this;
    }

    constexpr std::int32_t Value() const { return static_cast<std::int32_t>(m_hash); }

private:
    std::uint32_t m_hash;
};

/// A type's own GetHashCode() if it has one; else its number, its listed fields or its elements.
template <class T> constexpr std::int32_t HashCodeOf(const T& value) {
    if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == sizeof(std::int64_t)) {
        return static_cast<std::int32_t>(value ^ (value >> 32));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (HasFields<T>) {
        return HashCode().AddFields(value).Value();
    } else {
        HashCode hash;
        for (const auto& element : value) {
            hash.Add(element);
        }
        return hash.Value();
    }
}

template <class T> constexpr HashCode& HashCode::Add(const T& value) {
    m_hash = m_hash * 31 + static_cast<std::uint32_t>(HashCodeOf(value));
    return *this;
}

template <class... Values> constexpr std::int32_t CombineHashCodes(const Values&... values) {
    HashCode hash;
    (hash.Add(values), ...);
    return hash.Value();
}

} // namespace tussel
