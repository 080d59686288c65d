/*
 * Serves named definitions from one shelf per kind, filled from that kind's folder on first use
 * and kept for the life of the process. Shelves hold definitions as written; `Get` follows the
 * "Base" chain on each call and returns a merged copy. `Add` puts further definitions on the same
 * shelves, under the same rule against conflicting names.
 */
#include "engine/render/art/art_catalog.h"

#include "base/files.h"

#include <fmt/core.h>

#include <array>

namespace tussel {
namespace {

// Indexed by `ArtKind`, so the order must match the enum. The length also sets the number of
// shelves.
constexpr std::array FOLDERS{"colors", "materials",   "rigs",    "models", "poses",
                             "clips",  "controllers", "effects", "videos", "pictures"};
constexpr int LONGEST_BASE_CHAIN = 16;

using Shelf = std::map<std::string, ArtDefinition, std::less<>>;

const char* FolderOf(ArtKind kind) {
    return FOLDERS[static_cast<std::size_t>(kind)];
}

Json Parse(const std::string& file, std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError& error) {
        // The parser is given only the text, so the file's name is added here.
        throw JsonError(fmt::format("{}: {}", file, error.what()));
    }
}

void AddFile(Shelf& shelf, const std::string& file, std::string_view text) {
    const Json json = Parse(file, text);
    const JsonReader reader(json, JsonDialect::Content, file);
    for (const JsonMember& member : reader.Object()) {
        const ArtDefinition definition{fmt::format("{}: {}", file, member.Name), member.Value};
        // `emplace` leaves an existing entry alone and returns it. The check then passes if source
        // and value are both the same, which is what makes adding a file twice harmless; the same
        // name from another file is an error.
        const ArtDefinition& kept = shelf.emplace(member.Name, definition).first->second;
        reader.Require(kept.Source == definition.Source && kept.Value == definition.Value, member.Name,
                       "is already defined in " + kept.Source);
    }
}

Shelf& ShelfOf(ArtKind kind) {
    static std::array<std::optional<Shelf>, FOLDERS.size()> shelves;
    auto& shelf = shelves[static_cast<std::size_t>(kind)];
    if (!shelf) {
        // Filled on the side, so that an error in one file leaves the shelf unset, and the next
        // call reads the folder again instead of finding half of it.
        Shelf read;
        for (const Path& path : ListFiles(ContentDirectory() / FolderOf(kind), ".json")) {
            AddFile(read, path.lexically_relative(ContentDirectory()), ReadFile(path));
        }
        shelf = std::move(read);
    }
    return *shelf;
}

/// Objects merge member by member, null removes a member, and anything else replaces it.
void Merge(Json& base, const Json& changes) {
    // Merging {"a": {"y": null, "z": 3}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "z":
    // 3}}. Lists are not objects, so they are replaced whole.
    if (!base.IsObject() || !changes.IsObject()) {
        base = changes;
        return;
    }
    for (const JsonMember& member : changes.AsObject()) {
        if (member.Value.IsNull()) {
            base.Erase(member.Name);
        } else {
            Merge(base[member.Name], member.Value);
        }
    }
}

Json WithBase(ArtKind kind, const ArtDefinition& definition, int depth) {
    if (!definition.Value.Find("Base")) {
        return definition.Value;
    }
    const JsonReader reader = definition.Reader();
    // Depth starts at 0, so a chain of 16 bases passes and a 17th fails. Without the limit, a loop
    // of bases would recurse until the stack ran out.
    reader.Require(depth < LONGEST_BASE_CHAIN, "Base", "leads back to itself");
    // The base is resolved completely before the definition's own members go on top, so the
    // nearest one wins. `Reference` has already failed for an unknown name, so `at` finds its
    // entry.
    Json merged = WithBase(kind, ShelfOf(kind).at(ArtCatalog::Reference(kind, reader.Member("Base"))), depth + 1);
    Merge(merged, definition.Value);
    // The merge has copied this definition's own "Base" into the result.
    merged.Erase("Base");
    return merged;
}

std::string Missing(ArtKind kind, std::string_view name) {
    return fmt::format("there is no \"{}\" in content/{}", name, FolderOf(kind));
}

} // namespace

bool ArtCatalog::Has(ArtKind kind, std::string_view name) {
    return ShelfOf(kind).contains(name);
}

ArtDefinition ArtCatalog::Get(ArtKind kind, std::string_view name) {
    const auto found = ShelfOf(kind).find(name);
    if (found == ShelfOf(kind).end()) {
        throw JsonError(Missing(kind, name));
    }
    // The source is that of the requested definition, so errors in inherited members name it too.
    return {found->second.Source, WithBase(kind, found->second, 0)};
}

const std::string& ArtCatalog::Reference(ArtKind kind, const JsonReader& field) {
    if (!Has(kind, field.String())) {
        field.Fail(Missing(kind, field.String()));
    }
    return field.String();
}

std::vector<std::string> ArtCatalog::Names(ArtKind kind) {
    std::vector<std::string> names;
    // The shelf is an ordered map, so the names come out sorted.
    for (const auto& entry : ShelfOf(kind)) {
        names.push_back(entry.first);
    }
    return names;
}

void ArtCatalog::Add(ArtKind kind, const std::string& file, std::string_view json) {
    // `ShelfOf` reads the folder first, so a clash with a definition on disk shows up here.
    AddFile(ShelfOf(kind), file, json);
}

} // namespace tussel
