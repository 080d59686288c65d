/*
 * Chooses the scene that follows a login from the cloud configuration and two stored progress
 * flags. With the tutorial enabled, an unfinished tutorial comes first, then an unfinished
 * practice match, then the main menu; with it disabled, the menu opens directly. The way to the
 * menu also marks the first-time flow as completed and repairs the stored character, weapon and
 * hat. CloudConfig has to be filled before LoadFirstScene runs.
 */
#include "app/login/first_scene.h"

#include "app/session/orvane_session.h"
#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "services/telemetry/analytics.h"
#include "view/tutorial/tutorial_flow.h"

namespace tussel {
namespace {

bool IsHeld(const DataObject& entry) {
    return InventoryHelpers::ItemIsUnlocked(entry.GetInventoryId());
}

/// The selected entry if it is held. Otherwise the first one that is, which is then stored as the selection.
template <class Entry, class Entries>
const Entry& KeepOrReplace(const Entry& selected, const Entries& all, const SettingKey<std::string>& key) {
    if (IsHeld(selected)) {
        return selected;
    }
    const auto held = std::ranges::find_if(all, IsHeld);
    // With nothing held, the setting stays untouched and the caller gets back an entry that is not
    // held. ValidateSelectedCharacter tests for that at its end.
    if (held == all.end()) {
        return selected;
    }
    UserSettings::Set(key, held->UniqueId);
    return *held;
}

void ValidateSelectedCharacter() {
    EngineDB::Init();
    const ItemCatalog& catalog = ItemCatalog::Current();
    const auto& characterKey = Setting::SELECTED_CHARACTER;
    const CharacterVisualData& character =
        KeepOrReplace(catalog.GetCharacter(UserSettings::Get(characterKey)), catalog.Characters(), characterKey);

    // Weapon and hat settings are stored per character, so they are read only after the character
    // is settled. If the selection moves from character A to B, B's own weapon and hat are checked
    // and A's stay as they were.
    const std::string& id = character.UniqueId;
    const auto weaponKey = Setting::SelectedWeapon(id);
    const auto hatKey = Setting::SelectedHat(id);
    const WeaponData& weapon =
        KeepOrReplace(catalog.GetCharacterWeapon(id, UserSettings::Get(weaponKey)), character.Weapons, weaponKey);
    const HatData& hat = KeepOrReplace(catalog.GetCharacterHat(id, UserSettings::Get(hatKey)), character.Hats, hatKey);

    // A miss is only logged, and the main menu loads all the same.
    if (!IsHeld(character) || !IsHeld(weapon) || !IsHeld(hat)) {
        Log::Error("Failed to find unlocked character and items combination!");
    }
}

void StartTutorial() {
    OrvaneSession::SendAnalytics("Tutorial starting");
    World::Current().LoadScene(SceneNames::TUTORIAL);
}

void StartFirstPracticeMatch() {
    ApplicationState& state = ApplicationState::Instance();
    state.MainMenuViewToLoad = ApplicationState::MainMenuView::Main;
    state.CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
    // A name left here would make the next visit to the login scene forward to it instead of
    // logging in.
    state.SceneToLoad.clear();
    TutorialFlow::SetupTutorialCharacter();
    OrvaneSession::SendAnalytics("FTUE practice match starting");
    World::Current().LoadScene(SceneNames::FIRST_PRACTICE_MATCH);
}

void OpenMainMenu() {
    // The stored flag keeps the event from being sent again on later visits to the menu.
    if (!UserSettings::Get(Setting::FTUE_COMPLETED)) {
        services::Attribution::SendPostInstallEvent("Tutorial complete");
        UserSettings::Set(Setting::FTUE_COMPLETED, true);
    }
    ValidateSelectedCharacter();
    World::Current().LoadScene(SceneNames::MAIN_MENU);
}

} // namespace

void LoadFirstScene() {
    const bool tutorialEnabled = CloudConfig::Data().TutorialEnabled;
    if (tutorialEnabled && !UserSettings::Get(Setting::TUTORIAL_COMPLETED)) {
        StartTutorial();
    } else if (tutorialEnabled && !UserSettings::Get(Setting::TUTORIAL_MATCH_COMPLETED)) {
        StartFirstPracticeMatch();
    } else {
        OpenMainMenu();
    }
}

} // namespace tussel
