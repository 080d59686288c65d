/*
 * Opens the trophy road in a running menu game and reads back the row of segments the page builds
 * from its list of rewards. The list comes from the config, or from the debug fields when a test
 * sets them before entering. It begins with the league at zero trophies, which has no segment of
 * its own, and the row ends with an empty tail, so both have the same length and segment i shows
 * reward i + 1. The share a segment is filled by is tested without a game, and the last test
 * visits the pages over and over to see that nothing piles up.
 */
#include "app/pages/main_menu_manager.h"
#include "app/test_game.h"
#include "backend/meta_game_config.h"
#include "engine/render/texture.h"
#include "menus/leaderboards/leaderboards_page.h"
#include "menus/lobby/main_page.h"
#include "menus/profile/profile_pages.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/shop/shop_page.h"
#include "menus/tiers/tier_pages.h"
#include "menus/trophy_road/trophy_road_page.h"
#include "menus/widgets/buttons.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using RewardType = TrophyRoadReward::RewardType;
using RewardStatus = TrophyRoadReward::RewardStatus;

class TrophyRoad : public testing::Test {
protected:
    // Reads the row anew at each call, in its order from left to right. The pointers belong to the
    // page's own children, so a test that lets the page run on should ask again.
    std::vector<TrophyRoadComponent*> Segments() {
        std::vector<TrophyRoadComponent*> segments;
        for (const auto& child : Road.TrophyRoadContents->Children()) {
            segments.push_back(&child->Get<TrophyRoadComponent>());
        }
        return segments;
    }
    // The page needs some frames after the change of menu before its row can be read, which the
    // 1.5 seconds allow for.
    void Enter() {
        MainMenuManager::Instance()->ChangeMenu(Road);
        Game.Run(1.5);
    }

    test::MenuGame Game;
    TrophyRoadPage& Road = Game.Find<TrophyRoadPage>();
};

TEST(TrophyRoadSegment, FillsByTheShareOfItsTrophies) {
    struct Case {
        int Previous, Current, Needed;
        float Fill;
    };
    // The share is counted from the previous step: 5 on the way from 0 to 10 is half. It stays
    // within 0 and 1, so 30 past a step at 20 is full and 5 before a start at 10 is empty. A
    // segment from 20 to 20 has no length to divide by: it is full at 20 and empty at 19.
    for (const Case& test : {Case{0, 0, 10, 0}, Case{0, 5, 10, 0.5f}, Case{10, 30, 20, 1}, Case{10, 5, 20, 0},
                             Case{20, 20, 20, 1}, Case{20, 19, 20, 0}}) {
        EXPECT_FLOAT_EQ(TrophyRoadComponent::Fill(test.Previous, test.Current, test.Needed), test.Fill)
            << test.Previous << " " << test.Current << " " << test.Needed;
    }
}

TEST_F(TrophyRoad, ANewPlayersRoadIsLockedWithTheMarkerOnTheFirstSegment) {
    const auto rewards = Road.GetRewards();
    ASSERT_GT(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].Type, RewardType::League);
    EXPECT_EQ(rewards[0].NeededTrophies, 0);
    EXPECT_TRUE(rewards[0].HasBeenClaimed);
    // One more than the config's steps, for the league at zero that is put in front and counts as
    // claimed from the start.
    EXPECT_EQ(rewards.size(), MetaGameConfig::Instance().TrophyRoadConfig().Steps.size() + 1);
    for (std::size_t i = 1; i < rewards.size(); ++i) {
        EXPECT_FALSE(rewards[i].HasBeenClaimed);
        EXPECT_NE(rewards[i].Type, RewardType::Other);
    }

    Enter();
    Game.Shot("trophy_road");
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), rewards.size());
    // Stops before the last segment, which is the empty tail and carries no reward.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        EXPECT_EQ(segments[i]->GetRewardComponent().Status(), RewardStatus::Locked) << i;
    }
    ASSERT_NE(Road.Marker(), nullptr);
    EXPECT_EQ(&segments[0]->GetTrophyProgressComponent(), Road.Marker());
    EXPECT_EQ(segments[0]->ProgressFill->Width(), 0);
    EXPECT_TRUE(Road.SetupReady());
    EXPECT_TRUE(segments[0]->InitialLeagueReward->IsActive());

    // The empty tail starts after the last step and runs on past the row's end, which is where scrolling stops.
    const TrophyRoadComponent& tail = *segments.back();
    EXPECT_FALSE(tail.TargetObject->IsActive());
    const float rowEnd = Road.TrophyRoadContents->Get<RectTransform>().Width();
    const float tailStart = tail.Owner().LocalPosition().x;
    // The last but one segment is the one with the final step.
    EXPECT_GT(tailStart, segments[segments.size() - 2]->Owner().LocalPosition().x);
    EXPECT_LT(tailStart, rowEnd);
    EXPECT_GT(tailStart + tail.GetLength(), rowEnd);

    int pictured = 0;
    for (TrophyRoadComponent* segment : segments) {
        // Adds up as 0 or 1 for each segment. The renderers come from a pool, so the sum may not
        // go beyond the size of that pool.
        pictured += segment->GetRewardComponent().HasRenderer();
    }
    EXPECT_GT(pictured, 0);
    EXPECT_LE(pictured, static_cast<int>(Road.RendererPool->CharacterRenderers.size()));
}

