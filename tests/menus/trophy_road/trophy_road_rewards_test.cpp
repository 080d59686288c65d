/*
 * Checks the trophy road's rules on plain data, without pages. A small config document is parsed,
 * trophies and claim tokens are put into its inventory, and GetRewards turns the steps into
 * rewards with a claimed flag. LeagueProgress::Find then takes such a list and picks the reward
 * that the lobby's bar runs toward, together with the count it starts from. Its test builds the
 * lists by hand, so it does not depend on the parsing.
 */
#include "backend/backend_log.h"
#include "backend/config/tussel_game_config.h"
#include "menus/lobby/league_progress.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;
using TrophyRoadRewards::Reward;
using enum TrophyRoadRewards::RewardType;

/// A road with one step of every kind the menus show, a step of a category they do not, and the claim tokens.
constexpr const char* ROAD_DOCUMENT = R"({
  "Categories": [{"Id": 100, "Name": "Character"}, {"Id": 200, "Name": "Weapon"}, {"Id": 202, "Name": "Hat"}],
  "Items": [{"CategoryId": 100, "SubcategoryId": 1, "ItemName": "Character_Vevaz"},
            {"CategoryId": 101, "SubcategoryId": 2, "ItemName": "CharacterPoint_Dadi"},
            {"CategoryId": 200, "SubcategoryId": 3, "ItemName": "Weapon1_Dadi"},
            {"CategoryId": 203, "SubcategoryId": 4, "ItemName": "HatPoint2_Vor"},
            {"CategoryId": 300, "SubcategoryId": 1, "ItemName": "KeyGacha"},
            {"CategoryId": 500, "SubcategoryId": 2, "ItemName": "Trophy_Dadi"},
            {"CategoryId": 600, "SubcategoryId": 2, "ItemName": "League_2"},
            {"CategoryId": 700, "SubcategoryId": 1, "ItemName": "Banner"},
            {"CategoryId": 950, "SubcategoryId": 1, "ItemName": "Mystery"},
            {"CategoryId": 900, "SubcategoryId": 2, "ItemName": "GameMode_ZoduvAdiz"},
            {"CategoryId": 800, "SubcategoryId": 1, "ItemName": "TrophyRoad_1"},
            {"CategoryId": 800, "SubcategoryId": 2, "ItemName": "TrophyRoad_2"},
            {"CategoryId": 800, "SubcategoryId": 3, "ItemName": "TrophyRoad_3"},
            {"CategoryId": 800, "SubcategoryId": 4, "ItemName": "TrophyRoad_4"},
            {"CategoryId": 800, "SubcategoryId": 5, "ItemName": "TrophyRoad_5"},
            {"CategoryId": 800, "SubcategoryId": 6, "ItemName": "TrophyRoad_6"},
            {"CategoryId": 800, "SubcategoryId": 7, "ItemName": "TrophyRoad_7"},
            {"CategoryId": 800, "SubcategoryId": 8, "ItemName": "TrophyRoad_8"},
            {"CategoryId": 800, "SubcategoryId": 9, "ItemName": "TrophyRoad_9"},
            {"CategoryId": 800, "SubcategoryId": 10, "ItemName": "TrophyRoad_10"}],
  "TrophyRoadConfig": {"Steps": [
    {"Id": 1, "TrophyCount": 4, "ItemName": "KeyGacha"},
    {"Id": 2, "TrophyCount": 8, "ItemName": "CharacterPoint_Dadi"},
    {"Id": 3, "TrophyCount": 14, "ItemName": "Mystery"},
    {"Id": 4, "TrophyCount": 20, "ItemName": "League_2"},
    {"Id": 5, "TrophyCount": 29, "ItemName": "Character_Vevaz"},
    {"Id": 6, "TrophyCount": 37, "ItemName": "KeyGacha"},
    {"Id": 7, "TrophyCount": 45, "ItemName": "GameMode_ZoduvAdiz"},
    {"Id": 8, "TrophyCount": 54, "ItemName": "Weapon1_Dadi"},
    {"Id": 9, "TrophyCount": 62, "ItemName": "HatPoint2_Vor"},
    {"Id": 10, "TrophyCount": 70, "ItemName": "Banner"}]}
})";

struct TrophyRoadTest : Test {
    TrophyRoadTest() {
        // Logging is set up before the document is parsed, and what parsing logs is then cleared,
        // so that a test sees only the messages it causes itself.
        EngineLog::InitLogger();
        Config.Parse(ROAD_DOCUMENT);
        Logged.Clear();
    }

    /// Trophies of one character, and the claim tokens of the steps still to be claimed; no other token.
    void Hold(int trophies, const std::vector<std::int16_t>& tokens) {
        // The type {500, 2} is Trophy_Dadi in the document, and {800, step} is the claim token of
        // that step.
        ItemList items{{.type = {500, 2}, .value = trophies}};
        for (std::int16_t step = 1; step <= 10; ++step) {
            // Every token is written, with 1 or 0, rather than only those that are held. A test
            // may call this several times on one config, and a token from the call before is set
            // back to zero this way.
            items.push_back({.type = {800, step}, .value = std::ranges::count(tokens, step)});
        }
        Config.Inventory.Update(Config, {.items = items});
    }

