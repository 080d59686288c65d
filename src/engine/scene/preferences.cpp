/*
 * Keeps the preferences as one JSON object in memory for each world, read from the file when the
 * store is built; Get, Set and Remove work on that copy alone, and Save writes the whole of it
 * back.
 */
#include "engine/scene/preferences.h"

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel::Preferences {
namespace {

struct Store {
    Store() {
        auto stored = Json::TryParse(TryReadFile(File).value_or(""));
        // Anything else, such as a list, leaves Values the empty object it began as.
        if (stored && stored->IsObject()) {
            Values = std::move(*stored);
        }
    }

    Path File = Path(World::Current().DataFolder()) / "Preferences.json";
    Json Values = Json::Object{};
};

} // namespace

std::string Get(std::string_view key, std::string_view fallback) {
    const Json* value = WorldLocal<Store>().Values.Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Set(std::string_view key, std::string value) {
    WorldLocal<Store>().Values[key] = std::move(value);
}

void Remove(std::string_view key) {
    WorldLocal<Store>().Values.Erase(key);
}

void Save() {
    const Store& store = WorldLocal<Store>();
    Log::Guarded("saving the preferences", [&] { WriteFile(store.File, store.Values.DumpIndented()); });
}

} // namespace tussel::Preferences
