/*
 * Plain structures that mirror the document, with no logic beyond a few conversions. TUSSEL_FIELDS
 * after each group lists the members that the JSON mapping handles, so a new member has to be
 * added there too. ConfigJson is the root that holds the other sections; Read fills the whole tree
 * and Write turns it back into JSON.
 */
#pragma once

/// The configuration document that comes with the login reply: the item catalogue, the economy and the statistics of
/// every item level. The remote flags are further members of the same JSON object.

#include "backend/protocol/values.h"

namespace tussel {

// Declarations are enough here, since the types appear only as a reference parameter and a return
// type; users of this header do not pull in the JSON code.
class Json;
class JsonReader;

/// A number written as a fraction, so that every device derives the same fixed-point value from it.
struct FixedPoint {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 0;

    // Both parts are converted before the division, so 3 over 2 gives 1.5 and not 1.
    double ToDouble() const { return static_cast<double>(Numerator) / static_cast<double>(Denominator); }
};
TUSSEL_FIELDS(FixedPoint, Numerator, Denominator)

/// Written "hh:mm:ss".
struct TimeOfDay {
    // From 0 up to, but not including, 86400 when it comes from Parse.
    Seconds SinceMidnight{};

    // Returns nullopt unless the text has three fields within their ranges. While a document is
    // being read, that becomes a failure of the reader.
    static std::optional<TimeOfDay> Parse(std::string_view text);
};

struct GachaConfigJson {
    // Refers to items by their two numbers, whereas TierContent below uses the name.
    struct Item {
        std::int16_t CategoryId = 0;
        std::int16_t SubcategoryId = 0;
        int GachaTier = 0;
        std::string GachaItemTier;
    };
    struct TierItem {
        int GachaTier = 0;
        int Slot = 0;
        std::string GachaItemTier;
        // The unusual spelling is also the name listed for the JSON mapping, so renaming the
        // member changes the document's format.
        FixedPoint Probability_fixedPoint;
        int MinAmount = 0;
        int MaxAmount = 0;
    };
    struct TierContent {
        int Tier = 0;
        std::string ItemName;
    };

    std::vector<Item> Items;
    std::vector<TierItem> TierGacha;
    std::vector<TierItem> DailyGacha;
    // Each entry must carry an ItemName, or Read refuses the document.
    std::vector<TierContent> TierContents;
};
TUSSEL_FIELDS(GachaConfigJson::Item, CategoryId, SubcategoryId, GachaTier, GachaItemTier)
TUSSEL_FIELDS(GachaConfigJson::TierItem, GachaTier, Slot, GachaItemTier, Probability_fixedPoint, MinAmount, MaxAmount)
TUSSEL_FIELDS(GachaConfigJson::TierContent, Tier, ItemName)
TUSSEL_FIELDS(GachaConfigJson, Items, TierGacha, DailyGacha, TierContents)

struct RewardsConfigJson {
    struct Reward {
        std::string GameMode;
        // The braces give it the enumeration's zero value, so it is never left uninitialized.
        BattleOutcome Outcome{};
        int Tier = 0;
        std::string ItemName;
        int Amount = 0;
    };
    struct PlayerTier {
        int Tier = 0;
        int MinTrophyCount = 0;
        std::string Name;
    };
    struct GameModeUnlock {
        std::string GameMode;
        int MinTrophyCount = 0;
    };
    struct GameModeKeyCap {
        std::string GameMode;
        int KeyCap = 0;
        // Kept as the text that was sent. Reading does not check its form, so whoever uses it has
        // to parse it and cope with a bad one.
        std::string RefreshTime;
    };
    struct GachaPrice {
        std::int16_t CategoryId = 0;
        std::int16_t SubcategoryId = 0;
        std::string ItemName;
        int PriceInKeys = 0;
        // This and the three numbered ones are unparsed texts too, and are empty by default.
        std::string RefreshTime;
        std::string RefreshTime1;
        std::string RefreshTime2;
        std::string RefreshTime3;
    };
    struct GameModeRotation {
        std::string GameMode;
        // Parsed while reading, unlike the refresh times above, so a malformed time is noticed at
        // login and not when the schedule is used.
        TimeOfDay UtcTime;
    };

