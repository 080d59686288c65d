#include "services/binding/marshal.h"

#include "base/scope_exit.h"

#include <cstdlib>
#include <cstring>

namespace tussel::services {

const char* Marshal<Text>::Give(const Text& text) {
    return text ? strdup(text->c_str()) : nullptr;
}

Text Marshal<Text>::Take(const char* buffer) {
    const ScopeExit release([&] { std::free(const_cast<char*>(buffer)); });
    return Lent(buffer);
}

Text Marshal<Text>::Lent(const char* text) {
    return text ? Text(text) : std::nullopt;
}

std::string Marshal<std::string>::Take(const char* buffer) {
    return Marshal<Text>::Take(buffer).value_or("");
}

std::string Marshal<std::string>::Lent(const char* text) {
    return text ? text : "";
}

} // namespace tussel::services
