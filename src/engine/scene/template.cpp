/*
 * Keeps a map from names to templates for each world; registering a name again replaces its
 * template.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

#include <map>

namespace tussel::Templates {
namespace {

struct Library {
    std::map<std::string, Template, std::less<>> ByName;
};

} // namespace

void Register(std::string name, Template build) {
    WorldLocal<Library>().ByName.insert_or_assign(std::move(name), std::move(build));
}

const Template* Find(std::string_view name) {
    const auto& all = WorldLocal<Library>().ByName;
    const auto found = all.find(name);
    // Map entries do not move, so the pointer outlasts later registrations.
    return found == all.end() ? nullptr : &found->second;
}

} // namespace tussel::Templates
