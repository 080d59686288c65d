/*
 * Parses a file's text as JSON, putting the path before any parse error.
 */
#include "base/json_file.h"

namespace tussel {

Json ParseJsonFile(const Path& path) {
    try {
        return Json::Parse(ReadFile(path));
    } catch (const JsonError& error) {
        throw JsonError(path.string() + ": " + error.what());
    }
}

} // namespace tussel
