/*
 * Turns the configuration document into lookup tables and answers queries from them. Parse reads
 * the whole document first, then fills the tables section by section; item names come before the
 * gacha tiers, which are sorted by them. The tables refer to each other by item name or by the
 * pair of category and subcategory. Most of them are emptied or overwritten on each Parse, so a
 * later document replaces the earlier one. Queries change nothing, and they work on whatever the
 * last Parse left behind.
 */
#include "backend/config/tussel_game_config.h"

#include "backend/backend_log.h"
#include "base/json_reader.h"
#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {
namespace {

int CategoryId(const ConfigJson& config, std::string_view name) {
    const auto& categories = config.Categories;
    // Searches from the back, so the last of several categories with the same name wins.
    const auto last = std::ranges::find(categories.rbegin(), categories.rend(), name, &ConfigJson::Category::Name);
    if (last == categories.rend()) {
        NetClient::Log::Error(fmt::format("Missing {} category in the config.", ToLowerAscii(name)));
        return -1;
    }
    return last->Id;
}

} // namespace

ConfigJson TusselGameConfig::Parse(std::string_view jsonConfig) {
    const Json document = Json::Parse(jsonConfig);
    // Both steps that can reject the text come before the first change to a member, so a bad
    // document leaves the earlier tables as they were.
    ConfigJson config = ConfigJson::Read(JsonReader(document, JsonDialect::Wire));
    NetClient::Log::Info(fmt::format("Config has Unix Timestamp of {}.", config.UnixTimestamp));

    // Must run before ReadTiers, because SetFor sorts tier contents by the name sets filled here.
    ReadItems(config);
    ReadGameModeUnlocks(config.RewardsConfig);
    ReadTiers(config);
    NetClient::Log::Info(
        fmt::format("Items in the config: {}, gacha tiers: {}.", m_types.size(), m_gachaTierContents.size()));
    ReadKeyGachaPrice(config.RewardsConfig);
    m_maxCharacterLevel = ReadUpgradeCosts(config.StatsConfig.CharacterLevels);
    m_maxHatLevel = ReadUpgradeCosts(config.StatsConfig.HatLevels);
    m_maxWeaponLevel = ReadUpgradeCosts(config.StatsConfig.WeaponLevels);
    ReadSchedule(config.RewardsConfig);
    m_itemStatsConfig = config.StatsConfig;
    m_trophyRoadConfig = config.TrophyRoadConfig;
    return config;
}

void TusselGameConfig::ReadItems(const ConfigJson& config) {
    m_types.clear();
    m_ids.clear();
    m_characterItems.clear();
    m_weaponItems.clear();
    m_hatItems.clear();
    const int characterCategory = CategoryId(config, "Character");
    const int weaponCategory = CategoryId(config, "Weapon");
    const int hatCategory = CategoryId(config, "Hat");
    // An item whose category matches none of the three joins no name set, and SetFor then files it
    // under OtherItems. When a name or a type is listed twice, the later entry replaces the
    // earlier one in its map.
    for (const ConfigJson::Item& item : config.Items) {
        const ItemType type{item.CategoryId, item.SubcategoryId};
        m_types[type] = item.ItemName;
        m_ids[item.ItemName] = type;
        if (item.CategoryId == characterCategory) {
            m_characterItems.insert(item.ItemName);
        } else if (item.CategoryId == weaponCategory) {
            m_weaponItems.insert(item.ItemName);
        } else if (item.CategoryId == hatCategory) {
            m_hatItems.insert(item.ItemName);
        }
    }
}

void TusselGameConfig::ReadGameModeUnlocks(const RewardsConfigJson& rewards) {
    m_gameModeUnlocks.clear();
    for (const auto& unlock : rewards.GameModeUnlocks) {
        // Replaces the whole entry, which sets KeyCap back to 0; the caps therefore have to be
        // read in a second pass.
        m_gameModeUnlocks[unlock.GameMode] = {.MinTrophyCount = unlock.MinTrophyCount};
    }
    for (const auto& cap : rewards.GameModeKeyCaps) {
        if (!m_gameModeUnlocks.contains(cap.GameMode)) {
            NetClient::Log::Error(
                fmt::format("Min trophy count was not specified for game mode \"{}\".", cap.GameMode));
        }
        // Creates the entry if the mode had no unlock, with a MinTrophyCount of 0, so a second cap
        // for that mode logs nothing.
        m_gameModeUnlocks[cap.GameMode].KeyCap = cap.KeyCap;
    }
}

void TusselGameConfig::ReadTiers(const ConfigJson& config) {
    m_gachaTierContents.clear();
    for (const auto& tier : config.RewardsConfig.PlayerTiers) {
        // The first listing of a tier wins; a repeated one does not change its trophy count.
        m_gachaTierContents.try_emplace(std::to_string(tier.Tier),
                                        GachaTierContent{.MinTrophyCount = tier.MinTrophyCount});
    }
    for (const auto& entry : config.GachaConfig.TierContents) {
        const std::string tier = std::to_string(entry.Tier);
        if (!m_gachaTierContents.contains(tier)) {
            NetClient::Log::Error(
                fmt::format("Min trophy count was not specified for tier \"{}\" in the config.", tier));
        }
        // A tier that is missing from the player tiers is created here with a MinTrophyCount of
        // -1, so its gap is logged only for its first item.
        SetFor(m_gachaTierContents[tier], entry.ItemName).insert(entry.ItemName);
        // The last entry decides: an item listed under tier 2 and then under tier 5 is in the
        // contents of both, but its unlock tier is 5.
        m_itemUnlockTier[entry.ItemName] = entry.Tier;
    }
}

