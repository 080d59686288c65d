/*
 * Brings a player back into the lobby with winnings, losses, messages or a new tier, and checks
 * what the page shows while rewards fly in and after they have landed. ComeBackWith puts the final
 * totals in the store and the differences in ApplicationState, and the page works from both.
 * DeliverWith makes the local server attach events to a reply, which the client then holds until
 * the lobby is shown. The remaining tests cover a reward unknown to the catalog, the panels that
 * open other pages, and dragging or tapping the character.
 */
#include "app/pages/main_menu_manager.h"
#include "app/popups/general_message_popup.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/lobby/main_page.h"
#include "menus/profile/profile_pages.h"
#include "menus/rewards/gacha_box_progress_bar.h"
#include "menus/tiers/tier_pages.h"
#include "menus/trophy_road/trophy_road_page.h"
#include "menus/trophy_road/trophy_road_rewards.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/progress_bar.h"
#include "view/characters/character_renderer.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;
using Rewards = ApplicationState::EndGameRewards;

/// The lobby of a returning player, who has just been given what a match brought.
class Lobby : public Test {
protected:
    MainPage& Page() { return Game.Find<MainPage>(); }
    std::string Coins() { return Page().SoftCurrencyText->Text; }
    std::string Keys() { return Page().KeyProgress->ProgressBar->WholeTextField->Text; }
    std::string Trophies() { return Page().LeagueProgressBar->WholeTextField->Text; }
    std::string KeyBox() { return Page().KeyProgress->Title->Text; }

    /// As the backend does it: the store already holds what the lobby is about to fly in.
    void ComeBackWith(std::int64_t trophies, std::int64_t keys, Rewards rewards) {
        NetClient::Inventory& store = MetaGameConfig::Instance().Inventory;
        store.Update(MetaGameConfig::Instance(),
                     {.items = ItemList{{.type = {500, 2}, .value = trophies},
                                        {.type = {501, -1}, .value = keys},
                                        {.type = {400, 1}, .value = store.GetItemCount("Coin") + rewards.CoinAmount}}});
        // Leaving the lobby drops what is still to fly, so the rewards are handed over while it is not shown.
        MainMenuManager::Instance()->MoveToGameModeSelection();
        ApplicationState::Instance().Rewards = rewards;
        MainMenuManager::Instance()->ChangeMenu(Page());
    }

    /// The next reply of that endpoint brings these events along.
    void DeliverWith(std::string_view endpoint, const std::string& events) {
        // The endpoint is kept as a view, so its text must outlive the handler, as a string
        // literal does. The flag sits behind a shared pointer because the lambda's own captures
        // are constant when it is called, and copies of the handler then share it.
        Game.Server->Web().Mount(
            [endpoint, events, used = std::make_shared<bool>()](const WebRequest& request) -> std::optional<WebReply> {
                // A request that is not for this endpoint, or comes after the first match, is
                // declined with nullopt, so the events are delivered once.
                if (*used || !Contains(request.Path, endpoint)) {
                    return std::nullopt;
                }
                *used = true;
                // The events are pasted between the brackets of a JSON array, so the caller passes
                // bare objects separated by commas.
                return WebReply{200, R"({"data":{},"events":[)" + events + "]}"};
            });
    }

    MenuGame Game;
};

