#pragma once

#include <fmt/format.h>

#include <string>

namespace tussel {

/// A number as the end pages show it: up to 7 significant digits, and no trailing zeros (3, 2.5, 1234567).
inline std::string NumberText(float value) {
    return fmt::format("{:.7g}", value);
}

} // namespace tussel
