/*
 * Rewrites an outline so that no "Use" or "%" argument is left in its root. The common and own
 * sections are joined first, then one recursive walk copies the root and replaces each use by the
 * branch it names. The object that holds the "Use" doubles as the argument table for that branch.
 */
#include "sim/systems/trees/formats/tree_branches.h"

#include "base/json.h"
#include "sim/systems/trees/tree_error.h"

#include <fmt/core.h>

namespace tussel {
namespace {

constexpr char ARGUMENT_MARK = '%';
constexpr int MAX_NESTED_USES = 32;

Json JoinSection(std::string_view section, const Json& outline, const Json& common) {
    Json joined = Json::Object{};
    // The outline comes second so that its entry replaces a common one of the same name.
    for (const Json* source : {common.Find(section), outline.Find(section)}) {
        if (source) {
            for (const JsonMember& member : source->AsObject()) {
                joined[member.Name] = member.Value;
            }
        }
    }
    return joined;
}

const Json& Lookup(const Json& table, std::string_view name, std::string_view kind) {
    const Json* found = table.Find(name);
    if (!found) {
        throw TreeError(fmt::format("there is no {} {}", kind, name));
    }
    return *found;
}

Json Expand(Json value, const Json& branches, const Json& arguments, int depth) {
    if (value.IsString() && value.AsString().starts_with(ARGUMENT_MARK)) {
        return Lookup(arguments, value.AsString().substr(1), "argument");
    }
    if (value.IsArray()) {
        for (Json& element : value.AsArray()) {
            element = Expand(std::move(element), branches, arguments, depth);
        }
    } else if (value.IsObject()) {
        // Arguments are expanded here, before the use below hands them on, so a "%" inside them
        // refers to the enclosing branch.
        for (JsonMember& member : value.AsObject()) {
            member.Value = Expand(std::move(member.Value), branches, arguments, depth);
        }
    }
    const Json* used = value.Find("Use");
    if (!used) {
        return value;
    }
    // Only uses count: 32 may nest, and the next one throws.
    if (depth == MAX_NESTED_USES) {
        throw TreeError(fmt::format("the branch {} uses itself", used->AsString()));
    }
    return Expand(Lookup(branches, used->AsString(), "branch"), branches, value, depth + 1);
}

} // namespace

Json ExpandTreeBranches(const Json& outline, const Json& common) {
    return Json::Object{{"Variables", JoinSection("Variables", outline, common)},
                        {"Root", Expand(outline.At("Root"), JoinSection("Branches", outline, common), {}, 0)}};
}

} // namespace tussel
