#pragma once

/// The two files in content/backend/ in which the meta-game is tuned. They say each thing once; the long tables of the
/// configuration document are worked out from them.

#include "backend/protocol/values.h"
#include "base/files.h"

#include <array>

namespace tussel {

class JsonReader;

/// item_stats.json: the characters with their weapons and hats, and what they do in a match.
struct ItemStatsFile {
    struct Stat {
        /// At level 1.
        int Base = 0;
        int PerLevel = 0;

        int At(int level) const { return Base + PerLevel * (level - 1); }
    };
    /// An item states exactly the values that its specs accept.
    struct SpecialValues {
        std::optional<double> Damage;
        std::optional<double> Duration;
        std::optional<double> DamageInMultiplier;
        std::optional<double> DamageOutMultiplier;
        std::optional<double> Interval;
        std::optional<double> Speed;
        std::optional<int> HitStopFrames;
    };
    struct Gear {
        std::string Name;
        Stat Attack;
        /// Adds to the wearer's health.
        Stat Defense;
        SpecialValues Special;
    };
    struct Character {
        std::string Id;
        std::string Name;
        Stat Attack;
        Stat Defense;
        std::array<double, 4> AttackMultipliers{};
        /// The first of each comes with the character.
        std::vector<Gear> Weapons;
        std::vector<Gear> Hats;

        void Validate(const JsonReader& reader) const;
    };

    /// In the order of their subcategories, from 1.
    std::vector<Character> Characters;

    static ItemStatsFile Load(const Path& file);
    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(ItemStatsFile::Stat, Base, PerLevel)
TUSSEL_FIELDS(ItemStatsFile::SpecialValues, Damage, Duration, DamageInMultiplier, DamageOutMultiplier, Interval, Speed,
              HitStopFrames)
TUSSEL_FIELDS(ItemStatsFile::Gear, Name, Attack, Defense, Special)
TUSSEL_FIELDS(ItemStatsFile::Character, Id, Name, Attack, Defense, AttackMultipliers, Weapons, Hats)
TUSSEL_FIELDS(ItemStatsFile, Characters)

/// economy.json: what a player earns and spends.
struct EconomyFile {
    struct GameMode {
        std::string Id;
        int TeamCount = 0;
        /// The keys that it gives in one UTC day.
        int KeyCap = 0;

        void Validate(const JsonReader& reader) const;
    };
    struct Reward {
        int Trophies = 0;
        int Coins = 0;
        int Keys = 0;

        void Validate(const JsonReader& reader) const;
    };
    struct Box {
        int FewestCoins = 0;
        int MostCoins = 0;
        /// Shared among this many of the player's items.
        int Points = 0;
        int Stacks = 0;
        float NewItemChance = 0;

        void Validate(const JsonReader& reader) const;
    };
    struct FreeBox {
        int WaitMinutes = 0;
        Box Contents;
    };
    /// A tier after the first starts at its step of the road, "League_" and its number.
    struct Tier {
        std::string Name;
        /// What boxes can hold from this tier on.
        std::vector<std::string> Unlocks;
        Reward Win;
        Reward Draw;
        Reward Lose;
        Box TierBox;
    };
    struct Price {
        int Coins = 0;
        int Points = 0;
    };
    struct RoadStep {
        /// Players hold tokens by this number, so a step keeps it for good.
        std::int16_t Id = 0;
        int Trophies = 0;
        std::string Gives;
        int Count = 1;
    };

    std::vector<std::string> StarterItems;
    int StarterCoins = 0;
    /// They take turns in this order, from midnight.
    std::vector<GameMode> GameModes;
    int RotationMinutes = 0;
    /// How long the queue waits for more players before bots fill the seats.
    int QueueWaitSeconds = 0;
    /// A player who has not polled for this long is passed over.
    int QueueLapseSeconds = 0;
    int KeysPerBox = 0;
    FreeBox DailyBox;
    FreeBox VideoBox;
    /// Given in place of an item that the player already has.
    int DuplicatePoints = 0;
    /// To leave level 1, 2 and so on. The last belongs to the highest level: it is shown, but never paid.
    std::vector<Price> LevelPrices;
    std::vector<Tier> Tiers;
    std::vector<RoadStep> Road;

    static EconomyFile Load(const Path& file);
    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(EconomyFile::GameMode, Id, TeamCount, KeyCap)
TUSSEL_FIELDS(EconomyFile::Reward, Trophies, Coins, Keys)
TUSSEL_FIELDS(EconomyFile::Box, FewestCoins, MostCoins, Points, Stacks, NewItemChance)
TUSSEL_FIELDS(EconomyFile::FreeBox, WaitMinutes, Contents)
TUSSEL_FIELDS(EconomyFile::Tier, Name, Unlocks, Win, Draw, Lose, TierBox)
TUSSEL_FIELDS(EconomyFile::Price, Coins, Points)
TUSSEL_FIELDS(EconomyFile::RoadStep, Id, Trophies, Gives, Count)
TUSSEL_FIELDS(EconomyFile, StarterItems, StarterCoins, GameModes, RotationMinutes, QueueWaitSeconds, QueueLapseSeconds,
              KeysPerBox, DailyBox, VideoBox, DuplicatePoints, LevelPrices, Tiers, Road)

} // namespace tussel
