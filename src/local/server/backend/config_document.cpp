/*
 * Lays the balance rules out as the rows of the configuration document. MakeConfigDocument starts
 * with the categories and the rewards, then appends rows for item names, modes, characters,
 * collectibles and road steps. Each character goes through AddCharacter, which writes its level
 * rows and passes its weapons and hats to AddGear, so both append to the same stats tables. Rows
 * name their items through balance.Names(), which therefore has to know each type that is looked
 * up.
 */
#include "local/server/backend/config_document.h"

#include <cmath>

namespace tussel {
namespace {

constexpr std::int64_t FRACTION_DENOMINATOR = 1000;
constexpr const char* KEY_CAP_RESET_TIME = "00:00:00";

std::vector<ConfigJson::Category> Categories() {
    using namespace ItemCategory;
    return {{CHARACTER, "Character"},
            {CHARACTER_POINT, "CharacterPoint"},
            {WEAPON, "Weapon"},
            {WEAPON_POINT, "WeaponPoint"},
            {HAT, "Hat"},
            {HAT_POINT, "HatPoint"},
            {BOX, "Gacha"},
            {COIN, "Coin"},
            {GEM, "Gem"},
            {TROPHY, "Trophy"},
            {GACHA_KEY_TYPE.categoryId, "GachaKey"},
            {LEAGUE, "League"},
            {MODE_KEY, "Key"},
            {ROAD_TOKEN, "TrophyRoad"},
            {GAME_MODE, "GameMode"}};
}

FixedPoint Fraction(double value) {
    return {std::llround(value * FRACTION_DENOMINATOR), FRACTION_DENOMINATOR};
}

// A value that is not given stays empty, which keeps it apart from a given zero.
std::optional<FixedPoint> Fraction(std::optional<double> value) {
    return value ? std::optional(Fraction(*value)) : std::nullopt;
}

// Writes one row per level, one row of special values and one entry in ItemNames. The level rows
// carry two names: the one from balance.Names() and the gear's own.
void AddGear(StatsConfigJson& stats, const Balance& balance, ItemType type, const ItemStatsFile::Gear& gear,
             const std::string& character) {
    const std::string& name = balance.Names().at(type);
    // Whatever is not a weapon lands among the hats, so callers may pass only these two
    // categories.
    auto& levels = type.categoryId == ItemCategory::WEAPON ? stats.WeaponLevels : stats.HatLevels;
    // The price list sets how many levels there are: three prices make levels 1, 2 and 3, with
    // attack and defense read for the same level as the price.
    for (int level = 1; const auto& price : balance.Economy().LevelPrices) {
        levels.push_back({level, name, gear.Name, character, gear.Attack.At(level), gear.Defense.At(level), price.Coins,
                          price.Points});
        ++level;
    }
    const auto& special = gear.Special;
    stats.SpecialValues.push_back({name, Fraction(special.Damage), Fraction(special.Duration),
                                   Fraction(special.DamageInMultiplier), Fraction(special.DamageOutMultiplier),
                                   Fraction(special.Interval), Fraction(special.Speed), special.HitStopFrames});
    stats.ItemNames.push_back({type.categoryId, type.subCategoryId, gear.Name});
}

void AddCharacter(StatsConfigJson& stats, const Balance& balance, std::int16_t number,
                  const ItemStatsFile::Character& character) {
    const std::string& name = balance.Names().at({ItemCategory::CHARACTER, number});
    const auto& combo = character.AttackMultipliers;
    for (int level = 1; const auto& price : balance.Economy().LevelPrices) {
        stats.CharacterLevels.push_back({level, name, character.Attack.At(level), character.Defense.At(level),
                                         price.Coins, price.Points, Fraction(combo[0]), Fraction(combo[1]),
                                         Fraction(combo[2]), Fraction(combo[3])});
        ++level;
    }
    stats.ItemNames.push_back({ItemCategory::CHARACTER, number, character.Name});
    // Slots count from 1 in list order, and hats start again at 1, so reordering a list changes
    // the type that each piece gets.
    for (int slot = 1; const auto& weapon : character.Weapons) {
        AddGear(stats, balance, Balance::GearType(ItemCategory::WEAPON, number, slot++), weapon, character.Id);
    }
    for (int slot = 1; const auto& hat : character.Hats) {
        AddGear(stats, balance, Balance::GearType(ItemCategory::HAT, number, slot++), hat, character.Id);
    }
}

RewardsConfigJson Rewards(const Balance& balance) {
    RewardsConfigJson rewards;
    // Tiers are numbered from 1 by their place in the list, and the number also yields the league
    // name under which the trophies are looked up.
    for (int number = 1; const auto& tier : balance.Economy().Tiers) {
        rewards.PlayerTiers.push_back({number, balance.TrophiesFor(Balance::LeagueName(number)), tier.Name});
        ++number;
    }
    for (const Balance::Mode& mode : balance.Modes()) {
        const std::string& name = balance.Names().at(mode.Unlock);
        rewards.GameModeUnlocks.push_back({name, balance.TrophiesFor(name)});
        rewards.GameModeKeyCaps.push_back({name, mode.KeyCap, KEY_CAP_RESET_TIME});
    }
    const ItemType box = balance.TypeOf(KEY_GACHA_NAME);
    rewards.GachaPrices.push_back(
        {box.categoryId, box.subCategoryId, std::string(KEY_GACHA_NAME), balance.Economy().KeysPerBox});
    for (const auto& [start, mode] : balance.Rotation()) {
        rewards.GameModeRotations.push_back({balance.Names().at(mode->Unlock), {Seconds(start)}});
    }
    return rewards;
}

} // namespace

ConfigJson MakeConfigDocument(const Balance& balance, UtcTime madeAt) {
    ConfigJson config{
        .UnixTimestamp = UnixSeconds(madeAt), .Categories = Categories(), .RewardsConfig = Rewards(balance)};
    for (const auto& [type, name] : balance.Names()) {
        config.Items.push_back({.CategoryId = type.categoryId, .SubcategoryId = type.subCategoryId, .ItemName = name});
    }
    for (const Balance::Mode& mode : balance.Modes()) {
        config.GameModes.push_back({mode.Unlock.subCategoryId, mode.Id});
    }
    // The place in the list is the character's subcategory: the first one is looked up as
    // {CHARACTER, 1}. The increment sits inside the AddCharacter call, which still gets the old
    // value, so both calls see the same number.
    for (std::int16_t number = 1; const auto& character : balance.Stats().Characters) {
        config.Characters.push_back({number, character.Id});
        AddCharacter(config.StatsConfig, balance, number++, character);
    }
    for (const Collectible& item : balance.Collectibles()) {
        config.GachaConfig.TierContents.push_back({item.Tier, item.Name});
    }
    for (const auto& step : balance.Economy().Road) {
        config.TrophyRoadConfig.Steps.push_back({step.Trophies, step.Gives, step.Count, step.Id});
    }
    return config;
}

} // namespace tussel
