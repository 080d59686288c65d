/*
 * Unpacks a zip archive in memory and reads its splash sprites, turning an unreadable archive or
 * bad JSON into a plain false.
 */
#include "app/session/content_bundle.h"

#include "base/json.h"
#include "base/log.h"
#include "base/zip_archive.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr std::size_t LARGEST_CONTENT = 64 * 1024 * 1024;
constexpr const char* SPLASHES_FILE = "splashes.json";

} // namespace

ContentBundle& ContentBundle::Current() {
    return WorldLocal<ContentBundle>();
}

bool ContentBundle::Open(std::string_view archive) {
    const auto files = ReadZipArchive(archive, LARGEST_CONTENT);
    if (!files) {
        return false;
    }
    try {
        // A bundle without this file is valid and empties the list.
        const auto splashes = files->find(SPLASHES_FILE);
        // The member is assigned only after parsing has succeeded, so an exception leaves the
        // earlier sprites in place.
        m_splashes = splashes == files->end() ? std::vector<Sprite>()
                                              : Sprite::ReadAll(Json::Parse(splashes->second), SPLASHES_FILE);
        return true;
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

} // namespace tussel
