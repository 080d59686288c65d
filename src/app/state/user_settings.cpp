/*
 * Gives access to one settings store that is loaded the first time it is asked for. Every read and
 * write goes through Data(), so the file, its version entry and the game config are loaded before
 * a caller gets the store. Clearing the loaded mark makes the next use run that start again.
 */
#include "app/state/user_settings.h"

#include "app/state/game_config.h"
#include "engine/scene/world.h"

#include <climits>

namespace tussel::UserSettings {
namespace {

struct State {
    SettingsData Data{World::Current().DataFolder() + "/Settings.json"};
    bool InitialLoadDone = false;
};

/// The number counts the conversions that have been applied to the file. So far none has been needed.
void HandleSettingsVersionUpdate(SettingsData& data) {
    constexpr std::string_view VERSION = "settingsVersion";
    data.SetValue(VERSION, data.Get(VERSION, 0));
    data.Save();
}

} // namespace

SettingsData& Data() {
    State& state = WorldLocal<State>();
    if (!state.InitialLoadDone) {
        state.Data.Load();
        HandleSettingsVersionUpdate(state.Data);
        // Marked before the game config loads, so that a setting read from there does not start
        // the load again.
        state.InitialLoadDone = true;
        GameConfig::LoadGameConfig();
    }
    return state.Data;
}

void Set(const SettingKey<std::vector<std::string>>& key, const std::vector<std::string>& texts) {
    Data().SetValue(key.Name, texts.empty() ? Json() : Json(Json::Array(texts.begin(), texts.end())));
}

int Increment(const SettingKey<int>& key) {
    return Data().AddToInt(key.Name, 1, INT_MIN, INT_MAX);
}

void DeleteAll() {
    Data().DeleteAll();
    // Cleared last, since Data() above may itself load the file and set the mark.
    WorldLocal<State>().InitialLoadDone = false;
}

void SelectLoadout(const std::string& characterId, const std::string& weaponId, const std::string& hatId) {
    Set(Setting::SELECTED_CHARACTER, characterId);
    Set(Setting::SelectedWeapon(characterId), weaponId);
    Set(Setting::SelectedHat(characterId), hatId);
}

} // namespace tussel::UserSettings
