/*
 * Gives a player items by writing to the server's database, restarts the game so that it loads
 * them, and then claims or opens things through the menus. The trophy road, the mode list, the
 * shop and the chest reveal are tested together, because a claim on one page shows its result on
 * another. Some tests stop the server to see how a failed claim or mark is handled. Grant has to
 * come before the pages are looked up, since it restarts the game.
 */
#include "app/pages/main_menu_manager.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "local/server/backend/database.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/game_modes/game_mode_button.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/rewards/gacha_box_progress_bar.h"
#include "menus/shop/shop_page.h"
#include "menus/trophy_road/trophy_road_page.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/smooth_scroll_manager.h"
#include "scenes/kit/ui.h"
#include "scenes/menus/main_menu_scene.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using RewardStatus = TrophyRoadReward::RewardStatus;

/// A player who has been given items behind the game's back, and has logged in again to see them.
class GrantedRewards : public testing::Test {
protected:
    // Items are given as category, subcategory and count. The client keeps its own copy of the
    // inventory, so a change in the database shows only after the restart and the new login.
    void Grant(const std::vector<std::tuple<int, int, int>>& items) {
        Database database(Game.Server.Options.DataFolder / "backend.sqlite");
        const std::string uid = MetaGameClient::Instance().PlayerId();
        for (const auto& [category, subcategory, count] : items) {
            // An item the player already has gets its count replaced, not increased, so granting
            // 500 means having 500. A new row is written as already seen.
            database.Execute("INSERT INTO items (player, category, subcategory, count, seen) "
                             "VALUES ((SELECT id FROM players WHERE uid = ?), ?, ?, ?, 1) "
                             "ON CONFLICT DO UPDATE SET count = excluded.count",
                             {uid, category, subcategory, count});
        }
        Game.Restart();
        Game.WaitForMenu();
    }
    void Open(MainMenuPage& page) { MainMenuManager::Instance()->ChangeMenu(page); }
    MainMenuPage* Current() { return MainMenuManager::Instance()->CurrentMenu(); }
    TrophyRoadReward& Card(int step) {
        // The match is by step id and not by position among the children. The road must have been
        // opened before, as the cards hold no rewards to compare until then, and an unknown step
        // ends the test with an exception.
        for (const auto& child : Game.Find<TrophyRoadPage>().TrophyRoadContents->Children()) {
            TrophyRoadReward& card = child->Get<TrophyRoadComponent>().GetRewardComponent();
            if (card.GetReward().TrophyRoadUniqueId == step) {
                return card;
            }
        }
        throw std::runtime_error("no such step");
    }

    test::MenuGame Game;
};

TEST_F(GrantedRewards, AReachedRoadStepIsClaimedOnceAndAFailedClaimStaysClaimable) {
    // Ten trophies reach the first two steps, and the two items of category 800 are the claims
    // still open for them. Claiming uses such an item up, as TrophyRoad_1 dropping to 0 shows.
    Grant({{500, 2, 10}, {800, 1, 1}, {800, 2, 1}});
    auto& road = Game.Find<TrophyRoadPage>();
    Open(road);
    Game.Run(1.5);
    ASSERT_EQ(Card(1).Status(), RewardStatus::ReadyToClaim);
    ASSERT_EQ(Card(2).Status(), RewardStatus::ReadyToClaim);
    EXPECT_EQ(road.FirstReadyToClaimReward(), &Card(1));
    Game.Shot("trophy_road_claimable");

    Card(1).ClaimChestReward();
    // The second call comes while the first claim is still on its way and must not send or log
    // another one.
    Card(1).ClaimChestReward();
    Game.Drive("wait-text \"TAP TO OPEN\"");
    EXPECT_EQ(Game.Events("Trophy road reward claimed").size(), 1u);
    EXPECT_EQ(Game.Events("Trophy road reward claimed")[0].At("Reward id"), Json("1"));
    EXPECT_EQ(MetaGameConfig::Instance().GetItemCount("TrophyRoad_1"), 0);

    Open(road);
    Game.Run(1.5);
    EXPECT_EQ(Card(1).Status(), RewardStatus::Claimed);

    // With the server stopped the claim cannot succeed. The event count stays at 1, the player
    // stays on the road, and the item for step 2 is kept.
    Game.Server.Stop();
    Card(2).ClaimCharacter();
    Game.RunUntil([&] { return Game.Events("Trophy road reward claimed").size() == 1 && Current() == &road; });
    Game.Run(2);
    // The outage leaves messages in the log, which are dropped here before the test goes on.
    Game.Logged.Clear();
    Game.Server.Start();
    EXPECT_EQ(Current(), &road);
    EXPECT_EQ(MetaGameConfig::Instance().GetItemCount("TrophyRoad_2"), 1);
    // Opening the road again sets its cards up from the inventory, where step 2 is still unspent,
    // so it can be claimed a second time.
    Open(road);
    Game.Run(1.5);
    EXPECT_EQ(Card(2).Status(), RewardStatus::ReadyToClaim);
    Card(2).ClaimCharacter();
    Game.RunUntil([&] { return Current() != &road; }, 10);
    EXPECT_EQ(Current(), &Game.Find<ChestOpenPage>());
    EXPECT_EQ(Game.Events("Trophy road reward claimed").size(), 2u);
}

