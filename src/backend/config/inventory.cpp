/*
 * Applies the server's item totals to a map keyed by item name and answers lookups from it. Update
 * passes each entry to Store, which uses the configuration to turn the type into a name, so the
 * configuration must be read first. The other getters build on TryGetItem.
 */
#include "backend/config/inventory.h"

#include "backend/backend_log.h"
#include "backend/config/tussel_game_config.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tussel::NetClient {

void Inventory::Update(const TusselGameConfig& config, const Protocol::Inventory& inventory) {
    if (!inventory.items) {
        return;
    }
    for (const tussel::Item& item : *inventory.items) {
        Store(config, item);
    }
    // Runs once per list, after the last entry, so listeners never see a half-applied update.
    OnUpdated.Invoke();
}

void Inventory::Store(const TusselGameConfig& config, const tussel::Item& item) {
    // Keys are only counted: they never enter the map, and a total of 0 is stored like any other.
    if (item.type == GACHA_KEY_TYPE) {
        m_gachaKeyCount = item.value;
        return;
    }
    const auto known = config.Types().find(item.type);
    if (known == config.Types().end()) {
        Log::Error(fmt::format("Server has unknown item in the inventory (category {}, subcategory {}).",
                               item.type.categoryId, item.type.subCategoryId));
        // Skips this entry alone; the rest of the list is still applied.
        return;
    }
    const std::string& name = known->second;
    if (item.value == 0) {
        m_items.erase(name);
    } else {
        m_items[name] = {item.id.id, name, item.value, item.seen, item};
    }
}

const Inventory::Item* Inventory::TryGetItem(std::string_view name) const {
    const auto held = m_items.find(name);
    return held != m_items.end() ? &held->second : nullptr;
}

std::int64_t Inventory::GetItemCount(std::string_view name) const {
    const Item* held = TryGetItem(name);
    return held ? held->Count : 0;
}

tussel::Item Inventory::GetServerItem(std::string_view name) const {
    const Item* held = TryGetItem(name);
    if (!held) {
        throw std::logic_error(fmt::format("Item \"{}\" is not in the inventory.", name));
    }
    return held->ServerItem;
}

// The count is not compared with the number held.
tussel::Item Inventory::GetServerItemWithCount(std::string_view name, std::int64_t count) const {
    tussel::Item item = GetServerItem(name);
    item.value = count;
    return item;
}

} // namespace tussel::NetClient
