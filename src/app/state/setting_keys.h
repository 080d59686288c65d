/*
 * Ties each name in the settings file to a value type and a default, so that the code that reads a
 * setting and the code that writes it agree on them. Fixed keys are constants; keys per character
 * are built on demand by functions.
 */
#pragma once

#include <string>
#include <vector>

namespace tussel {

/// A key of the settings file, with the kind of its value and what it reads as while it is absent.
template <class T> struct SettingKey {
    // This is the name in the file, so changing it strands the stored value under the old one.
    std::string Name;
    T Default{};
};

/// Every key that the game uses.
namespace Setting {

// Without a second initializer the default is the type's empty value: false here, 0 for
// MATCHES_PLAYED, no entries for NOTIFICATION_DATA.
inline const SettingKey<bool> FIRST_SESSION_STARTED{"FirstSessionStarted"};
// Absent reads as on, so a new install starts with this set.
inline const SettingKey<bool> SOUNDS_ENABLED{"SoundsEnabled", true};
inline const SettingKey<bool> TERMS_OF_SERVICE_ACCEPTED{"TermsOfServiceAccepted"};
inline const SettingKey<bool> TUTORIAL_COMPLETED{"TutorialCompleted"};
inline const SettingKey<bool> TUTORIAL_MATCH_COMPLETED{"TutorialMatchCompleted"};
inline const SettingKey<bool> FTUE_COMPLETED{"FTUECompleted"};
inline const SettingKey<int> MATCHES_PLAYED{"MatchesPlayed"};
/// Ids joined by commas.
inline const SettingKey<std::string> SEEN_EVENTS{"SeenEvents"};
inline const SettingKey<std::vector<std::string>> NOTIFICATION_DATA{"NotificationData"};
inline const SettingKey<bool> FORCE_CREATE_NEW_USER{"ForceCreateNewUser"};

inline const SettingKey<std::string> SELECTED_CHARACTER{"SelectedCharacter"};
// Each character has its own key: "Ruriz" gives "SelectedWeapon_Ruriz", which reads as an empty
// text until something is stored.
inline SettingKey<std::string> SelectedWeapon(const std::string& characterId) {
    return {"SelectedWeapon_" + characterId};
}
inline SettingKey<std::string> SelectedHat(const std::string& characterId) {
    return {"SelectedHat_" + characterId};
}

inline const SettingKey<bool> DEBUG_SHOW_UI{"DebugShowUI", true};
inline const SettingKey<bool> DEBUG_DISABLE_BOTS{"DebugDisableBots"};
inline const SettingKey<int> DEBUG_BOTS_DIFFICULTY{"DebugBotsDifficulty"};
inline const SettingKey<bool> DEBUG_FIRST_PLAYER_IS_ALWAYS_BOT{"DebugFirstPlayerIsAlwaysBot"};
inline const SettingKey<bool> DEBUG_VALIDATE_SERVER_SIMULATION{"DebugValidateServerSimulation", true};
inline const SettingKey<bool> DEBUG_SHOW_RELAY_STATS{"DebugShowRelayStats"};
inline const SettingKey<bool> DEBUG_VERBOSE_NET_LOGGING{"DebugVerboseNetLogging"};
inline const SettingKey<bool> DEBUG_USE_OLD_MATCHMAKER{"DebugUseOldMatchmaker"};
inline const SettingKey<bool> DEBUG_ENABLE_ERROR_NOTIFIER{"DebugEnableErrorNotifier", true};
/// Minutes.
inline const SettingKey<float> DEBUG_NOTIFICATION_DELAY{"DebugNotificationDelay", 1440};

} // namespace Setting
} // namespace tussel
