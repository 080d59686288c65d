#pragma once

#include <fmt/core.h>

#include <string>

namespace tussel::MenuUtil {

/// Tags the text so that each character is `monospaceSize` em wide, and digits keep their places while they change.
inline std::string GetMonospacedText(std::string_view text, float monospaceSize) {
    return fmt::format("<mspace={}em>{}</mspace>", monospaceSize, text);
}

} // namespace tussel::MenuUtil