TEST_F(Lobby, CountersGrowAsTheWinningsLandAndEndOnTheStoresValues) {
    ComeBackWith(6, 3, {.TrophyAmount = 6, .KeyAmount = 3, .CoinAmount = 20});
    // The store already has the new totals, yet the counters start at the old ones: 60 - 20 coins,
    // 3 - 3 keys and 6 - 6 trophies.
    EXPECT_EQ(Coins(), "40");
    EXPECT_EQ(Keys(), "0/10");
    EXPECT_EQ(Trophies(), "0/4");

    Game.Run(2.6);
    Game.Shot("lobby_fly_in");
    // After 2.6 seconds no coin has landed, so the text must not have moved yet.
    EXPECT_EQ(Coins(), "40");
    Game.Run(8);
    EXPECT_EQ(Coins(), "60");
    EXPECT_EQ(Keys(), "3/10");
    // The bar's upper end moves along with the count: 6 trophies are past the first goal of 4, so
    // the next goal, 8, is shown.
    EXPECT_EQ(Trophies(), "6/8");
    // The rewards stay in place with their amounts used up. Their presence is asserted first,
    // because reading an empty optional is undefined.
    ASSERT_TRUE(ApplicationState::Instance().Rewards);
    EXPECT_EQ(ApplicationState::Instance().Rewards->CoinAmount, 0);
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Lobby, ALossShowsAtOnce) {
    ComeBackWith(2, 0, {.TrophyAmount = -3, .KeyAmount = 0, .CoinAmount = 10});
    // The loss of 3 is already contained in the total of 2 and is not counted down: the text is
    // right on entry and stays so, while the 10 coins won still raise 40 to 50.
    EXPECT_EQ(Trophies(), "2/4");
    Game.Run(6);
    EXPECT_EQ(Trophies(), "2/4");
    EXPECT_EQ(Coins(), "50");
}

TEST_F(Lobby, FlightsThatGoOnAfterThePageWasLeftChangeNothing) {
    // Item training exits the page but leaves it running while the next scene loads.
    ComeBackWith(6, 3, {.TrophyAmount = 6, .KeyAmount = 3, .CoinAmount = 20});
    Game.Run(0.5);
    // OnExit is called directly, without a change of menu, so the page keeps being updated and its
    // flights run on after the exit.
    Page().OnExit();
    Game.Run(8);
    // Leaving drops the rewards altogether, so a flight that ends later finds nothing to count
    // down and must cope with that without an error.
    EXPECT_FALSE(ApplicationState::Instance().Rewards.has_value());
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Lobby, TwoMessagesAreBothReadOneAfterTheOther) {
    // Both messages come with a single reply, so the client has to keep the second while the first
    // is on screen.
    DeliverWith("GetData", R"({"eventId":31,"type":2,"maybeMessage":"First news."},
                             {"eventId":32,"type":2,"maybeMessage":"Second news."})");
    MetaGameClient::Instance().SendRefreshDataRequest(nullptr, {});
    Game.RunUntil([] { return TestGame::Shows("First news."); });
    // One more second gives the second message the chance to push in, which it must not do while
    // the first popup is open.
    Game.Run(1);
    EXPECT_TRUE(Game.Shows("First news."));
    EXPECT_FALSE(Game.Shows("Second news."));

    // Closing the popup and entering the lobby again is what brings up the waiting message.
    Game.Find<GeneralMessagePopup>().ClosePopup();
    MainMenuManager::Instance()->ChangeMenu(Page());
    Game.RunUntil([] { return TestGame::Shows("Second news."); });
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Lobby, ATierUpIsCelebratedAfterTheFlyInWithTheEmblemHeldBack) {
    for (const int tier : {2, 1}) {
        // The event has to arrive while the lobby is not shown, so that it is still pending when
        // ComeBackWith enters the page.
        MainMenuManager::Instance()->MoveToGameModeSelection();
        // Doubled braces come out of the formatting as single ones. The event ids are 42 and 41,
        // so the second round does not repeat the first one's id.
        DeliverWith("GetData", fmt::format(R"({{"eventId":{},"type":1,"maybeValue":{}}})", 40 + tier, tier));
        MetaGameClient::Instance().SendRefreshDataRequest(nullptr, {});
        Game.RunUntil([] { return MetaGameClient::Instance().HasPendingTierProgress(); });

        ComeBackWith(6, 0, {.TrophyAmount = 6, .KeyAmount = 0, .CoinAmount = 0});
        // Entering the lobby takes the pending tier over from the client. From then on the page
        // holds it and blocks input until the celebration opens.
        EXPECT_FALSE(MetaGameClient::Instance().HasPendingTierProgress());
        EXPECT_TRUE(MainMenuManager::Instance()->InputBlocker->IsActive()) << tier;
        EXPECT_EQ(Page().LeagueName->Text, "TIER 1") << tier;
        // The key bar holds the old tier's box back with the emblem.
        const TierCollection& tiers = TierCollection::Current();
        // Tier n has index n - 1, so the tier before it has n - 2. For tier 2 that is index 0. For
        // tier 1 it is -1, so the test counts on AtIndex taking an index below zero.
        EXPECT_EQ(KeyBox(), tiers.AtIndex(tier - 2).BoxName) << tier;
        EXPECT_EQ(Page().KeyProgress->GachaBoxImage->Source.Name(), tiers.AtIndex(tier - 2).GachaBox.Name()) << tier;
        if (tier == 2) {
            Game.Shot("lobby_tier_up_held_back");
        }
        // Three seconds are enough for the fly-in to end. The page then lifts the input block and
        // moves on to the tier page by itself.
        Game.Run(3);
        EXPECT_FALSE(MainMenuManager::Instance()->InputBlocker->IsActive()) << tier;
        EXPECT_FALSE(Page().TierUpgradeIsActive());
        MainMenuManager& menus = *MainMenuManager::Instance();
        EXPECT_EQ(menus.CurrentMenu(), menus.TierUpgrade.Get()) << tier;
        menus.ChangeMenu(Page());
        // Back in the lobby nothing is held back any more: for tier 2 the box now comes from index
        // 1 instead of 0.
        EXPECT_EQ(KeyBox(), tiers.AtIndex(tier - 1).BoxName) << tier;
    }
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Lobby, ARewardThatTheCatalogLacksShowsNoMarker) {
    Page().SetNextLeagueReward({TrophyRoadRewards::RewardType::Item, 10, 3, "Weapon9_Nobody", false});
    // Exactly one error is expected, and it has to name the missing id in quotes.
    EXPECT_THAT(Game.Logged.Errors(), ElementsAre(HasSubstr("\"Weapon9_Nobody\"")));
    for (const auto& marker : {Page().NextCharacterRewardIcon, Page().NextItemRewardIcon, Page().NextGameModeRewardIcon,
                               Page().NextGachaOrLeagueRewardIcon}) {
        EXPECT_FALSE(marker->Owner().IsActive());
    }
}