TEST_F(GrantedRewards, TheRoadOpensWithTheFirstClaimableCardElseTheMarkerInTheMiddle) {
    // The page is looked up on every call, because Grant restarts the game between the cases and a
    // kept reference would point at the old page.
    const auto road = [&]() -> TrophyRoadPage& { return Game.Find<TrophyRoadPage>(); };
    const auto middleOf = [](const RectTransform& area) { return area.ScreenRect().Center().x; };
    const auto marker = [&]() -> const RectTransform& { return road().Marker()->Owner().Get<RectTransform>(); };
    // What should be centred is stored as a function and evaluated after the grant. The order of
    // the cases matters: the 40 trophies of the first remain in the database for the second, which
    // adds a claimable step.
    const struct {
        std::vector<std::tuple<int, int, int>> Granted;
        std::function<const RectTransform&()> Centred;
        const char* Shot;
    } cases[] = {
        // Between the sixth and the seventh step, with nothing to claim.
        {{{500, 2, 40}}, marker, "trophy_road_marker"},
        // The sixth step's power points can be claimed, though the marker is further on.
        {{{800, 6, 1}}, [&]() -> const RectTransform& { return Card(6).ShownCard(); }, "trophy_road_claimable_card"},
    };
    for (const auto& test : cases) {
        Grant(test.Granted);
        Open(road());
        Game.Run(1.5);
        Game.Shot(test.Shot);
        ASSERT_TRUE(road().SetupReady());
        // Only the horizontal centres are compared, with a tolerance of 2, since the road scrolls
        // sideways.
        EXPECT_NEAR(middleOf(test.Centred()), middleOf(road().ScrollManager->View->Area()), 2) << test.Shot;
    }
}

TEST_F(GrantedRewards, AGameModeWonOnTheRoadIsSeenToUnlockOnTheModesPage) {
    Grant({{500, 2, 20}, {800, 3, 1}});
    auto& road = Game.Find<TrophyRoadPage>();
    auto& modes = Game.Find<GameModeSelectionPage>();
    // Looked up anew on each call, because the page builds new cards when it is entered and a kept
    // pointer would be out of date.
    const auto card = [&] { return modes.Buttons().at(BattleType::Zoduvadiz); };
    Open(road);
    Game.Run(1.5);
    ASSERT_EQ(Card(3).GetReward().Type, TrophyRoadRewards::RewardType::GameMode);
    ASSERT_EQ(Card(3).Status(), RewardStatus::ReadyToClaim);

    Game.Drive("tap-text \"ZODU'V ADIZ\"");
    Game.RunUntil([&] { return Current() != &road; }, 10);
    EXPECT_EQ(Current(), &modes);
    EXPECT_EQ(Game.Events("Trophy road reward claimed").size(), 1u);
    EXPECT_EQ(MetaGameConfig::Instance().GetItemCount("TrophyRoad_3"), 0);
    // The claim's reply has put the mode in the store before the page opened; its card still starts locked.
    EXPECT_TRUE(InventoryHelpers::ItemIsUnlocked("GameMode_ZoduvAdiz"));
    EXPECT_FALSE(card()->Button->Interactable);
    EXPECT_TRUE(card()->LockedImages.front()->IsActive());
    // The unlock is pinned between two moments: after 0.3 seconds the card is still locked, and
    // after 0.6 it can be pressed.
    Game.Run(0.3);
    Game.Shot("modes_unlocking");
    EXPECT_FALSE(card()->Button->Interactable);
    Game.Run(0.3);
    EXPECT_TRUE(card()->Button->Interactable);
    EXPECT_FALSE(card()->LockedImages.front()->IsActive());
    // Only the mode just won opens; one still to be won stays locked.
    EXPECT_FALSE(modes.Buttons().at(BattleType::Zezovedoru)->Button->Interactable);
    Game.Shot("modes_unlocked");

    // One visit uses the unlock up: the next shows the mode open at once, on cards built anew.
    MainMenuManager::Instance()->MoveToGameModeSelection();
    EXPECT_TRUE(card()->Button->Interactable);
    // Three children, not six: the cards of the visit before are gone from the list.
    EXPECT_EQ(modes.GameModeList->ChildCount(), 3);
    EXPECT_TRUE(Game.Logged.Errors().empty());
}