// The result refers into `content`, so inserting through it changes the tier itself.
TusselGameConfig::NameSet& TusselGameConfig::SetFor(GachaTierContent& content, std::string_view item) const {
    if (m_characterItems.contains(item)) {
        return content.Characters;
    }
    if (m_weaponItems.contains(item)) {
        return content.Weapons;
    }
    return m_hatItems.contains(item) ? content.Hats : content.OtherItems;
}

void TusselGameConfig::ReadKeyGachaPrice(const RewardsConfigJson& rewards) {
    const auto price = std::ranges::find(rewards.GachaPrices, KEY_GACHA_NAME, &RewardsConfigJson::GachaPrice::ItemName);
    const bool found = price != rewards.GachaPrices.end();
    if (!found) {
        NetClient::Log::Error(fmt::format("Price for \"{}\" was not found in config.", KEY_GACHA_NAME));
    }
    // Without a price the value becomes 0 instead of keeping the one from an earlier document.
    m_keyGachaPriceInKeys = found ? price->PriceInKeys : 0;
}

// Characters, hats and weapons share one cost table, keyed by item name and then by level. The
// maximum covers the given list alone: levels 1, 3 and 2 give 3, and an empty list gives 0.
template <class Level> int TusselGameConfig::ReadUpgradeCosts(const std::vector<Level>& levels) {
    int highest = 0;
    for (const Level& level : levels) {
        m_upgradeCost[level.ItemName][level.Level] = {level.Price, level.PowerPointPrice};
        highest = std::max(highest, level.Level);
    }
    return highest;
}

void TusselGameConfig::ReadSchedule(const RewardsConfigJson& rewards) {
    m_schedule = {};
    for (const auto& rotation : rewards.GameModeRotations) {
        const auto type = BattleTypeNamed(rotation.GameMode);
        if (!type) {
            NetClient::Log::Error(fmt::format("Unknown game mode in the schedule: \"{}\".", rotation.GameMode));
        }
        // An unknown mode still takes its place in the schedule, with a substitute battle type, so
        // its start time is not lost.
        m_schedule.Add({rotation.UtcTime.SinceMidnight.count(), type.value_or(BattleType::Zozavuzevud)});
    }
}

std::optional<std::string> TusselGameConfig::GetItemName(ItemType key) const {
    if (const auto known = m_types.find(key); known != m_types.end()) {
        return known->second;
    }
    NetClient::Log::Error(fmt::format("Invalid item ({}, {}).", key.categoryId, key.subCategoryId));
    return std::nullopt;
}

std::optional<std::string> TusselGameConfig::GetCharacterWithSubcategoryId(int subcategoryId) const {
    const auto known = m_types.find({CHARACTER_CATEGORY, static_cast<std::int16_t>(subcategoryId)});
    // The cast to 16 bits can wrap: 65537 becomes 1 and would find the character with subcategory
    // 1. Comparing with the uncut argument turns such a number away.
    if (known != m_types.end() && known->first.subCategoryId == subcategoryId) {
        return known->second;
    }
    NetClient::Log::Error(fmt::format("Subcategory ID \"${}\" does not resolve to a character item.", subcategoryId));
    return std::nullopt;
}

// Logs the unknown name itself, so callers only have to translate an empty result.
std::optional<ItemType> TusselGameConfig::TypeOf(std::string_view itemId) const {
    if (const auto known = m_ids.find(itemId); known != m_ids.end()) {
        return known->second;
    }
    NetClient::Log::Error(fmt::format("Invalid item id \"{}\".", itemId));
    return std::nullopt;
}

int TusselGameConfig::GetItemCategoryId(std::string_view itemId) const {
    const auto type = TypeOf(itemId);
    return type ? type->categoryId : -1;
}

int TusselGameConfig::GetCharacterSubcategoryId(std::string_view itemId) const {
    const auto type = TypeOf(itemId);
    // Tests against the fixed category id, whereas ReadItems finds its category by name in the
    // document. An unknown name skips this branch and reaches the -1 below without a second
    // message.
    if (type && type->categoryId != CHARACTER_CATEGORY) {
        NetClient::Log::Error(fmt::format("Item \"{}\" is not a character.", itemId));
        return -1;
    }
    return type ? type->subCategoryId : -1;
}

int TusselGameConfig::GetItemUnlockTier(std::string_view item) const {
    const auto known = m_itemUnlockTier.find(item);
    return known != m_itemUnlockTier.end() ? known->second : -1;
}

int TusselGameConfig::GetItemLevel(std::string_view itemId) const {
    if (!Inventory.TryGetItem(itemId)) {
        NetClient::Log::Error(fmt::format("There is no item \"{}\" in the inventory.", itemId));
    }
    // An item that is not held is logged above and still gets an answer, level 0.
    return static_cast<int>(GetItemCount(itemId));
}

// Either gap, an unlisted item or an unlisted level, gives -1 for both prices, which a caller can
// tell from a free upgrade at 0.
TusselGameConfig::UpgradeCost TusselGameConfig::GetUpgradeCost(std::string_view item, int currentLevel) const {
    const auto levels = m_upgradeCost.find(item);
    if (levels == m_upgradeCost.end()) {
        NetClient::Log::Error(fmt::format("Item \"{}\" does not have information about upgrade costs.", item));
        return {};
    }
    const auto cost = levels->second.find(currentLevel);
    if (cost == levels->second.end()) {
        NetClient::Log::Error(fmt::format("Item \"{}\" does not have upgrade cost for level {}.", item, currentLevel));
        return {};
    }
    return cost->second;
}

} // namespace tussel
