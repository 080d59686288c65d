/*
 * Answers questions about the player's items from the MetaGameConfig instance, which is asked anew
 * at each call, so no result is kept here.
 */
#include "menus/catalog/inventory_helpers.h"

#include "backend/meta_game_config.h"

namespace tussel::InventoryHelpers {

std::int64_t GetItemCount(std::string_view itemName) {
    return MetaGameConfig::Instance().GetItemCount(itemName);
}

// An id for which the config has no name counts 0.
std::int64_t GetItemCount(ItemType itemId) {
    const auto name = MetaGameConfig::Instance().GetItemName(itemId);
    return name ? GetItemCount(*name) : 0;
}

int GetItemLevel(std::string_view itemName) {
    return MetaGameConfig::Instance().GetItemLevel(itemName);
}

bool ItemIsUnlocked(std::string_view itemName) {
    return GetItemCount(itemName) > 0;
}

std::int64_t GetTotalTrophyCount() {
    return GetTotalTrophyCount(MetaGameConfig::Instance());
}

// The rows of TrophyItemList decide what counts as a trophy. The config is a parameter, so the
// same sum can be taken over one other than the instance.
std::int64_t GetTotalTrophyCount(const TusselGameConfig& config) {
    std::int64_t total = 0;
    for (const auto& row : TrophyItemList::Data) {
        total += config.GetItemCount(row.ItemName);
    }
    return total;
}

} // namespace tussel::InventoryHelpers
