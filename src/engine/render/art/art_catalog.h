#pragma once

/// The definitions from which all art is made (see docs/art.md). Each kind has a folder in content/, whose files are
/// objects of named definitions. Definitions never change once read, so they are shared by every world.

#include "base/json_reader.h"

#include <map>
#include <memory>

namespace tussel {

enum class ArtKind { Colors, Materials, Rigs, Models, Poses, Clips, Controllers, Effects, Videos, Pictures };

/// One definition, with the one it names as its "Base" merged in.
struct ArtDefinition {
    /// The file and the name, for errors.
    std::string Source;
    Json Value;

    JsonReader Reader() const { return {Value, JsonDialect::Content, Source}; }
};

namespace ArtCatalog {

bool Has(ArtKind kind, std::string_view name);
/// Throws JsonError for an unknown name.
ArtDefinition Get(ArtKind kind, std::string_view name);
/// The name that a field holds. Fails at that field when there is no such definition.
const std::string& Reference(ArtKind kind, const JsonReader& field);
std::vector<std::string> Names(ArtKind kind);

/// Adds definitions as if they were in a file of that name. Adding the same file again does nothing.
void Add(ArtKind kind, const std::string& file, std::string_view json);

} // namespace ArtCatalog

/// Reads the named asset on first use, and keeps it. `read` turns a definition into a shared_ptr.
template <class Asset, class Read>
const std::shared_ptr<const Asset>& LoadArt(ArtKind kind, std::string_view name, Read read) {
    static std::map<std::string, std::shared_ptr<const Asset>, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    const ArtDefinition definition = ArtCatalog::Get(kind, name);
    return loaded.emplace(name, read(definition.Reader())).first->second;
}

} // namespace tussel
