/*
 * Parses a small configuration with deliberate holes and checks the lookups, the schedule of game
 * modes and the inventory built on it. The fixture parses the document once, so each test starts
 * with its data and with the errors already logged. Some tests then parse again or update the
 * inventory to see what is replaced and what stays.
 */
#include "backend/backend_log.h"
#include "backend/config/tussel_game_config.h"
#include "base/json.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

// The holes: no hat category, no trophy count for Solo or for tier 3, no price for KeyGacha, and
// an unknown mode at 18:00. Tier 2 appears twice, and the rotations are out of order.
constexpr const char* GAPPY_DOCUMENT = R"({
  "Categories": [{"Id": 100, "Name": "Character"}, {"Id": 200, "Name": "Weapon"}],
  "Items": [{"CategoryId": 100, "SubcategoryId": 2, "ItemName": "Hero"},
            {"CategoryId": 202, "SubcategoryId": 1, "ItemName": "Cap"}],
  "GachaConfig": {"TierContents": [{"Tier": 2, "ItemName": "Hero"}, {"Tier": 3, "ItemName": "Cap"}]},
  "RewardsConfig": {
    "PlayerTiers": [{"Tier": 2, "MinTrophyCount": 100}, {"Tier": 2, "MinTrophyCount": 200}],
    "GameModeKeyCaps": [{"GameMode": "Solo", "KeyCap": 7}],
    "GameModeRotations": [{"GameMode": "GameMode_ZezoveDoru", "UtcTime": "12:00:00"},
                          {"GameMode": "Nope", "UtcTime": "18:00:00"},
                          {"GameMode": "GameMode_ZoduvAdiz", "UtcTime": "06:00:00"}]},
  "StatsConfig": {"CharacterLevels": [{"Level": 3, "ItemName": "Hero", "Price": 5, "PowerPointPrice": 6}]}
})";

struct GameConfigTest : Test {
    GameConfigTest() {
        EngineLog::InitLogger();
        Config.Parse(GAPPY_DOCUMENT);
    }

    LogCapture Logged;
    TusselGameConfig Config;
};

TEST_F(GameConfigTest, GapsAreLoggedAndFilledIn) {
    EXPECT_THAT(Logged.Errors(), ElementsAre("Missing hat category in the config.",
                                             "Min trophy count was not specified for game mode \"Solo\".",
                                             "Min trophy count was not specified for tier \"3\" in the config.",
                                             "Price for \"KeyGacha\" was not found in config.",
                                             "Unknown game mode in the schedule: \"Nope\"."));
    // Of the two entries for tier 2 the first wins, so the count is 100 and not 200.
    EXPECT_EQ(Config.GachaTierContents().at("2").MinTrophyCount, 100);
    EXPECT_THAT(Config.GachaTierContents().at("2").Characters, ElementsAre("Hero"));
    EXPECT_THAT(Config.GachaTierContents().at("3").OtherItems, ElementsAre("Cap"));
    EXPECT_EQ(Config.GameModeUnlocks().at("Solo").KeyCap, 7);

    // Drops the errors from parsing, so the list below holds just those of the failed lookups,
    // which answer with -1 or nothing instead of throwing.
    Logged.Clear();
    EXPECT_EQ(Config.GetCharacterSubcategoryId("Hero"), 2);
    EXPECT_EQ(Config.GetCharacterSubcategoryId("Cap"), -1);
    EXPECT_EQ(Config.GetCharacterWithSubcategoryId(9), std::nullopt);
    EXPECT_EQ(Config.GetUpgradeCost("Hero", 2).CoinPrice, -1);
    EXPECT_THAT(Logged.Errors(), ElementsAre("Item \"Cap\" is not a character.",
                                             "Subcategory ID \"$9\" does not resolve to a character item.",
                                             "Item \"Hero\" does not have upgrade cost for level 2."));
}

