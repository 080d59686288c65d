/*
 * Runs the main menu with two small pages that write their lifecycle calls into a journal, and
 * checks the order of those calls along with what is on screen. MenuFrame registers the scene,
 * starts the game and waits for the menu, so a test begins with Hall already entered. The journal
 * therefore holds the calls of the start as well, and a test that cares only about later ones
 * empties it first through TakeJournal.
 */
#include "app/login/reset_to_login.h"
#include "app/popups/general_message_popup.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "menus/widgets/floating_text_manager.h"
#include "scenes/kit/popups.h"
#include "scenes/menus/menu_context.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using testing::ElementsAre;

struct Journal : std::vector<std::string> {};

// Adds the name of the page's object to the verb, so that Hall waking up reads "wake Hall".
class NotingPage : public MainMenuPage {
    void Note(const char* what) const { WorldLocal<Journal>().push_back(what + Owner().Name); }
    void OnWake() override { Note("wake "); }
    void OnEnable() override { Note("enable "); }
    void OnEnter() override { Note("enter "); }
    void OnExit() override { Note("exit "); }
};
class Hall final : public NotingPage {};
class Attic final : public NotingPage {};

void BuildTwoPages(SceneObject& scene) {
    MenuContext menu(scene);
    menu.Page<Hall>().Button("UP").OnClick(menu.GoTo<Attic>());
    menu.Page<Attic>().Header("ATTIC").Back.OnClick(menu.GoTo<Hall>());
    // Only Attic asks for the sidebar, which is why SIDEBAR is expected to be hidden on Hall and
    // shown after UP.
    menu.Page<Attic>()->IsSideBarMenu = true;
    menu.Sidebar.Label("SIDEBAR").At(kit::Left);
    menu.Manager.FirstMenu = menu.Page<Hall>();
    menu.Popup<GeneralMessagePopup>()->IsMainMenuPopup = true;
    kit::DressMessagePopup(*menu.Popup<GeneralMessagePopup>());
}

/// The real frame of the menu, around two pages that only note what happens to them.
class MenuFrame : public testing::Test {
protected:
    MenuFrame() {
        // Has to come before WaitForMenu, which would otherwise reach the menu without these two
        // pages in it.
        World::Current().RegisterScene(SceneNames::MAIN_MENU, BuildTwoPages);
        Game.SkipFirstRun();
        Game.WaitForMenu();
    }

    // Empties the journal as it returns it, so two calls in a row never report the same entry
    // twice.
    static std::vector<std::string> TakeJournal() { return std::exchange(WorldLocal<Journal>(), {}); }
    void OpenMessage() {
        Game.Find<GeneralMessagePopup>().SetupGeneralMessagePopup("Mind the step.");
        MainMenuManager::Instance()->OpenPopup(Game.Find<GeneralMessagePopup>());
    }

    test::TestGame Game;
};

TEST_F(MenuFrame, WakesEveryPageAndShowsOneAtATime) {
    EXPECT_THAT(TakeJournal(), ElementsAre("wake Hall", "wake Attic", "enable Hall", "enter Hall"));
    EXPECT_FALSE(Game.Shows("SIDEBAR"));

    Game.Drive("tap-text UP\n wait-text SIDEBAR\n wait-gone UP");
    EXPECT_THAT(TakeJournal(), ElementsAre("exit Hall", "enable Attic", "enter Attic"));
    const auto entered = Game.Events("Menu entered");
    ASSERT_EQ(entered.size(), 2u);
    // The first page has no predecessor, so its event names "None" as the origin.
    EXPECT_EQ(entered[0].At("From"), Json("None"));
    EXPECT_EQ(entered[1], Json::Parse(R"({"From": "Hall", "To": "Attic", "Trophies": "0"})"));
}

TEST_F(MenuFrame, ASwitchClosesPopupsAndTheToast) {
    OpenMessage();
    FloatingTextManager::Instance()->ShowNewMessage("Toast", true);
    Game.Run(0.5);
    Game.Shot("menu_message");
    ASSERT_TRUE(Game.Shows("Mind the step.") && Game.Shows("Toast"));

    MainMenuManager::Instance()->ChangeMenu(Game.Find<Attic>());
    EXPECT_FALSE(Game.Shows("Mind the step.") || Game.Shows("Toast"));
}

TEST_F(MenuFrame, TheBackKeyReachesThePopupOrThePageButNeverBoth) {
    Game.Drive("tap-text UP");
    OpenMessage();
    Game.Drive("wait-text Mind\n key back\n wait 0.1");
    EXPECT_FALSE(Game.Shows("Mind the step."));
    EXPECT_TRUE(Game.Shows("ATTIC"));
    // With the popup gone, a second press gets through to Attic, whose Back button leads to Hall
    // and its UP button.
    Game.Drive("key back\n wait-text UP 0.1");
}

TEST_F(MenuFrame, EveryWayOutExitsThePageOnce) {
    TakeJournal();
    MenuUtil::ResetToLoginScreen();
    Game.RunUntilScene(SceneNames::LOGIN);
    EXPECT_THAT(TakeJournal(), ElementsAre("exit Hall"));
    // Leaving the menu scene also clears the manager's instance, so it must be fetched anew after
    // the next WaitForMenu.
    EXPECT_EQ(MainMenuManager::Instance(), nullptr);

    Game.WaitForMenu();
    TakeJournal();
    // Drops what the second start logged, so that the count of "Logged in" below covers only the
    // way to the training room.
    Game.Logged.Clear();
    World::Current().RegisterScene(SceneNames::TRAINING_ROOM, [](SceneObject&) {});
    MainMenuManager::Instance()->StartItemTraining("Vor", "Weapon2_Vor", "Hat1_Vor",
                                                   ApplicationState::MainMenuView::Main);
    Game.RunUntilScene(SceneNames::TRAINING_ROOM);
    EXPECT_THAT(TakeJournal(), ElementsAre("exit Hall"));
    EXPECT_EQ(UserSettings::Get(Setting::SelectedWeapon("Vor")), "Weapon2_Vor");
    EXPECT_EQ(Game.Logged.Count("Logged in"), 0);
    EXPECT_EQ(ApplicationState::Instance().SceneToLoad, "");
}

} // namespace
} // namespace tussel
