/*
 * Turns the tuning files into lookup tables: names to item types and back, collectibles with their
 * tiers, modes and the day's schedule. The constructor loads the files and then registers names in
 * steps, because later steps look up what earlier ones entered. CheckNames runs last, once the
 * names that the files may refer to are known, and throws if they do not fit together. After that
 * the tables stay as they are, so pointers into them hold as long as the Balance does.
 */
#include "local/server/backend/balance.h"

#include "base/json.h"
#include "base/json_file.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {
namespace {

constexpr int MINUTES_A_DAY = 24 * 60;

} // namespace

Balance::Balance(const Path& folder)
    : m_economy(EconomyFile::Load(folder / "economy.json")), m_stats(ItemStatsFile::Load(folder / "item_stats.json")),
      m_botNames(LoadJsonFile<std::vector<std::string>>(folder / "bot_names.json")) {
    Name(COIN_TYPE.categoryId, COIN_TYPE.subCategoryId, "Coin");
    Name(ItemCategory::GEM, 1, "Gem");
    Name(ItemCategory::BOX, 1, std::string(KEY_GACHA_NAME));
    for (int number = 1; const auto& character : m_stats.Characters) {
        AddCharacter(character, number++);
    }
    for (const auto& mode : m_economy.GameModes) {
        // GameMode::Validate refuses ids without a battle type, so the lookup is dereferenced
        // unchecked. Both names must be registered before TypeOf asks for them below.
        const BattleType type = *BattleTypeNamed("GameMode_" + mode.Id);
        Name(ItemCategory::GAME_MODE, static_cast<int>(type), "GameMode_" + mode.Id);
        Name(ItemCategory::MODE_KEY, static_cast<int>(type), "Key_" + mode.Id);
        m_modes.push_back({mode, type, TypeOf("GameMode_" + mode.Id), TypeOf("Key_" + mode.Id)});
    }
    // Tier 1 gets no league item, as no step of the road leads to it.
    for (int tier = 2; tier <= std::ssize(m_economy.Tiers); ++tier) {
        Name(ItemCategory::LEAGUE, tier, LeagueName(tier));
    }
    for (const auto& step : m_economy.Road) {
        Name(ItemCategory::ROAD_TOKEN, step.Id, fmt::format("TrophyRoad_{}", step.Id));
    }
    for (const auto& [start, mode] : Rotation()) {
        m_schedule.Add({static_cast<double>(start), mode->Type});
    }
    CheckNames(folder / "economy.json");
}

void Balance::Name(std::int16_t category, int subcategory, std::string name) {
    const ItemType type{category, static_cast<std::int16_t>(subcategory)};
    m_types[name] = type;
    m_names[type] = std::move(name);
}

void Balance::AddCollectible(ItemType type, std::string_view kind, const std::string& serverId, ItemType owner) {
    Collectible item{fmt::format("{}{}", kind, serverId), type, type, owner};
    ++item.Points.categoryId;
    Name(type.categoryId, type.subCategoryId, item.Name);
    Name(item.Points.categoryId, type.subCategoryId, fmt::format("{}Point{}", kind, serverId));
    // Stops at the first tier that lists the item. One that no tier lists keeps 0, which
    // CheckNames refuses.
    for (int tier = 1; tier <= std::ssize(m_economy.Tiers) && item.Tier == 0; ++tier) {
        item.Tier = std::ranges::count(Tier(tier).Unlocks, item.Name) > 0 ? tier : 0;
    }
    m_collectibles.push_back(std::move(item));
}

void Balance::AddCharacter(const ItemStatsFile::Character& character, int number) {
    const ItemType type{ItemCategory::CHARACTER, static_cast<std::int16_t>(number)};
    AddCollectible(type, "Character", "_" + character.Id, type);
    Name(ItemCategory::TROPHY, number, "Trophy_" + character.Id);
    for (int slot = 1; slot <= std::ssize(character.Weapons); ++slot) {
        // Character 2's third weapon gets subcategory 2 * 10 + 3 = 23. With at most nine slots,
        // that character's highest is 29, clear of character 3's first at 31.
        AddCollectible(GearType(ItemCategory::WEAPON, number, slot), "Weapon", fmt::format("{}_{}", slot, character.Id),
                       type);
    }
    for (int slot = 1; slot <= std::ssize(character.Hats); ++slot) {
        AddCollectible(GearType(ItemCategory::HAT, number, slot), "Hat", fmt::format("{}_{}", slot, character.Id),
                       type);
    }
}

