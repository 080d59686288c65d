/*
 * Loads the two tuning files and states which values they may hold. Each Load hands its file to
 * LoadJsonFile, and each Validate reports broken rules for its own part of the data through the
 * reader. Rules that need both files at once are left to Balance.
 */
#include "local/server/backend/balance_files.h"

#include "backend/protocol/fixed_ids.h"
#include "base/json_file.h"

#include <algorithm>
#include <set>

namespace tussel {
namespace {

/// A piece of gear's subcategory is its character's and then one digit.
constexpr std::size_t MOST_GEAR = 9;

} // namespace

void ItemStatsFile::Character::Validate(const JsonReader& reader) const {
    reader.Require(Defense.Base > 0, "Defense", "must be above zero");
    reader.Require(!Weapons.empty() && Weapons.size() <= MOST_GEAR, "Weapons", "needs one to nine entries");
    reader.Require(!Hats.empty() && Hats.size() <= MOST_GEAR, "Hats", "needs one to nine entries");
}

void ItemStatsFile::Validate(const JsonReader& reader) const {
    const auto hasTrophy = [](const Character& character, const TrophyItemList::Entry& trophy) {
        return "Trophy_" + character.Id == trophy.ItemName;
    };
    // Balance numbers the characters by position and gives that number to both the character and
    // its trophy, so the order matters. The comparison also fails when the lengths differ.
    reader.Require(std::ranges::equal(Characters, TrophyItemList::Data, hasTrophy), "Characters",
                   "must be the game's characters, in the order of their trophies");
}

ItemStatsFile ItemStatsFile::Load(const Path& file) {
    return LoadJsonFile<ItemStatsFile>(file);
}

void EconomyFile::GameMode::Validate(const JsonReader& reader) const {
    reader.Require(BattleTypeNamed("GameMode_" + Id).has_value(), "Id", "is not a game mode");
    reader.Require(TeamCount > 0, "TeamCount", "must be above zero");
}

void EconomyFile::Reward::Validate(const JsonReader& reader) const {
    // Trophies may be negative, since a result can take some away. Negative keys would give
    // std::clamp in GiveKeys an upper bound below its lower one, which is undefined.
    reader.Require(Coins >= 0, "Coins", "must not be negative");
    reader.Require(Keys >= 0, "Keys", "must not be negative");
}

void EconomyFile::Box::Validate(const JsonReader& reader) const {
    reader.Require(FewestCoins > 0 && FewestCoins <= MostCoins, "FewestCoins", "must be from 1 to MostCoins");
    // Leaves at least one point for each stack.
    reader.Require(Stacks > 0 && Stacks <= Points, "Stacks", "must be from 1 to Points");
}

void EconomyFile::Validate(const JsonReader& reader) const {
    reader.Require(!GameModes.empty(), "GameModes", "is empty");
    reader.Require(!Tiers.empty(), "Tiers", "is empty");
    reader.Require(RotationMinutes > 0, "RotationMinutes", "must be above zero");
    reader.Require(KeysPerBox > 0, "KeysPerBox", "must be above zero");
    reader.Require(DuplicatePoints > 0, "DuplicatePoints", "must be above zero");
    reader.Require(!LevelPrices.empty(), "LevelPrices", "is empty");

    // A purchase names no level, so only its price keeps a repeated request from buying the next one.
    int lastCoins = 0;
    for (const Price& price : LevelPrices) {
        // Starting from 0 makes the first price positive too. Prices of 100 and 100 fail, since
        // the second must exceed the first.
        reader.Require(price.Coins > lastCoins && price.Points > 0, "LevelPrices", "must be positive and rise");
        lastCoins = price.Coins;
    }

    int lastTrophies = 0;
    std::set<int> ids;
    for (const RoadStep& step : Road) {
        // AdvanceOnRoad passes over steps at or below the old record, so a step at 0 would be
        // missed by a player who starts from 0.
        reader.Require(step.Trophies > lastTrophies, "Road", "must rise in trophies");
        reader.Require(step.Id > 0 && ids.insert(step.Id).second, "Road",
                       "needs a positive id of its own for each step");
        reader.Require(step.Count > 0, "Road", "has a count below 1");
        lastTrophies = step.Trophies;
    }
}

EconomyFile EconomyFile::Load(const Path& file) {
    return LoadJsonFile<EconomyFile>(file);
}

} // namespace tussel
