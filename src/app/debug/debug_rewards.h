#pragma once

#include "menus/rewards/chest_open_page.h"

#include <vector>

namespace tussel {
class ItemCatalog;
}

/// Ready-made reward reveals of the whole catalog, for looking at every character and item as a prize.
namespace tussel::DebugRewards {

/// Each character that the backend has, in catalog order.
std::vector<ChestOpenPage::ChestItem> AllCharacters(const ItemCatalog& catalog, bool showAsNew);
/// For each such character, its weapons, then its hats.
std::vector<ChestOpenPage::ChestItem> AllItems(const ItemCatalog& catalog, bool showAsNew);
/// In the main menu's reward reveal; elsewhere a warning.
void OpenChest(std::vector<ChestOpenPage::ChestItem> entries);

} // namespace tussel::DebugRewards
