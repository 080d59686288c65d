/*
 * Plays through the menus in a simulated game, from the lobby or the mode list to the character
 * choice, and on to a match or the tutorial. Scripts given to Drive supply taps and waits. The
 * tests then read the ApplicationState singleton, which carries the chosen mode, the match type
 * and the menu view to open later. Other tests put a mode or a mode collection straight into the
 * selection page and look at the cards or clips that result. What a test swaps inside a singleton
 * or a page, it puts back itself.
 */
#include "app/pages/main_menu_manager.h"
#include "app/state/scene_names.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "engine/ui/video_player.h"
#include "match/matchmaking/matchmaking_page.h"
#include "menus/characters/character_selection_page.h"
#include "menus/game_modes/game_mode_button.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/widgets/buttons.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;
using MatchType = ApplicationState::MatchType;
using View = ApplicationState::MainMenuView;

// Each test gets a fixture of its own, and with it a newly started game. Pages are looked up
// through Game when needed, while the application state is reached through its singleton.
class RoadToAMatch : public Test {
protected:
    static ApplicationState& State() { return ApplicationState::Instance(); }
    GameModeSelectionPage& Selection() { return Game.Find<GameModeSelectionPage>(); }

    MenuGame Game;
};

TEST_F(RoadToAMatch, PlayGoesToTheCharacterChoiceOfTheScheduledMode) {
    Game.Drive("tap-text PLAY\n wait-text \"CHOOSE YOUR FIGHTER\"");
    EXPECT_EQ(State().CurrentMatchType, MatchType::Online);
    EXPECT_EQ(State().MainMenuViewToLoad, View::Main);
    EXPECT_EQ(State().MainMenuGameMode, MetaGameConfig::Instance().GetCurrentGameMode().BattleType);
    EXPECT_TRUE(Game.Find<CharacterSelectionPage>().CloseButtonGameMode->IsActive());

    // A locked character cannot be chosen.
    UserSettings::Set(Setting::SELECTED_CHARACTER, "Vevaz");
    // Half a second passes after the tap, so a choice that was wrongly accepted would have had
    // time to overwrite "Vevaz" before the setting is read.
    Game.Drive("tap-text VOR\n wait 0.5");
    EXPECT_EQ(UserSettings::Get(Setting::SELECTED_CHARACTER), "Vevaz");

    Game.Drive("tap-text DADI");
    EXPECT_EQ(UserSettings::Get(Setting::SELECTED_CHARACTER), "Dadi");
    MainMenuManager& menus = *MainMenuManager::Instance();
    EXPECT_EQ(menus.CurrentMenu(), menus.Matchmaking.Get());
}

TEST_F(RoadToAMatch, WithTheOldMatchmakerPlayOpensTheModeList) {
    UserSettings::Set(Setting::DEBUG_USE_OLD_MATCHMAKER, true);
    Game.Drive("tap-text PLAY\n wait-text TUTORIAL");
    // The addresses are compared, so this asks which matchmaking object is active and not whether
    // two of them look alike.
    EXPECT_EQ(&MetaGameClient::Instance().ActiveMatchmaking(), &MetaGameClient::Instance().OldMatchmaking());
    // The active matchmaking is kept in the client singleton, so the test sets it back to the new
    // one before it ends.
    MetaGameClient::Instance().SetActiveMatchmaking(MetaGameClient::Instance().NewMatchmaking());
}

