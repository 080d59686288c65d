/*
 * Turns the catalog's characters, weapons and hats into reward entries with fixed sample counts
 * and hands such a list to the main menu. AllCharacters and AllItems both pass over client-only
 * characters and build entries through one helper; OpenChest takes the finished list. No state is
 * kept between calls.
 */
#include "app/debug/debug_rewards.h"

#include "app/pages/main_menu_manager.h"
#include "base/log.h"
#include "menus/catalog/item_catalog.h"

namespace tussel::DebugRewards {
namespace {

constexpr int COUNT = 10;
constexpr int TOTAL_DUPLICATES = 50;
constexpr int NEEDED_DUPLICATES = 100;

// Works on the common base, so characters, weapons and hats share it. The counts are the same for
// each entry: 50 duplicates of 100 needed, halfway.
ChestOpenPage::ChestItem EntryOf(const DataObject& entry, bool showAsNew) {
    return {
        .ObjectType = entry.Type(),
        .UniqueId = entry.UniqueId,
        .Name = entry.VisualName,
        .Icon = entry.Icon,
        .Count = COUNT,
        .ShowCharacterIcon = entry.Type() == DataObject::ObjectType::Item,
        .ShowProgressBar = true,
        .TotalDuplicates = TOTAL_DUPLICATES,
        .NeededDuplicates = NEEDED_DUPLICATES,
        .IsNew = showAsNew,
    };
}

} // namespace

std::vector<ChestOpenPage::ChestItem> AllCharacters(const ItemCatalog& catalog, bool showAsNew) {
    std::vector<ChestOpenPage::ChestItem> entries;
    for (const CharacterVisualData& character : catalog.Characters()) {
        if (!character.ClientOnlyObject) {
            entries.push_back(EntryOf(character, showAsNew));
        }
    }
    return entries;
}

std::vector<ChestOpenPage::ChestItem> AllItems(const ItemCatalog& catalog, bool showAsNew) {
    std::vector<ChestOpenPage::ChestItem> entries;
    for (const CharacterVisualData& character : catalog.Characters()) {
        if (character.ClientOnlyObject) {
            continue;
        }
        for (const WeaponData& weapon : character.Weapons) {
            // A weapon or hat without an id gets no entry, so a character may add fewer entries
            // than it has items, or none.
            if (!weapon.UniqueId.empty()) {
                entries.push_back(EntryOf(weapon, showAsNew));
            }
        }
        for (const HatData& hat : character.Hats) {
            if (!hat.UniqueId.empty()) {
                entries.push_back(EntryOf(hat, showAsNew));
            }
        }
    }
    return entries;
}

void OpenChest(std::vector<ChestOpenPage::ChestItem> entries) {
    // The manager, its chest page and a current menu must all be there. If one is missing, the
    // list is dropped with the warning.
    if (MainMenuManager* menus = MainMenuManager::Instance(); menus && menus->ChestOpen && menus->CurrentMenu()) {
        menus->DebugOpenChestWithItems(std::move(entries));
    } else {
        Log::Warning("[DEBUG]: MainMenuManager Was Not Found When Opening Debug Gacha");
    }
}

} // namespace tussel::DebugRewards
