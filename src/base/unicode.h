#pragma once

/// Classes and cases of characters in every script, whatever the process's locale is.

#include <string>
#include <string_view>

namespace tussel {

bool IsLetterOrDigit(char32_t character);
char32_t ToUpper(char32_t character);
/// Of UTF-8 text, one character at a time.
std::string ToUpper(std::string_view text);

} // namespace tussel
