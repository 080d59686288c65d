/*
 * Looks a text up among the current world's overrides first, and reads the file in the resources
 * folder only if there is none.
 */
#include "engine/scene/text_resources.h"

#include "base/files.h"
#include "engine/scene/world.h"

#include <map>

namespace tussel::TextResources {
namespace {

struct Overrides {
    std::map<std::string, std::optional<std::string>> ByName;
};

} // namespace

std::optional<std::string> Load(const std::string& name) {
    const auto& overrides = WorldLocal<Overrides>().ByName;
    const auto found = overrides.find(name);
    // An override without text counts as found, so the file is not tried.
    return found != overrides.end() ? found->second : TryReadFile(InstallDirectory() / "resources" / (name + ".json"));
}

void Override(const std::string& name, std::optional<std::string> text) {
    WorldLocal<Overrides>().ByName[name] = std::move(text);
}

} // namespace tussel::TextResources
