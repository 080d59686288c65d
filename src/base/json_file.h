#pragma once

#include "base/files.h"
#include "base/json_mapping.h"

namespace tussel {

/// Throws FileError or JsonError, naming the file.
Json ParseJsonFile(const Path& path);

/// Reads a record from a file. An error names the file and the field.
template <class T> T LoadJsonFile(const Path& path, JsonDialect dialect = JsonDialect::Content) {
    return ReadJson<T>(JsonReader(ParseJsonFile(path), dialect, path.native()));
}

} // namespace tussel