    std::vector<Reward> Rewards;
    std::vector<PlayerTier> PlayerTiers;
    std::vector<GameModeUnlock> GameModeUnlocks;
    std::vector<GameModeKeyCap> GameModeKeyCaps;
    // Entries must be objects, but no name is demanded of them, unlike those of GameModeUnlocks
    // and GameModeKeyCaps.
    std::vector<GachaPrice> GachaPrices;
    std::vector<GameModeRotation> GameModeRotations;
};
TUSSEL_FIELDS(RewardsConfigJson::Reward, GameMode, Outcome, Tier, ItemName, Amount)
TUSSEL_FIELDS(RewardsConfigJson::PlayerTier, Tier, MinTrophyCount, Name)
TUSSEL_FIELDS(RewardsConfigJson::GameModeUnlock, GameMode, MinTrophyCount)
TUSSEL_FIELDS(RewardsConfigJson::GameModeKeyCap, GameMode, KeyCap, RefreshTime)
TUSSEL_FIELDS(RewardsConfigJson::GachaPrice, CategoryId, SubcategoryId, ItemName, PriceInKeys, RefreshTime,
              RefreshTime1, RefreshTime2, RefreshTime3)
TUSSEL_FIELDS(RewardsConfigJson::GameModeRotation, GameMode, UtcTime)
TUSSEL_FIELDS(RewardsConfigJson, Rewards, PlayerTiers, GameModeUnlocks, GameModeKeyCaps, GachaPrices, GameModeRotations)

struct StatsConfigJson {
    // Describes one item at one level, so the same ItemName may appear in many entries and does
    // not identify one by itself.
    struct CharacterLevel {
        int Level = 0;
        std::string ItemName;
        int Attack = 0;
        int Defense = 0;
        int Price = 0;
        int PowerPointPrice = 0;
        // The multipliers are fractions, so that they can become fixed-point values without
        // passing through floating point.
        FixedPoint Attack1Multiplier;
        FixedPoint Attack2Multiplier;
        FixedPoint Attack3Multiplier;
        FixedPoint Attack4Multiplier;
    };
    // Also serves as HatLevel, which is an alias and not a copy: a member added here appears in
    // both lists, and one field list covers them.
    struct WeaponLevel {
        int Level = 0;
        std::string ItemName;
        std::string InGameName;
        std::string Character;
        int Attack = 0;
        int Defense = 0;
        int Price = 0;
        int PowerPointPrice = 0;
    };
    using HatLevel = WeaponLevel;
    // The values are optional, so that one which was not given can be told from one that is given
    // as 0.
    struct SpecialValue {
        std::string ItemName;
        std::optional<FixedPoint> Damage;
        std::optional<FixedPoint> Duration;
        std::optional<FixedPoint> DamageInMultiplier;
        std::optional<FixedPoint> DamageOutMultiplier;
        std::optional<FixedPoint> Interval;
        std::optional<FixedPoint> Speed;
        std::optional<int> HitStopFrames;
    };
    struct ItemName {
        std::int16_t CategoryId = 0;
        std::int16_t SubcategoryId = 0;
        std::string InGameName;
    };

    std::vector<CharacterLevel> CharacterLevels;
    std::vector<WeaponLevel> WeaponLevels;
    std::vector<HatLevel> HatLevels;
    // Neither this list nor ItemNames is among those that Read checks beforehand.
    std::vector<SpecialValue> SpecialValues;
    std::vector<ItemName> ItemNames;
};
TUSSEL_FIELDS(StatsConfigJson::CharacterLevel, Level, ItemName, Attack, Defense, Price, PowerPointPrice,
              Attack1Multiplier, Attack2Multiplier, Attack3Multiplier, Attack4Multiplier)
TUSSEL_FIELDS(StatsConfigJson::WeaponLevel, Level, ItemName, InGameName, Character, Attack, Defense, Price,
              PowerPointPrice)
TUSSEL_FIELDS(StatsConfigJson::SpecialValue, ItemName, Damage, Duration, DamageInMultiplier, DamageOutMultiplier,
              Interval, Speed, HitStopFrames)
TUSSEL_FIELDS(StatsConfigJson::ItemName, CategoryId, SubcategoryId, InGameName)
TUSSEL_FIELDS(StatsConfigJson, CharacterLevels, WeaponLevels, HatLevels, SpecialValues, ItemNames)

struct TrophyRoadConfigJson {
    struct Step {
        int TrophyCount = 0;
        std::string ItemName;
        int Count = 0;
        int Id = 0;
    };

    std::vector<Step> Steps;
};
TUSSEL_FIELDS(TrophyRoadConfigJson::Step, TrophyCount, ItemName, Count, Id)
TUSSEL_FIELDS(TrophyRoadConfigJson, Steps)

struct ConfigJson {
    // GameMode, Character and Category are aliases of this one type, so the compiler does not
    // notice when one is passed for another.
    struct Named {
        std::int16_t Id = 0;
        std::string Name;
    };
    using GameMode = Named;
    using Character = Named;
    using Category = Named;
    // Needs a type of its own because of ParentId, which Named does not have.
    struct Subcategory {
        std::int16_t ParentId = 0;
        std::int16_t Id = 0;
        std::string Name;
    };
    struct Item {
        std::int16_t CategoryId = 0;
        std::int16_t SubcategoryId = 0;
        std::string SubcategoryName;
        std::string ItemName;
        int InventoryCount = 0;
    };

    std::int64_t UnixTimestamp = 0;
    // Of the lists directly in this structure, Categories and Items are checked before reading,
    // and Items must have names in all entries.
    std::vector<GameMode> GameModes;
    std::vector<Character> Characters;
    std::vector<Category> Categories;
    std::vector<Subcategory> Subcategories;
    std::vector<Item> Items;
    // A section may be missing from the document as far as the check is concerned; its lists then
    // count as empty.
    GachaConfigJson GachaConfig;
    RewardsConfigJson RewardsConfig;
    StatsConfigJson StatsConfig;
    TrophyRoadConfigJson TrophyRoadConfig;

    /// Throws JsonError for a member of the wrong kind, null for a list that is needed, or an entry without its name.
    static ConfigJson Read(const JsonReader& document);
    // Uses the same field lists as Read, so the member names agree in both directions.
    Json Write() const;
};
TUSSEL_FIELDS(ConfigJson::Named, Id, Name)
TUSSEL_FIELDS(ConfigJson::Subcategory, ParentId, Id, Name)
TUSSEL_FIELDS(ConfigJson::Item, CategoryId, SubcategoryId, SubcategoryName, ItemName, InventoryCount)
TUSSEL_FIELDS(ConfigJson, UnixTimestamp, GameModes, Characters, Categories, Subcategories, Items, GachaConfig,
              RewardsConfig, StatsConfig, TrophyRoadConfig)

} // namespace tussel