TEST_F(GrantedRewards, ATierBoxSpendsItsKeysAndShowsWhatItGave) {
    const std::int64_t price = MetaGameConfig::Instance().KeyGachaPriceInKeys();
    ASSERT_GT(price, 0);
    // Three keys more than the price, so that after opening one box a remainder of 3 proves the
    // price was taken exactly once.
    Grant({{501, -1, static_cast<int>(price + 3)}});
    auto& shop = Game.Find<ShopPage>();
    auto& reveal = Game.Find<ChestOpenPage>();
    Open(shop);
    // The test builds a key bar of its own on the shop page and connects it to the preview popup
    // and the reveal page.
    GachaBoxProgressBar& bar = BuildKeyProgress(kit::Ui<>(shop.Owner()), Game.Find<ChestPreviewPopup>(), reveal);
    const auto& inventory = MetaGameConfig::Instance().Inventory;
    bar.SetProgress(static_cast<int>(inventory.GachaKeyCount()), static_cast<int>(price));
    EXPECT_EQ(bar.Title->Text, "OPEN");
    EXPECT_EQ(bar.NotificationCount->Text, "1");

    bar.OnClick();
    // A second click before the reply must not open a second box. The key count and the single
    // event below would both give it away.
    bar.OnClick();
    Game.Drive("wait-text \"TAP TO OPEN\"");
    EXPECT_EQ(Current(), &reveal);
    EXPECT_EQ(inventory.GachaKeyCount(), 3);
    const auto opened = Game.Events("Gacha opened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].At("Gacha type"), Json("Tier " + std::to_string(MetaGameClient::Instance().PlayerTier())));
    EXPECT_FALSE(reveal.ChestItems().empty());
    // The loop taps once more than there are items, and waits 2.5 seconds each time for the reveal
    // to play. The tap after the loop closes the page and leads back to the shop.
    for (std::size_t i = 0; i <= reveal.ChestItems().size(); ++i) {
        Game.Drive("tap 960 540\n wait 2.5");
    }
    Game.Drive("tap 960 540\n wait 0.3");
    EXPECT_EQ(Current(), &shop);
}

TEST_F(GrantedRewards, UnseenMarksAreRetriedWhileTheRevealIsUpAndTheirLossIsLogged) {
    const auto characters = ItemCatalog::Current().Characters();
    // The result is used without a check, so the test relies on a new player owning at least one
    // character.
    const CharacterVisualData& held = *std::ranges::find_if(
        characters, [](const CharacterVisualData& c) { return InventoryHelpers::ItemIsUnlocked(c.GetInventoryId()); });
    const ItemType points = MetaGameConfig::Instance().Ids().find(held.GetServerPointId())->second;
    Grant({{points.categoryId, points.subCategoryId, 500}});
    auto& reveal = Game.Find<ChestOpenPage>();
    auto& shop = Game.Find<ShopPage>();
    const ItemList granted{{.type = points, .value = 5}};
    Game.Server.Stop();

    // Left while a retry waits: the mark is given up, and said so.
    reveal.Init(granted, {}, shop, false);
    Open(reveal);
    Game.Run(0.5);
    Open(shop);
    // Three more seconds would let a retry run if leaving had not ended it. One log line means the
    // loss was reported once.
    Game.Run(3);
    EXPECT_EQ(Game.Logged.Count("Failed to send unsee request to server"), 1);

    // Left alone: one request and three retries, then the same word.
    Game.Logged.Clear();
    reveal.Init(granted, {}, shop, false);
    Open(reveal);
    // Eight seconds cover the first request and its three retries, and the failure is logged once
    // at the end, not per attempt.
    Game.Run(8);
    EXPECT_EQ(Game.Logged.Count("Failed to send unsee request to server"), 1);
    Game.Logged.Clear();
    Game.Server.Start();
}

} // namespace
} // namespace tussel
