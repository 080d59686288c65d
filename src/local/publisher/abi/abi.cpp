#include "local/publisher/abi/abi.h"

#include "base/scope_exit.h"
#include "local/publisher/abi/export.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace tussel::publisher {
namespace {

using Setter = void (*)(const char* message);
using ArgumentSetter = void (*)(const char* message, const char* parameter);
using StringCreator = const char* (*)(const char* text);

Setter applicationSetter = nullptr;
std::array<ArgumentSetter, 3> argumentSetters{};
StringCreator stringCreator = nullptr;

/// The module has no use for the ten more specific kinds.
void KeepSetters(Setter application, Setter, Setter, Setter, Setter, Setter, Setter, Setter, Setter, Setter, Setter) {
    applicationSetter = application;
}

void KeepArgumentSetters(ArgumentSetter invalid, ArgumentSetter null, ArgumentSetter outOfRange) {
    argumentSetters = {invalid, null, outOfRange};
}

} // namespace

void ReportCurrentError() noexcept {
    try {
        throw;
    } catch (const BadArgument& error) {
        if (const ArgumentSetter setter = argumentSetters[error.Kind]) {
            setter(error.Message, error.Parameter);
        }
    } catch (const std::exception& error) {
        if (applicationSetter) {
            applicationSetter(error.what());
        }
    }
}

const char* CreateString(const char* text) {
    return stringCreator ? stringCreator(text) : nullptr;
}

Text AdoptString(const char* buffer) {
    const ScopeExit release([&] { std::free(const_cast<char*>(buffer)); });
    return buffer ? Text(buffer) : std::nullopt;
}

QEN_SYMBOL(RegisterExceptionCallbacks_QENSDK, void, &KeepSetters);
QEN_SYMBOL(RegisterExceptionArgumentCallbacks_QENSDK, void, &KeepArgumentSetters);
QEN_SYMBOL(RegisterStringCallback_QENSDK, void, [](StringCreator creator) { stringCreator = creator; });

} // namespace tussel::publisher