    // Declared before the config, and therefore built first and destroyed last.
    LogCapture Logged;
    TusselGameConfig Config;
};

TEST_F(TrophyRoadTest, ListsEveryKnownStepAndLeavesOutTheRest) {
    Hold(0, {});
    // Chests are numbered in their own order, so steps 1 and 6 are "1" and "2". Points stand for
    // what they count toward: CharacterPoint_Dadi becomes Dadi and HatPoint2_Vor becomes Hat2_Vor.
    // A known category the menus have no picture for is listed as Other with no name, while step
    // 3, of an unknown category, is missing, so the ids jump from 2 to 4.
    EXPECT_THAT(TrophyRoadRewards::GetRewards(Config),
                ElementsAre(Reward{League, 0, -1, "1", true}, Reward{Chest, 4, 1, "1", false},
                            Reward{Character, 8, 2, "Dadi", false}, Reward{League, 20, 4, "2", false},
                            Reward{Character, 29, 5, "Vevaz", false}, Reward{Chest, 37, 6, "2", false},
                            Reward{GameMode, 45, 7, "ZoduvAdiz", false}, Reward{Item, 54, 8, "Weapon1_Dadi", false},
                            Reward{Item, 62, 9, "Hat2_Vor", false}, Reward{Other, 70, 10, "", false}));
    EXPECT_THAT(Logged.Errors(), ElementsAre("Unexpected item Mystery in Trophy Road (unknown category ID 950)"));
}

TEST_F(TrophyRoadTest, AStepIsClaimedOnceReachedAndItsTokenSpent) {
    struct Case {
        int Trophies;
        std::vector<std::int16_t> Tokens;
        std::vector<bool> Claimed;
    };
    // A step counts as claimed when its trophies are reached and its token is gone. With 3
    // trophies not even the first step at 4 is reached, so the missing tokens mean nothing yet.
    // With 8, step 2 is reached exactly and depends on its token alone. The flags follow the list
    // and not the ids: step 3 is left out, so step 9 is at index 8.
    for (const auto& [trophies, tokens, claimed] : std::vector<Case>{
             {3, {}, {true, false, false, false, false, false, false, false, false, false}},
             {8, {2}, {true, true, false, false, false, false, false, false, false, false}},
             {8, {}, {true, true, true, false, false, false, false, false, false, false}},
             {100, {9}, {true, true, true, true, true, true, true, true, false, true}},
         }) {
        Hold(trophies, tokens);
        std::vector<bool> shown;
        for (const Reward& reward : TrophyRoadRewards::GetRewards(Config)) {
            shown.push_back(reward.HasBeenClaimed);
        }
        EXPECT_EQ(shown, claimed) << trophies << " trophies";
    }
}

TEST(LeagueProgress, RunsTowardTheFirstStepAheadOrStillToBeClaimed) {
    // The ids equal the positions in this list apart from the first, so Next in the cases below
    // can be read as either.
    const std::vector<Reward> road{{League, 0, -1, "1", true},
                                   {Chest, 20, 1, "1", true},
                                   {League, 40, 2, "2", true},
                                   {Item, 50, 3, "Hat1_Dadi", false},
                                   {Character, 80, 4, "Vor", false}};
    struct Case {
        int Trophies;
        bool TierUpgrade;
        int Next;
        int Start;
        bool Found;
    };
    for (const auto& [trophies, tierUpgrade, next, start, found] : std::vector<Case>{
             // Between two steps: from the last one passed.
             {30, false, 2, 20, true},
             // Past a step whose reward waits: the bar stays full on it.
             {60, false, 3, 40, true},
             // A tier-up still to be celebrated holds the bar on the league reached.
             {45, true, 2, 20, true},
             {0, false, 1, 0, true},
         }) {
        // The flag tells whether a tier-up is still to be celebrated, and the last argument is the
        // tier, here the one of the league at 40.
        const LeagueProgress progress = LeagueProgress::Find(road, trophies, tierUpgrade, 2);
        ASSERT_TRUE(progress.Next) << trophies;
        // Compares addresses: Next points into the list that was passed in, so that list has to
        // outlive the result.
        EXPECT_EQ(progress.Next, &road[next]) << trophies;
        EXPECT_EQ(progress.Start, start) << trophies;
        EXPECT_EQ(progress.Found, found) << trophies;
    }

    // All reached and claimed: at 90 trophies there is nothing ahead, so the last reward stays as
    // the target with its 50, the start goes back to 0 and Found is false.
    const std::vector<Reward> done{{League, 0, -1, "1", true}, {Chest, 20, 1, "1", true}, {League, 50, 2, "2", true}};
    const LeagueProgress beyond = LeagueProgress::Find(done, 90, false, 2);
    EXPECT_EQ(beyond.Next, &done.back());
    EXPECT_EQ(beyond.Target, 50);
    EXPECT_EQ(beyond.Start, 0);
    EXPECT_FALSE(beyond.Found);
    // An empty list gives a null Next, so a caller has to test it before use. The temporary list
    // is gone after this line, which does no harm to a null pointer.
    EXPECT_EQ(LeagueProgress::Find({}, 5, false, 1).Next, nullptr);
}

} // namespace
} // namespace tussel::test
