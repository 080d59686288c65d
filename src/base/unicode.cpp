/*
 * Looks characters up in a fixed C.UTF-8 locale that is passed to each call, so the process's own
 * locale is neither read nor changed.
 */
#include "base/unicode.h"

#include "base/text.h"

#include <clocale>
#include <cwctype>
#include <stdexcept>

namespace tussel {
namespace {

locale_t UnicodeLocale() {
    // Made by the first call and shared by later ones; a failed attempt is not repeated, so later
    // calls throw too.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!locale) {
        throw std::runtime_error("The locale C.UTF-8 is missing");
    }
    return locale;
}

} // namespace

bool IsLetterOrDigit(char32_t character) {
    return iswalnum_l(character, UnicodeLocale()) != 0;
}

char32_t ToUpper(char32_t character) {
    return towupper_l(character, UnicodeLocale());
}

std::string ToUpper(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) {
        character = ToUpper(character);
    }
    return EncodeUtf8(characters);
}

} // namespace tussel
