/*
 * Puts together a character, a weapon and a hat, either from the settings or at random, and turns
 * them into the record a match takes. Weapon and hat settings are stored under the character's id,
 * so the character has to be settled first and each one keeps its own choice.
 */
#include "match/runner/loadout.h"

#include "app/state/application_state.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "menus/catalog/item_catalog.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"

namespace tussel {

Loadout Loadout::Selected() {
    return SelectedFor(ItemCatalog::Current().GetCharacter(UserSettings::Get(Setting::SELECTED_CHARACTER)));
}

Loadout Loadout::SelectedFor(const CharacterVisualData& character) {
    const ItemCatalog& catalog = ItemCatalog::Current();
    const std::string& id = character.UniqueId;
    // The result holds plain pointers, one of them to the argument itself, so the character passed
    // in must outlive the loadout; a temporary would leave it dangling.
    return {&character, &catalog.GetCharacterWeapon(id, UserSettings::Get(Setting::SelectedWeapon(id))),
            &catalog.GetCharacterHat(id, UserSettings::Get(Setting::SelectedHat(id)))};
}

Loadout Loadout::Random() {
    return RandomFor(ItemCatalog::Current().GetRandomCharacter());
}

Loadout Loadout::RandomFor(const CharacterVisualData& character) {
    return {&character, &ItemCatalog::GetRandomWeapon(character), &ItemCatalog::GetRandomHat(character)};
}

// Reads the raw settings instead of going through Selected, which would put a default in place of
// an id the catalog lacks and so hide what was stored.
std::map<std::string, std::string> MatchAnalyticsParameters(std::string gameMode) {
    const ItemCatalog& catalog = ItemCatalog::Current();
    const auto nameOr = [](const DataObject* entry, const std::string& id) {
        // An entry with an empty visual name also falls back to the id, so the event does not
        // carry a blank name for a known item.
        return entry && !entry->VisualName.empty() ? entry->VisualName : id;
    };
    const std::string characterId = UserSettings::Get(Setting::SELECTED_CHARACTER);
    const std::string weaponId = UserSettings::Get(Setting::SelectedWeapon(characterId));
    const std::string hatId = UserSettings::Get(Setting::SelectedHat(characterId));
    return {{"Match type", ApplicationState::Instance().IsLocalMatch() ? "Practice" : "Online"},
            {"Game mode", std::move(gameMode)},
            {"Battle id", std::to_string(MetaGameClient::Instance().BattleId())},
            {"Matches played", std::to_string(UserSettings::Get(Setting::MATCHES_PLAYED))},
            {"Selected character", nameOr(catalog.TryToGetCharacter(characterId), characterId)},
            {"Selected weapon", nameOr(catalog.TryToGetWeapon(weaponId), weaponId)},
            {"Selected hat", nameOr(catalog.TryToGetHat(hatId), hatId)}};
}

// All three pointers are followed unchecked, so each must be set before this is called.
RuntimePlayer Loadout::ToRecord() const {
    return {.CharacterSpecName = Character->CharacterSpec.Guid,
            .WeaponSpecName = Weapon->WeaponSpec.Guid,
            .HatSpecName = Hat->HatSpec.Guid,
            .CharacterLevel = 1,
            .WeaponLevel = 1,
            .HatLevel = 1,
            .ClientHasBotsDisabled = AIHelpers::DisableBots,
            .ClientHasServerChecksumValidationEnabled = AI::ValidateServerSimulation};
}

} // namespace tussel