TEST_F(RoadToAMatch, AnUnlockedCardOpensItsModeAndALockedOneIgnoresTaps) {
    Game.Drive("tap-text MODES\n wait-text \"GAME MODES\"");
    ASSERT_THAT(Selection().Buttons(), SizeIs(3));
    // A locked card gives no sign to wait for, so the script waits a fixed time and then expects
    // the title of the mode list to be still there.
    Game.Drive("tap-text \"ZODU'V ADIZ\"\n wait 0.5");
    EXPECT_TRUE(Game.Shows("GAME MODES"));

    Game.Drive(
        "tap-text \"TUSSEL STADIUM\"\n wait-text PRACTICE\n tap-text PRACTICE\n wait-text \"CHOOSE YOUR FIGHTER\"");
    EXPECT_EQ(State().CurrentMatchType, MatchType::Practice);
    EXPECT_EQ(State().MainMenuViewToLoad, View::GameModeInfo);
    EXPECT_EQ(State().MainMenuGameMode, BattleType::Zozavuzevud);
    // Going back from the character choice leads to the info page it was opened from, recognised
    // by its PRACTICE button, and not to the lobby.
    Game.Drive("key back\n wait-text PRACTICE");

    // After a practice match, the menu opens on that mode's page again.
    State().MainMenuViewToLoad = View::GameModeInfo;
    State().MainMenuGameMode = BattleType::Zezovedoru;
    // No match is played here. The two state fields are set by hand as if one had been, and
    // loading the menu scene makes the menu read them and open the page of that mode.
    World::Current().LoadScene(SceneNames::MAIN_MENU);
    Game.Drive("wait-text \"ZEZOVE DORU\"\n wait-text PRACTICE");
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

// The map loads behind the loading view while the menu is still there, with its cancel button under the back key.
TEST_F(RoadToAMatch, ABackPressWhileAPracticeMatchLoadsIsIgnored) {
    Game.Drive("tap-text MODES\n tap-text \"TUSSEL STADIUM\"\n wait-text PRACTICE\n tap-text PRACTICE\n"
               "wait-text \"CHOOSE YOUR FIGHTER\"\n tap-text DADI");
    MainMenuManager& menus = *MainMenuManager::Instance();
    ASSERT_EQ(menus.CurrentMenu(), menus.Matchmaking.Get());
    // Counted before the key press, so that a menu left and entered again in between would show,
    // even if the matchmaking page were current once more.
    const std::size_t menusEntered = Game.Events("Menu entered").size();

    // The wait is kept very short because the check is worth something only while the menu scene
    // is still loaded. The assertion on the scene name ends the test if the match came sooner.
    Game.Drive("key back\n wait 0.05");
    ASSERT_EQ(World::Current().SceneName(), SceneNames::MAIN_MENU);
    EXPECT_EQ(menus.CurrentMenu(), menus.Matchmaking.Get());
    EXPECT_THAT(Game.Events("Queue left"), IsEmpty());
    EXPECT_EQ(Game.Events("Menu entered").size(), menusEntered);
    // The ignored key press must not have stopped the load either, so the arena scene still has to
    // arrive.
    Game.Drive("wait-scene ArenaGameMode");
}

TEST_F(RoadToAMatch, EveryModesPagePlaysItsClip) {
    GameModeInfoPage& info = Game.Find<GameModeInfoPage>();
    // Taking the first three needs a collection of at least three modes, since a span does not
    // check the count.
    for (const GameModeData& mode : std::span(GameModeCollection::Current().GameModes()).first(3)) {
        Selection().SetupGameModeInfoPage(mode);
        MainMenuManager::Instance()->ChangeMenu(info);
        // The clip gets a second and a half to start before the picture is taken and its playing
        // state is read.
        Game.Run(1.5);
        Game.Shot("mode_info_" + mode.ID);
        EXPECT_TRUE(info.TutorialVideo->IsPlaying()) << mode.ID;
    }
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(RoadToAMatch, ThereAreAsManyCardsAsModesAndThreeAtMost) {
    const auto& all = GameModeCollection::Current().GameModes();
    // Covers an empty collection, one below the limit and the full one. With 2 modes, min(2, 3)
    // gives two cards, and a longer collection stops at three.
    for (const std::size_t count : {std::size_t{0}, std::size_t{2}, all.size()}) {
        const GameModeCollection modes(std::vector(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)));
        // The page keeps a pointer to this local collection, so the collection has to live for as
        // long as the page reads from it.
        Selection().Modes = &modes;
        MainMenuManager::Instance()->MoveToGameModeSelection();
        EXPECT_THAT(Selection().Buttons(), SizeIs(std::min<std::size_t>(count, 3)));
        // The children of the list are counted besides the buttons, because cards left over from
        // the round before would show up here.
        EXPECT_EQ(Selection().GameModeList->ChildCount(), static_cast<int>(std::min<std::size_t>(count, 3)));
        // Leaving the selection page makes the next round enter it anew and build its cards from
        // the next collection.
        MainMenuManager::Instance()->ChangeMenu(Game.Find<GameModeInfoPage>());
    }
    // The local collections are gone by now, so the page is pointed at the current collection
    // again.
    Selection().Modes = &GameModeCollection::Current();
}

TEST_F(RoadToAMatch, TheTrainingRoomsChoiceClosesToTheModeList) {
    Game.Drive("tap-text MODES\n tap-text TRAINING\n wait-text \"CHOOSE YOUR FIGHTER\"");
    EXPECT_EQ(State().CurrentMatchType, MatchType::Practice);
    EXPECT_EQ(State().MainMenuViewToLoad, View::Main);
    // The close button that the PLAY route shows is hidden on this route, and the back key below
    // leads to the mode list although the view to load is Main.
    EXPECT_FALSE(Game.Find<CharacterSelectionPage>().CloseButtonGameMode->IsActive());
    // The match to come is the training room's, not the mode the lobby or an info page chose before.
    const GameModeData* mode = MainMenuManager::Instance()->Matchmaking->GameMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->ID, "TrainingRoom");
    Game.Drive("key back\n wait-text TUTORIAL");
}

TEST_F(RoadToAMatch, TheTutorialIsPlayedWithItsOwnCharacterAndReturnsToTheModeList) {
    // Starts from another character, so that finding "Dadi" afterwards proves the tutorial
    // replaced the player's choice.
    UserSettings::Set(Setting::SELECTED_CHARACTER, "Vevaz");
    Game.Drive("tap-text MODES\n tap-text TUTORIAL");
    Game.RunUntilScene(SceneNames::TUTORIAL);
    EXPECT_EQ(UserSettings::Get(Setting::SELECTED_CHARACTER), "Dadi");
    EXPECT_EQ(UserSettings::Get(Setting::SelectedWeapon("Dadi")), "Weapon2_Dadi");
    EXPECT_EQ(State().CurrentMatchType, MatchType::PredefinedLocal);
    EXPECT_EQ(State().MainMenuViewToLoad, View::GameModeSelection);
    EXPECT_THAT(Game.Events("Tutorial starting"), SizeIs(1));

    World::Current().LoadScene(SceneNames::MAIN_MENU);
    // TRAINING is a card of the mode list, so seeing it after the reload shows that the stored
    // GameModeSelection view was followed.
    Game.Drive("wait-text TRAINING");
}

} // namespace
} // namespace tussel::test
