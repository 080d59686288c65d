#pragma once

#include "backend/protocol/fixed_ids.h"
#include "backend/protocol/game_mode_schedule.h"
#include "local/server/backend/balance_files.h"

#include <map>

namespace tussel {

/// The points of a character, a weapon or a hat are in the category after its own, under the same subcategory.
namespace ItemCategory {
inline constexpr std::int16_t CHARACTER = CHARACTER_CATEGORY;
inline constexpr std::int16_t CHARACTER_POINT = 101;
inline constexpr std::int16_t WEAPON = 200;
inline constexpr std::int16_t WEAPON_POINT = 201;
inline constexpr std::int16_t HAT = 202;
inline constexpr std::int16_t HAT_POINT = 203;
inline constexpr std::int16_t BOX = 300;
inline constexpr std::int16_t COIN = 400;
inline constexpr std::int16_t GEM = 401;
inline constexpr std::int16_t TROPHY = TROPHY_CATEGORY;
inline constexpr std::int16_t LEAGUE = 600;
inline constexpr std::int16_t MODE_KEY = 700;
inline constexpr std::int16_t ROAD_TOKEN = 800;
inline constexpr std::int16_t GAME_MODE = 900;
} // namespace ItemCategory

inline constexpr ItemType COIN_TYPE{ItemCategory::COIN, 1};

/// A character, a weapon or a hat: what has levels.
struct Collectible {
    std::string Name;
    ItemType Type;
    ItemType Points;
    /// Itself, for a character.
    ItemType Owner;
    /// The first tier whose boxes hold it.
    int Tier = 0;
};

/// The tuning files, checked against each other and ready for looking things up.
class Balance {
public:
    struct Mode : EconomyFile::GameMode {
        BattleType Type{};
        ItemType Unlock;
        ItemType Keys;
    };

    /// Throws FileError or JsonError, naming the file and the field.
    explicit Balance(const Path& folder);

    const EconomyFile& Economy() const { return m_economy; }
    const ItemStatsFile& Stats() const { return m_stats; }
    /// Every item that has a name.
    const std::map<ItemType, std::string>& Names() const { return m_names; }
    const std::vector<Collectible>& Collectibles() const { return m_collectibles; }
    const std::vector<Mode>& Modes() const { return m_modes; }
    /// What the backend's bot players are called, as the client's own list for bots it names itself.
    const std::vector<std::string>& BotNames() const { return m_botNames; }
    const GameModeSchedule& Schedule() const { return m_schedule; }
    /// The modes of one day, each with its start in seconds from midnight.
    std::vector<std::pair<int, const Mode*>> Rotation() const;
    int MaxLevel() const { return static_cast<int>(m_economy.LevelPrices.size()); }

    /// For the names that the tuning files use.
    ItemType TypeOf(std::string_view name) const { return m_types.at(std::string(name)); }
    /// By its own type or that of its points. Null for any other item.
    const Collectible* FindCollectible(ItemType type) const;
    const Mode* FindMode(BattleType type) const;
    /// From 1. A tier past the last, left from other tuning, counts as the last.
    const EconomyFile::Tier& Tier(int number) const;
    /// Where the road gives the item; 0 if it does not.
    int TrophiesFor(std::string_view name) const;

    static std::string LeagueName(int tier) { return "League_" + std::to_string(tier); }
    /// `slot` counts from 1.
    static ItemType GearType(std::int16_t category, int character, int slot) {
        return {category, static_cast<std::int16_t>(character * 10 + slot)};
    }

private:
    void Name(std::int16_t category, int subcategory, std::string name);
    void AddCollectible(ItemType type, std::string_view kind, const std::string& serverId, ItemType owner);
    void AddCharacter(const ItemStatsFile::Character& character, int number);
    void CheckNames(const Path& economyFile);

    EconomyFile m_economy;
    ItemStatsFile m_stats;
    std::map<ItemType, std::string> m_names;
    std::map<std::string, ItemType> m_types;
    std::vector<Collectible> m_collectibles;
    std::vector<Mode> m_modes;
    std::vector<std::string> m_botNames;
    GameModeSchedule m_schedule;
};

} // namespace tussel
