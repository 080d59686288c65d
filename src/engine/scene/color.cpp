/*
 * Parses hexadecimal colour text, yielding nothing when the length, the hash or a digit is wrong.
 */
#include "engine/scene/color.h"

#include <charconv>

namespace tussel {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    // "#FF000080" gives 0xFF0000 with alpha 128 / 255, about 0.5.
    return hasAlpha ? Hex(bits >> 8, static_cast<float>(bits & 255) / 255) : Hex(bits);
}

} // namespace tussel
