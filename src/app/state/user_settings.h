#pragma once

#include "app/state/setting_keys.h"
#include "app/state/settings_data.h"

/// The player's "Settings.json": read on first use, and written through on every change.
namespace tussel::UserSettings {

/// The loaded file.
SettingsData& Data();

template <class T> T Get(const SettingKey<T>& key) {
    return Data().Get(key.Name, key.Default);
}

template <class T> void Set(const SettingKey<T>& key, const std::type_identity_t<T>& value) {
    Data().SetValue(key.Name, value);
}
/// An empty list is stored as null.
void Set(const SettingKey<std::vector<std::string>>& key, const std::vector<std::string>& texts);

/// Returns the new value.
int Increment(const SettingKey<int>& key);
/// Empties the file. The next use starts on it afresh, as a new install does.
void DeleteAll();

/// Stores a character as the selected one, together with its weapon and hat.
void SelectLoadout(const std::string& characterId, const std::string& weaponId, const std::string& hatId);

} // namespace tussel::UserSettings