TEST_F(GameConfigTest, ASecondDocumentKeepsOnlyTheOldCostsAndTiers) {
    Config.Parse("{}");
    EXPECT_THAT(Config.Types(), IsEmpty());
    EXPECT_EQ(Config.MaxCharacterLevel(), 0);
    EXPECT_EQ(Config.GetUpgradeCost("Hero", 3).PowerPointPrice, 6);
    EXPECT_EQ(Config.GetItemUnlockTier("Cap"), 3);
    // No schedule is left, so the fallback mode lasts until midnight: 86400 - 400 = 86000 seconds.
    EXPECT_THAT(Config.GetGameModeForTime(400), FieldsAre(BattleType::Zozavuzevud, 86000));
}

// A section may be missing, as the empty object above shows, but one that is present must have the
// right form: null in its place throws.
TEST_F(GameConfigTest, MalformedDocumentsThrow) {
    for (const char* text :
         {"", "null", "[]", R"({"Items":null})", R"({"Items":[{"CategoryId":1}]})", R"({"StatsConfig":null})",
          R"({"UnixTimestamp":"x"})", R"({"RewardsConfig":{"GameModeRotations":[{"UtcTime":"noon"}]}})"}) {
        EXPECT_THROW(Config.Parse(text), JsonError) << text;
    }
}

TEST_F(GameConfigTest, TheScheduleIsReadInOrderOfTimeAndDoesNotWrap) {
    constexpr double HOUR = 3600;
    // At 02:00, before the first entry, the mode of 06:00 already holds, and it lasts until 12:00,
    // which is 10 hours away.
    EXPECT_THAT(Config.GetGameModeForTime(2 * HOUR), FieldsAre(BattleType::Zoduvadiz, 10 * HOUR));
    // The change comes slightly early: 2 ms before noon the old mode still holds, half a
    // millisecond before noon the new one does.
    EXPECT_EQ(Config.GetGameModeForTime(12 * HOUR - 0.002).BattleType, BattleType::Zoduvadiz);
    EXPECT_EQ(Config.GetGameModeForTime(12 * HOUR - 0.0005).BattleType, BattleType::Zezovedoru);
    // The last stretch ends at midnight, 4 hours away, and does not run on to the first entry of
    // the next day.
    EXPECT_THAT(Config.GetGameModeForTime(20 * HOUR), FieldsAre(BattleType::Zozavuzevud, 4 * HOUR));
}

TEST_F(GameConfigTest, TheInventoryTakesTotalsAndSkipsWhatItDoesNotKnow) {
    NetClient::Inventory& inventory = Config.Inventory;
    int updates = 0;
    inventory.OnUpdated.Listen([&] { ++updates; });
    // An update without items tells no listener, so three calls make two notifications.
    inventory.Update(Config, {});
    inventory.Update(Config, {.items = ItemList{{.type = {501, 3}, .value = 1},
                                                {.type = GACHA_KEY_TYPE, .value = 7},
                                                {.type = {100, 2}, .value = 1},
                                                {.type = {202, 1}, .value = 4}}});
    // Values are totals: Hero goes from 1 to 3, not to 4, and Cap at 0 leaves the inventory. The
    // keys are not mentioned and stay at 7.
    inventory.Update(Config, {.items = ItemList{{.type = {100, 2}, .value = 3}, {.type = {202, 1}, .value = 0}}});

    EXPECT_EQ(updates, 2);
    EXPECT_EQ(inventory.GachaKeyCount(), 7);
    EXPECT_THAT(inventory.AllItems(), ElementsAre(testing::Key("Hero")));
    EXPECT_EQ(Config.GetItemLevel("Hero"), 3);
    EXPECT_THROW(inventory.GetServerItem("Cap"), std::logic_error);
    EXPECT_EQ(Logged.Count("unknown item in the inventory (category 501, subcategory 3)."), 1);
}

} // namespace
} // namespace tussel::test
