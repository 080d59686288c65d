/*
 * Turns inventory counts and configured prices into the level, upgrade progress and unlock league
 * of a catalog entry. ReadUpgradeValues takes the level first and compares it with LevelCapOf,
 * because the level decides whether there is a next price to look up.
 */
#include "menus/characters/upgrade_values.h"

#include "backend/meta_game_config.h"
#include "menus/catalog/catalog_entries.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/tier_collection.h"

namespace tussel {

int LevelCapOf(const DataObject& entry) {
    const MetaGameConfig& config = MetaGameConfig::Instance();
    // An entry that is not ItemData falls through to the character cap, and an item that is not a
    // weapon gets the hat cap.
    if (const auto* item = dynamic_cast<const ItemData*>(&entry)) {
        return item->Kind() == ItemData::ItemType::Weapon ? config.MaxWeaponLevel() : config.MaxHatLevel();
    }
    return config.MaxCharacterLevel();
}

UpgradeValues ReadUpgradeValues(const DataObject& entry) {
    const std::string inventoryId = entry.GetInventoryId();
    UpgradeValues values;
    // The count held under the entry's own id is its level; the duplicates are counted separately,
    // under the server point id.
    values.Level = static_cast<int>(InventoryHelpers::GetItemCount(inventoryId));
    if (values.Level >= LevelCapOf(entry)) {
        values.Duplicates = values.NeededDuplicates = 1;
        values.IsMaxLevel = true;
        return values;
    }
    values.Duplicates = static_cast<int>(InventoryHelpers::GetItemCount(entry.GetServerPointId()));
    values.NeededDuplicates =
        static_cast<int>(MetaGameConfig::Instance().GetUpgradeCost(inventoryId, values.Level).PowerPointPrice);
    return values;
}

std::string UnlockLeagueName(const DataObject& entry) {
    const int tier = MetaGameConfig::Instance().GetItemUnlockTier(entry.GetInventoryId());
    const auto& tiers = TierCollection::Current().Tiers();
    // Tiers count from 1: with 5 tiers, 1 to 5 pass, while 0 and 6 give an empty name.
    if (tier < 1 || tier > static_cast<int>(tiers.size())) {
        return {};
    }
    return TierCollection::Current().GetTier(std::to_string(tier)).LeagueName;
}

} // namespace tussel
