#pragma once

#include "backend/config/inventory.h"
#include "backend/protocol/config_json.h"
#include "backend/protocol/fixed_ids.h"
#include "backend/protocol/game_mode_schedule.h"

#include <set>

namespace tussel {

/// The lookups made from the backend's configuration document, and the player's items. A gap in the document or an
/// unknown name is logged as an error and answered with a neutral value; no lookup throws.
class TusselGameConfig {
public:
    using NameSet = std::set<std::string, std::less<>>;
    using GameModeInfo = GameModeSchedule::Current;

    struct GameModeUnlock {
        int MinTrophyCount = 0;
        int KeyCap = 0;
    };
    struct UpgradeCost {
        std::int64_t CoinPrice = -1;
        std::int64_t PowerPointPrice = -1;
    };
    struct GachaTierContent {
        /// -1 when the document has no such player tier.
        int MinTrophyCount = -1;
        NameSet Characters;
        NameSet Weapons;
        NameSet Hats;
        NameSet OtherItems;
    };

    NetClient::Inventory Inventory;

    /// Throws JsonError for a text that is no valid document. Upgrade costs and unlock tiers of items that a later
    /// document no longer lists are kept.
    ConfigJson Parse(std::string_view jsonConfig);

    const std::map<ItemType, std::string>& Types() const { return m_types; }
    const NameMap<ItemType>& Ids() const { return m_ids; }
    /// By the mode's item name, "GameMode_" and its id.
    const NameMap<GameModeUnlock>& GameModeUnlocks() const { return m_gameModeUnlocks; }
    /// By the tier's number as text.
    const NameMap<GachaTierContent>& GachaTierContents() const { return m_gachaTierContents; }
    int MaxCharacterLevel() const { return m_maxCharacterLevel; }
    int MaxWeaponLevel() const { return m_maxWeaponLevel; }
    int MaxHatLevel() const { return m_maxHatLevel; }
    const StatsConfigJson& ItemStatsConfig() const { return m_itemStatsConfig; }
    const TrophyRoadConfigJson& TrophyRoadConfig() const { return m_trophyRoadConfig; }
    std::int64_t KeyGachaPriceInKeys() const { return m_keyGachaPriceInKeys; }

    std::optional<std::string> GetItemName(ItemType key) const;
    std::optional<std::string> GetCharacterWithSubcategoryId(int subcategoryId) const;
    /// These three give -1 when there is none; only the last does not log it.
    int GetItemCategoryId(std::string_view itemId) const;
    int GetCharacterSubcategoryId(std::string_view itemId) const;
    int GetItemUnlockTier(std::string_view item) const;
    /// An item's level is its count, but asking for the level of an item that is not held is an error.
    int GetItemLevel(std::string_view itemId) const;
    std::int64_t GetItemCount(std::string_view itemId) const { return Inventory.GetItemCount(itemId); }
    /// Of the step from `currentLevel` to the next.
    UpgradeCost GetUpgradeCost(std::string_view item, int currentLevel) const;
    GameModeInfo GetGameModeForTime(double secondsFromMidnight) const { return m_schedule.At(secondsFromMidnight); }

protected:
    GameModeSchedule m_schedule;

private:
    void ReadItems(const ConfigJson& config);
    void ReadGameModeUnlocks(const RewardsConfigJson& rewards);
    void ReadTiers(const ConfigJson& config);
    void ReadKeyGachaPrice(const RewardsConfigJson& rewards);
    /// Returns the highest level listed.
    template <class Level> int ReadUpgradeCosts(const std::vector<Level>& levels);
    void ReadSchedule(const RewardsConfigJson& rewards);
    NameSet& SetFor(GachaTierContent& content, std::string_view item) const;
    std::optional<ItemType> TypeOf(std::string_view itemId) const;

    std::map<ItemType, std::string> m_types;
    NameMap<ItemType> m_ids;
    NameMap<GameModeUnlock> m_gameModeUnlocks;
    NameMap<int> m_itemUnlockTier;
    NameMap<std::map<int, UpgradeCost>> m_upgradeCost;
    NameSet m_characterItems;
    NameSet m_weaponItems;
    NameSet m_hatItems;
    int m_maxCharacterLevel = 0;
    int m_maxWeaponLevel = 0;
    int m_maxHatLevel = 0;
    NameMap<GachaTierContent> m_gachaTierContents;
    StatsConfigJson m_itemStatsConfig;
    TrophyRoadConfigJson m_trophyRoadConfig;
    std::int64_t m_keyGachaPriceInKeys = 0;
};

} // namespace tussel
