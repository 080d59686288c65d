#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace tussel {

/// An authored length, rate or count that a widget divides by. Anything but a value above zero is a fault of the
/// scene, reported by a std::invalid_argument that names the field, before it can turn into a crash or a stuck
/// animation.
template <class T> T AuthoredDivisor(T value, std::string_view field) {
    if (!(value > T{0})) {
        throw std::invalid_argument(fmt::format("{} must be above zero, not {}.", field, value));
    }
    return value;
}

} // namespace tussel
