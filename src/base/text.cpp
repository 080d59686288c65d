/*
 * Cuts, compares and rewrites plain text, and converts between UTF-8 and code points. The ASCII
 * case functions change only A to Z, so UTF-8 passes through them intact. Trim and Split copy
 * nothing: their views are good only as long as the caller's text.
 */
#include "base/text.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tussel {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
/// The lowest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> FIRST_OF_LENGTH = {0, 0x80, 0x800, 0x10000};

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

// Takes at least one byte, so DecodeUtf8 always ends; `text` must not be empty. A byte that breaks
// a sequence stays in `text` to start the next character: C3 41 gives U+FFFD, then A.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT_CHARACTER;
    }
    // Keeps the payload bits of the lead byte. For C3 A9 the length is 2, the mask 1F leaves 3,
    // and the next byte makes it 3 << 6 | 29, or E9, all in hexadecimal.
    char32_t c = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return REPLACEMENT_CHARACTER;
        }
        c = c << 6 | (text.front() & 0x3F);
    }
    // Rejects overlong forms, such as C0 80 for 0, as well as surrogates and values past 10FFFF.
    return c >= FIRST_OF_LENGTH[length - 1] && IsScalarValue(c) ? c : REPLACEMENT_CHARACTER;
}

} // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the front forever without shortening `text`. Inserted text is
    // not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        decoded += TakeCodePoint(text);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t c : text) {
        c = IsScalarValue(c) ? c : REPLACEMENT_CHARACTER;
        const auto length = std::ranges::upper_bound(FIRST_OF_LENGTH, c) - FIRST_OF_LENGTH.begin();
        // The cast to char keeps the low byte of the mark: length 3 gives 1FE0, hence E0. U+20AC
        // then becomes E2 82 AC.
        const int lengthMark = length == 1 ? 0 : 0xFF00 >> length;
        encoded += static_cast<char>(lengthMark | c >> 6 * (length - 1));
        for (auto shift = 6 * (length - 2); shift >= 0; shift -= 6) {
            encoded += static_cast<char>(0x80 | (c >> shift & 0x3F));
        }
    }
    return encoded;
}

} // namespace tussel