TEST_F(Lobby, ItsPlayerPanelOpensTheProfileAndItsTierPanelTheTrophyRoad) {
    // The captions are read from the page, so the taps hit the panels whatever the player and the
    // tier are called.
    const std::pair<std::string, MainMenuPage*> panels[] = {
        {Page().GrindelerId->Text, &Game.Find<ProfilePage>()},
        {Page().LeagueName->Text, &Game.Find<TrophyRoadPage>()},
    };
    MainMenuManager& menus = *MainMenuManager::Instance();
    for (const auto& [caption, page] : panels) {
        Game.Drive("tap-text \"" + caption + "\"\nwait 0.5");
        EXPECT_EQ(menus.CurrentMenu(), page) << caption;
        // The lobby has to be current again before the next round, because the next caption is
        // tapped there.
        menus.ChangeMenu(Page());
        Game.Run(0.5);
    }
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Lobby, ADragTurnsTheCharacterAndATapOpensItsMenu) {
    MainMenuManager& menus = *MainMenuManager::Instance();
    const SceneObject* character = Page().Renderer->GetCharacter();
    ASSERT_NE(character, nullptr);
    const Rect area = Page().CharacterButton->Owner().Get<RectTransform>().ScreenRect();
    const Vector2 middle = area.Center();
    const float before = ToEuler(character->Rotation()).y;
    // The drag runs along the middle line from a tenth to nine tenths of the button's width, so it
    // begins and ends inside the button.
    Game.Drive(fmt::format("drag {} {} {} {} 0.4\nwait 0.5", middle.x - area.Size.x * 0.4f, middle.y,
                           middle.x + area.Size.x * 0.4f, middle.y));
    // The absolute difference is taken, so turning either way counts. The page must also still be
    // the lobby, since a drag that ends on the button is not a tap.
    EXPECT_GT(std::abs(ToEuler(character->Rotation()).y - before), 10);
    EXPECT_EQ(menus.CurrentMenu(), &Page());

    Game.Drive(fmt::format("tap {} {}\nwait 0.5", middle.x, middle.y));
    EXPECT_NE(menus.CurrentMenu(), &Page());
}

} // namespace
} // namespace tussel::test
