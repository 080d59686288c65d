#pragma once

#include "backend/protocol/values.h"
#include "base/callback_list.h"

#include <map>

namespace tussel {

class TusselGameConfig;

template <class Value> using NameMap = std::map<std::string, Value, std::less<>>;

namespace NetClient {

/// The client's mirror of what the player holds, by the configuration's item names. No stored count is 0.
class Inventory {
public:
    struct Item {
        std::int64_t ServerId = 0;
        /// The item's name.
        std::string Type;
        /// For a character, a weapon or a hat, this is its level.
        std::int64_t Count = 0;
        bool Seen = false;
        tussel::Item ServerItem;
    };

    /// Takes new totals; items that the list does not name stay as they are. An absent list does nothing at all.
    void Update(const TusselGameConfig& config, const Protocol::Inventory& inventory);
    CallbackList<> OnUpdated;

    /// Null when not held.
    const Item* TryGetItem(std::string_view name) const;
    std::int64_t GetItemCount(std::string_view name) const;
    /// Both throw std::logic_error when the item is not held.
    tussel::Item GetServerItem(std::string_view name) const;
    tussel::Item GetServerItemWithCount(std::string_view name, std::int64_t count) const;

    const NameMap<Item>& AllItems() const { return m_items; }
    std::int64_t GachaKeyCount() const { return m_gachaKeyCount; }

private:
    void Store(const TusselGameConfig& config, const tussel::Item& item);

    NameMap<Item> m_items;
    std::int64_t m_gachaKeyCount = 0;
};

} // namespace NetClient
} // namespace tussel
