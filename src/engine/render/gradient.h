#pragma once

#include "engine/scene/math.h"

#include <vector>

namespace tussel {

/// Evenly spaced values from 0 to 1, joined by straight lines. `stops` must not be empty.
template <class T> T Gradient(const std::vector<T>& stops, float position) {
    const float scaled = Clamp01(position) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(scaled);
    return Lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], scaled - static_cast<float>(index));
}

} // namespace tussel