void Balance::CheckNames(const Path& economyFile) {
    const auto require = [&](bool condition, std::string_view field, std::string_view name, std::string_view problem) {
        if (!condition) {
            throw JsonError(fmt::format("{}: {}: \"{}\" {}", economyFile.native(), field, name, problem));
        }
    };
    for (const std::string& name : m_economy.StarterItems) {
        require(m_types.contains(name), "StarterItems", name, "is not an item");
    }
    for (int tier = 1; tier <= std::ssize(m_economy.Tiers); ++tier) {
        // TrophiesFor gives 0 for a league that the road lacks, so a missing step fails the same
        // test as one out of order. With League_2 at 100 trophies, League_3 must lie above 100.
        require(tier == 1 || TrophiesFor(LeagueName(tier)) > TrophiesFor(LeagueName(tier - 1)), "Road",
                LeagueName(tier), "is missing or out of order");
        for (const std::string& name : Tier(tier).Unlocks) {
            require(std::ranges::count(m_collectibles, name, &Collectible::Name) > 0, "Tiers", name,
                    "is no character, weapon or hat");
        }
    }
    for (const Collectible& item : m_collectibles) {
        require(item.Tier > 0, "Tiers", item.Name, "is in no tier");
    }
    for (const auto& step : m_economy.Road) {
        require(m_types.contains(step.Gives), "Road", step.Gives, "is not an item");
        // TypeOf throws std::out_of_range for an unknown name, so the check above has to come
        // first to report the field.
        const ItemType type = TypeOf(step.Gives);
        const bool hasCard = FindCollectible(type) || type.categoryId == ItemCategory::BOX ||
                             type.categoryId == ItemCategory::GAME_MODE || type.categoryId == ItemCategory::LEAGUE;
        require(hasCard, "Road", step.Gives, "cannot be shown on the road");
    }
}

std::vector<std::pair<int, const Balance::Mode*>> Balance::Rotation() const {
    std::vector<std::pair<int, const Mode*>> turns;
    for (int minute = 0; minute < MINUTES_A_DAY; minute += m_economy.RotationMinutes) {
        // The size before the insertion is the turn's number, so the modes repeat in file order.
        // At 100 minutes the turns start at 0, 100 and so on to 1400, and the last one is just 40
        // minutes long. EconomyFile::Validate demands a positive length and at least one mode,
        // which keeps the loop finite and the modulo defined.
        turns.emplace_back(minute * 60, &m_modes[turns.size() % m_modes.size()]);
    }
    return turns;
}

const Collectible* Balance::FindCollectible(ItemType type) const {
    const auto found = std::ranges::find_if(
        m_collectibles, [&](const Collectible& item) { return item.Type == type || item.Points == type; });
    return found != m_collectibles.end() ? &*found : nullptr;
}

const Balance::Mode* Balance::FindMode(BattleType type) const {
    const auto found = std::ranges::find(m_modes, type, &Mode::Type);
    return found != m_modes.end() ? &*found : nullptr;
}

const EconomyFile::Tier& Balance::Tier(int number) const {
    // With five tiers, 7 becomes 5 and then index 4. Zero wraps round to a huge index, for which
    // at() throws.
    return m_economy.Tiers.at(std::min<std::size_t>(number, m_economy.Tiers.size()) - 1);
}

int Balance::TrophiesFor(std::string_view name) const {
    const auto step = std::ranges::find(m_economy.Road, name, &EconomyFile::RoadStep::Gives);
    return step != m_economy.Road.end() ? step->Trophies : 0;
}

} // namespace tussel