TEST_F(TrophyRoad, StepsAreReachedAtTheirCountAndUnknownItemsHidden) {
    Road.DebuggingEnabled = true;
    // Four steps behind the opening league: the chest at 10 lands on segment 0, the character at
    // 20 on 1, the unknown weapon at 20 on 2 and the hat at 30 on 3. Segment 4 is the tail.
    Road.RewardsDEBUG = {{RewardType::League, 0, -1, "1", true},
                         {RewardType::Chest, 10, 1, "1", true},
                         {RewardType::Character, 20, 2, "Vevaz", false},
                         {RewardType::Item, 20, 3, "WeaponNothing_Vevaz", false},
                         {RewardType::Item, 30, 4, "Hat1_Dadi", false}};
    // Exactly the count of two of the steps, which is enough to reach them.
    Road.CurrentTrophiesDEBUG = 20;
    Enter();
    Game.Shot("trophy_road_reached");
    EXPECT_EQ(Game.Logged.Count("WeaponNothing_Vevaz"), 1);
    Game.Logged.Clear();
    const auto segments = Segments();
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[0]->GetRewardComponent().Status(), RewardStatus::Claimed);
    EXPECT_EQ(segments[1]->GetRewardComponent().Status(), RewardStatus::ReadyToClaim);
    EXPECT_EQ(Road.FirstReadyToClaimReward(), &segments[1]->GetRewardComponent());
    // The unknown item keeps its place in the row and loses only its button, so the segments
    // behind it do not move up.
    EXPECT_FALSE(segments[2]->GetRewardComponent().GenericReward.Button->Owner().IsActive());
    // Two steps at one count: the second segment has no length, and is full once reached.
    EXPECT_EQ(segments[2]->ProgressFill->Width(), segments[2]->ProgressFillParent->Width());
    // Both segments that end at 20 are passed, so the marker stands at the start of the one from
    // 20 to 30.
    EXPECT_EQ(Road.Marker(), &segments[3]->GetTrophyProgressComponent());
    EXPECT_EQ(segments[3]->GetRewardComponent().Status(), RewardStatus::Locked);

    // Beyond the last step the marker is on the empty tail.
    Road.CurrentTrophiesDEBUG = 40;
    // The page is still open and picks the new count up while running.
    Game.Run(1.5);
    EXPECT_EQ(Road.Marker(), &Segments().back()->GetTrophyProgressComponent());
}

TEST_F(TrophyRoad, VisitingEveryPageManyTimesLeavesNothingBehind) {
    std::vector<MainMenuPage*> pages{&Game.Find<MainPage>(),         &Road,
                                     &Game.Find<TiersPage>(),        &Game.Find<ShopPage>(),
                                     &Game.Find<LeaderboardsPage>(), &Game.Find<ProfilePage>(),
                                     &Game.Find<AvatarPage>(),       &Game.Find<EditNamePage>()};
    // The reveal shows its entries at once: a 3D character and a coin.
    auto& reveal = Game.Find<ChestOpenPage>();
    const auto& ids = MetaGameConfig::Instance().Ids();
    const ItemList box{{.type = ids.find("CharacterPoint_Dadi")->second, .value = 5},
                       {.type = ids.find("Coin")->second, .value = 20}};
    // One round through the menus. It ends on the same page each time, so that the counts are
    // compared in the same state.
    const auto visitAll = [&] {
        for (MainMenuPage* page : pages) {
            MainMenuManager::Instance()->ChangeMenu(*page);
            Game.Run(0.1);
        }
        reveal.Init(box, {}, Road, false);
        MainMenuManager::Instance()->ChangeMenu(reveal);
        Game.Run(0.1);
        // Goes from the character to the coin, so that both kinds of entry have been on show.
        reveal.MoveToNextView();
        Game.Run(0.1);
        MainMenuManager::Instance()->ChangeMenu(Game.Find<TierUpgradePage>());
        Game.Run(0.3);
    };
    // The first round is not measured: whatever a page creates on its first visit and then keeps
    // belongs to the baseline.
    visitAll();
    const int objects = World::Current().ObjectCount();
    const int textures = Texture::LiveCount();
    const int listeners = MetaGameConfig::Instance().Inventory.OnUpdated.Count();
    // With fifty rounds even one object left over per round would show, and the counts have to
    // match exactly, not just stay below a limit.
    for (int i = 0; i < 50; ++i) {
        visitAll();
    }
    EXPECT_EQ(World::Current().ObjectCount(), objects);
    EXPECT_EQ(Texture::LiveCount(), textures);
    EXPECT_EQ(MetaGameConfig::Instance().Inventory.OnUpdated.Count(), listeners);
}

} // namespace
} // namespace tussel
