#pragma once

#include "backend/protocol/values.h"

namespace tussel {
class TusselGameConfig;
}

/// What the player holds, by the backend's item names. Anything that is not held counts 0.
namespace tussel::InventoryHelpers {

std::int64_t GetItemCount(std::string_view itemName);
std::int64_t GetItemCount(ItemType itemId);
/// The count of the item itself. Asking for the level of an item that is not held logs an error.
int GetItemLevel(std::string_view itemName);
bool ItemIsUnlocked(std::string_view itemName);
std::int64_t GetTotalTrophyCount();
std::int64_t GetTotalTrophyCount(const TusselGameConfig& config);

} // namespace tussel::InventoryHelpers
