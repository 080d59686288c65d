#pragma once

/// In a catalog file a picture is a sprite's name, or "model:NAME" for a picture from content/pictures or of that
/// model.

#include "base/json_file.h"
#include "engine/scene/math_json.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

template <> struct JsonCodec<Sprite> {
    static void Read(const JsonReader& reader, Sprite& sprite);
};

inline Path CatalogFile(std::string_view name) {
    return ContentDirectory() / "catalog" / name;
}

} // namespace tussel
