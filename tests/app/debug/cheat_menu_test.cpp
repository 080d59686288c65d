/*
 * Checks the developer cheat menu and its pages, sometimes in a whole TestGame that talks to a
 * local server and sometimes in a bare TestWorld that holds just the component under test. Tests
 * that boot the game store their settings after building it and before the menu comes up, because
 * stored settings take effect during start-up. The menu's switches are static and shared by the
 * whole process, so tests that touch them hold a FreshSwitches as their first local. Work that
 * needs the server is awaited with RunUntil or a fixed run, and several tests end by requiring
 * that no error was logged.
 */
#include "app/debug/cheat_dashboard.h"
#include "app/debug/cheat_menu_manager.h"
#include "app/debug/cheat_pages.h"
#include "app/debug/debug_rewards.h"
#include "app/debug/error_notifier.h"
#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/api/abstract_api_client.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/item_catalog.h"
#include "services/identity/session.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/bots/ai_helpers.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tussel::test {
namespace {

using namespace testing;

/// The process-wide switches that the menu sets, as a new process has them.
struct FreshSwitches {
    // Resets on the way in as well as out, so a value left by code that holds no FreshSwitches
    // cannot reach the test. Declared ahead of the game, it is destroyed after it, and nothing the
    // game does while shutting down can leave a switch set.
    FreshSwitches() { Reset(); }
    ~FreshSwitches() { Reset(); }
    static void Reset() {
        AIHelpers::DisableBots = false;
        AIHelpers::BotsDifficulty = BotDifficulty::Auto;
        AI::ValidateServerSimulation = false;
        AI::FirstPlayerIsBot = false;
        AbstractApiClient::VerboseLogging = false;
    }
};

// Needs a running TestGame, whose settings it writes. The values differ from what FreshSwitches
// sets, so a switch that still has its reset value shows that start-up did not apply the setting.
void StoreDeveloperSettings() {
    UserSettings::Set(Setting::DEBUG_DISABLE_BOTS, true);
    UserSettings::Set(Setting::DEBUG_BOTS_DIFFICULTY, 3);
    UserSettings::Set(Setting::DEBUG_VERBOSE_NET_LOGGING, true);
    UserSettings::Set(Setting::DEBUG_USE_OLD_MATCHMAKER, true);
    UserSettings::Set(Setting::DEBUG_SHOW_RELAY_STATS, true);
    UserSettings::Set(Setting::DEBUG_VALIDATE_SERVER_SIMULATION, true);
}

// Runs the same stored settings with the flag off and on. Disabled bots, difficulty, network
// logging, the matchmaker and the statistics apply both times. Validation, the error overlay and
// the opening gesture must follow the flag, which is why those checks compare with debug itself.
TEST(DeveloperMenu, StoredSettingsActAtStartButOnlyTheDebugFlagOpensTheMenuAndValidation) {
    for (const bool debug : {false, true}) {
        const FreshSwitches switches;
        TestGame game({.Flags = {{"DebugMode", debug}}});
        TestGame::SkipFirstRun();
        StoreDeveloperSettings();
        game.WaitForMenu();

        EXPECT_TRUE(AIHelpers::DisableBots);
        // The stored 3 becomes Hard, the same position that the bots page gives to its Hard
        // button.
        EXPECT_EQ(AIHelpers::BotsDifficulty, BotDifficulty::Hard);
        EXPECT_TRUE(AbstractApiClient::VerboseLogging);
        MetaGameClient& client = MetaGameClient::Instance();
        // Compares addresses, since the question is which of the client's matchmaking objects is
        // in use and not whether two are alike.
        EXPECT_EQ(&client.ActiveMatchmaking(), &client.OldMatchmaking());
        CheatMenuManager& menu = *CheatMenuManager::Instance();
        EXPECT_TRUE(menu.BasicStats->IsActive());
        // The setting was stored as true in both rounds, so a false here comes from the missing
        // flag alone.
        EXPECT_EQ(AI::ValidateServerSimulation, debug);
        EXPECT_EQ(ErrorNotifier::Instance() != nullptr, debug);

        // Two presses a fifth of a second apart on the hidden corner.
        game.Drive("touch 1 1900 1060\n lift 1\n wait 0.2\n touch 1 1900 1060\n lift 1\n wait 0.1");
        EXPECT_EQ(menu.IsOpen(), debug) << debug;
        // Also called in the round where the menu never opened, so closing a closed menu must log
        // no error.
        menu.CloseCheatsMenu();
        EXPECT_THAT(game.Logged.Errors(), IsEmpty());
    }
}

// Press times are passed in directly, so the limit is tested without waiting. A gap of 0.2 opens
// the menu and one of 0.3 does not. In the third case 1.3 comes too late to pair with 1.0 but
// counts as a new first press, and 1.5 follows it by 0.2.
TEST(DeveloperMenu, OpensOnTwoPressesLessThanAQuarterSecondApart) {
    const struct {
        std::vector<double> Presses;
        bool Opens;
    } cases[] = {
        {{1.0, 1.2}, true},
        {{1.0, 1.3}, false},
        {{1.0, 1.3, 1.5}, true},
    };
    for (const auto& pressing : cases) {
        TestWorld world;
        auto& menu = world.Scene().AddChild("Menu").Add<CheatMenuManager>();
        // Without the rest of the game nothing else supplies the panel. It starts inactive so that
        // an open menu can be told from one that was never opened.
        menu.CheatsPanel = world.Scene().AddChild("Panel");
        menu.CheatsPanel->SetActive(false);
        for (const double at : pressing.Presses) {
            menu.OnCheatsButton(at);
        }
        EXPECT_EQ(menu.IsOpen(), pressing.Opens) << pressing.Presses.size();
        menu.Owner().Destroy();
        world.Step();
    }
}

// The overlay has two states: whether this instance is enabled just now, and the tester's own
// switch, which is stored. Opening the menu changes the first and leaves the second, so closing it
// can bring the overlay back.
TEST(DeveloperMenu, OpeningRestsTheErrorOverlayWithoutChangingItsSwitch) {
    const FreshSwitches switches;
    TestGame game({.Flags = {{"DebugMode", true}}});
    TestGame::SkipFirstRun();
    game.WaitForMenu();
    ErrorNotifier& overlay = *ErrorNotifier::Instance();
    CheatMenuManager& menu = *CheatMenuManager::Instance();
    Log::Error("Something went wrong where a tester can see it.");
    game.Run(0.1);
    game.Shot("error_overlay");
    // Makes sure there is text on screen before the menu opens; otherwise the empty text checked
    // below would prove nothing.
    EXPECT_THAT(overlay.ShownText(), HasSubstr("Something went wrong"));

    menu.SetCheatMenuOpen(true);
    EXPECT_FALSE(overlay.IsEnabled());
    EXPECT_EQ(overlay.ShownText(), "");
    EXPECT_TRUE(ErrorNotifier::Enabled());
    EXPECT_TRUE(UserSettings::Get(Setting::DEBUG_ENABLE_ERROR_NOTIFIER));
    menu.SetCheatMenuOpen(false);
    EXPECT_TRUE(overlay.IsEnabled());
}

TEST(DeveloperMenu, UnlockAllFillsTheInventoryAndEveryButtonIsSafeWithNoMatch) {
    const FreshSwitches switches;
    TestGame game({.Flags = {{"DebugMode", true}}});
    TestGame::SkipFirstRun();
    game.WaitForMenu();
    // Reads the inventory afresh on each call, because the unlocked items arrive some time after
    // UnlockAllItems returns. The first count is taken before the request, so the wait ends once
    // the inventory has grown beyond it.
    const auto held = [] { return MetaGameConfig::Instance().Inventory.AllItems().size(); };
    const std::size_t before = held();

    CheatAccount& account = game.Find<CheatAccount>();
    account.UnlockAllItems();
    game.RunUntil([&] { return held() > before; });

    // With nothing to act on, each skips its step and still closes the menu.
    CheatMenuManager& menu = *CheatMenuManager::Instance();
    // Each entry looks up its page when it is pressed, not when the table is built. The name is
    // printed on failure, to tell which button left the menu open.
    const std::pair<const char*, std::function<void()>> closing[] = {
        {"end match", [&] { game.Find<CheatGeneral>().EndGame(); }},
        {"replay rewards", [&] { game.Find<CheatGeneral>().ReplayRewards(); }},
        {"force disconnect", [&] { game.Find<CheatLagSimulator>().ForceDisconnect(); }},
        {"skip replay", [&] { game.Find<CheatDashboard>().SkipReplay(); }},
        {"play selected replay", [&] { game.Find<CheatDashboard>().PlaySelectedReplay(); }},
    };
    for (const auto& [button, press] : closing) {
        // The press before has closed the menu, so it is opened again each time. Without this, a
        // button that fails to close it would still pass.
        menu.SetCheatMenuOpen(true);
        press();
        EXPECT_FALSE(menu.IsOpen()) << button;
    }
    // There is no relay connection in the main menu, so this is refused with the message counted
    // at the end. That message must not be logged as an error, since the list of errors has to
    // stay empty too.
    game.Find<CheatLagSimulator>().OnSimulationActiveToggle(true);
    account.ResetGachaTimeouts();
    account.ResendNotifications();
    // Gives whatever the account calls have started a second to fail before the log is read.
    game.Run(1);
    EXPECT_THAT(game.Logged.Errors(), IsEmpty());
    EXPECT_EQ(game.Logged.Count("cannot start: the client is not connected"), 1);
}

// Uploads twice: first by tapping through the menu, with a log alone, then by calling the console
// directly with a screenshot. The server numbers uploads from 1, so the first must have been
// stored before the second starts; the wait-text step at the end of the script sees to that.
TEST(DeveloperMenu, UploadsTheGameLogOnATapAndAScreenshotWithItWhenOneWasTaken) {
    const FreshSwitches switches;
    TestGame game({.Flags = {{"DebugMode", true}}});
    TestGame::SkipFirstRun();
    game.WaitForMenu();
    Log::Info("A line for the testers.");
    game.Drive("touch 1 1900 1060\n lift 1\n wait 0.2\n touch 1 1900 1060\n lift 1\n wait 0.1\n"
               "tap-text \"UPLOAD LOG\"\n wait-text \"Game log stored as 1\"");
    // Any few bytes will do, since the stored file is only compared with them byte for byte.
    const Bytes screenshot = {0xff, 0xd8, 0xff, 0xd9};
    std::string outcome;
    // The callback writes to outcome some frames later, so that variable has to live until the
    // wait below is over. An empty text means that no answer has come yet.
    CheatMenuManager::Instance()->Console.Upload(*OrvaneSession::Instance()->Session(), screenshot,
                                                 [&](const std::string& text) { outcome = text; });
    game.RunUntil([&] { return !outcome.empty(); });
    EXPECT_EQ(outcome, "Game log stored as 2");

    // As the publisher has them: the upload's description, then each item's file name, type and description.
    const Path logs = game.DataFolder() / "publisher/logs";
    // Flattens an upload's index.json into strings, so that one matcher can check the number of
    // items, their order and their fields together.
    const auto stored = [&](int id) {
        const Json index = Json::Parse(ReadFile(logs / std::to_string(id) / "index.json"));
        std::vector<std::string> parts = {index.At("description").AsString()};
        for (const Json& item : index.At("items").AsArray()) {
            parts.push_back(item.At("fileName").AsString() + ' ' + item.At("contentType").AsString() + ' ' +
                            item.At("description").AsString());
        }
        return parts;
    };
    EXPECT_THAT(stored(1), ElementsAre("Game log", "log.txt text/plain The game's log"));
    EXPECT_THAT(stored(2),
                ElementsAre("Game log", "log.txt text/plain The game's log", "screenshot.jpg image/jpeg Screenshot"));
    // An item's file is named by its place in the upload, counted from 1: 1/1 is the log of the
    // first upload, and 2/2 the screenshot of the second.
    EXPECT_THAT(ReadFile(logs / "1/1"), HasSubstr("Info      A line for the testers.\n"));
    // The second log contains the report of the first upload, which shows that the text is
    // gathered anew at each upload.
    EXPECT_THAT(ReadFile(logs / "2/1"), HasSubstr("The game log was stored as 1.")) << "the newest log";
    EXPECT_EQ(ReadFile(logs / "2/2"), AsText(screenshot));
    EXPECT_THAT(game.Logged.Errors(), IsEmpty());
}

// Does not call SkipFirstRun. With the terms accepted and the tutorial completed, the game goes on
// to the first practice match instead of the main menu.
TEST(DeveloperMenu, EndMatchEndsAPracticeMatch) {
    const FreshSwitches switches;
    TestGame game({.Flags = {{"DebugMode", true}}});
    UserSettings::Set(Setting::TERMS_OF_SERVICE_ACCEPTED, true);
    UserSettings::Set(Setting::TUTORIAL_COMPLETED, true);
    game.RunUntilScene(SceneNames::FIRST_PRACTICE_MATCH);
    // Gives null while there is no frame, no game mode entity in it, or no game mode on that
    // entity. It starts from the current frame on every call, so no pointer into an older frame is
    // kept while the simulation moves on.
    const auto rules = []() -> GameModeBase* {
        Frame* frame = SimUtil::CurrentFrame();
        Entity* mode = frame ? frame->GetEntity(frame->Global().GameModeEntity) : nullptr;
        return mode ? mode->GetGameModeBase() : nullptr;
    };
    // Has to come first, because the assertion that follows dereferences the result without a
    // check.
    game.RunUntil([&] { return rules() != nullptr; });
    ASSERT_FALSE(rules()->MatchEnded);

    game.Find<CheatGeneral>().EndGame();
    // The end is not expected at once, so the match gets up to 15 seconds. The null check is
    // repeated because the rules are looked up anew at each step.
    game.RunUntil([&] { return rules() && rules()->MatchEnded; }, 15);
}

// A bare world has no login, so the answer is no value at all, not an address with a part left
// blank.
TEST(DeveloperMenu, WithoutASessionTheInventoryEditorHasNoAddress) {
    TestWorld world;
    EXPECT_EQ(CheatAccount::InventoryEditorAddress(), std::nullopt);
}

// Spaces around a number are accepted, while an empty text or trailing letters are refused. So are
// "nan" and "inf", which common number parsers accept, and 1e999, which is far beyond the largest
// float.
TEST(DeveloperMenu, NumberFieldsTakeOnlyFiniteNumbers) {
    const std::pair<std::string_view, std::optional<float>> cases[] = {
        {"1.5", 1.5f},           {" 60 ", 60.0f},       {"-2", -2.0f},
        {"nan", std::nullopt},   {"inf", std::nullopt}, {"-infinity", std::nullopt},
        {"1e999", std::nullopt}, {"12x", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ParseSettingFloat(text), value) << text;
    }
    TestWorld world;
    // Stores a known delay first, so the check after the bad input can tell a refused edit from
    // one that wrote zero or a default.
    UserSettings::Set(Setting::DEBUG_NOTIFICATION_DELAY, 5.0f);
    CheatAccount account;
    account.OnEndEditNotificationDelay("nan");
    EXPECT_EQ(UserSettings::Get(Setting::DEBUG_NOTIFICATION_DELAY), 5.0f);
}

// The field's hint is the default, so it must not stand for a delay stored in an earlier run.
TEST(DeveloperMenu, TheReminderDelayFieldShowsTheStoredDelay) {
    // The delay is stored before the page is built, as if by an earlier run. 30.0 must read "30",
    // without a decimal part.
    TestWorld world;
    UserSettings::Set(Setting::DEBUG_NOTIFICATION_DELAY, 30.0f);
    const CheatAccount& account = world.Scene().Instantiate(
        [](SceneObject& root) -> CheatAccount& {
            auto& page = root.Add<CheatAccount>();
            page.NotificationDelay = root.AddChild("Delay").Add<TextField>();
            return page;
        },
        "Account");
    world.Step();
    EXPECT_EQ(account.NotificationDelay->Text(), "30");
}

// Covers both sides of the limit: ten characters are cut to "01234", and "abc", already shorter
// than five, is shown whole.
TEST(DeveloperMenu, TheBuildTextShowsFiveCharactersOfTheCommitAtMost) {
    EXPECT_EQ(CheatGeneral::DescribeBuild("2.5", "0123456789", "Staging"), "Version: 2.5 (01234) / Server: Staging");
    EXPECT_EQ(CheatGeneral::DescribeBuild("2.5", "abc", "Development"), "Version: 2.5 (abc) / Server: Development");
}

// Sets the switch and not the setting, so the first colours must come from AIHelpers. A press then
// has to do two things in the same call: store the index and move the selected colour, which is
// checked with no step in between.
TEST(DeveloperMenu, TheBotsPageColoursTheStoredDifficulty) {
    const FreshSwitches switches;
    TestWorld world;
    AIHelpers::BotsDifficulty = BotDifficulty::Hard;
    // The buttons are filled in by the builder, before the page's first step, because the page
    // needs them to show the difficulty.
    const auto build = [](SceneObject& root) -> CheatBots& {
        auto& bots = root.Add<CheatBots>();
        for (auto& button : bots.DifficultyButtons) {
            button = root.AddChild("Button").Add<Image>();
        }
        return bots;
    };
    CheatBots& bots = world.Scene().Instantiate(build, "Bots");
    world.Step();
    // Checks the unselected buttons too, so a page that coloured every button as selected would
    // fail.
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(bots.DifficultyButtons[index]->Tint, index == 3 ? CheatBots::SELECTED : CheatBots::UNSELECTED);
    }
    bots.SetBotDifficulty(1);
    EXPECT_EQ(UserSettings::Get(Setting::DEBUG_BOTS_DIFFICULTY), 1);
    EXPECT_EQ(bots.DifficultyButtons[1]->Tint, CheatBots::SELECTED);
}

// The toggle and the AI switch must both follow the stored setting while no simulation exists. The
// last check confirms that none has started, since a running match could have set the switch in
// its own way.
TEST(DeveloperMenu, TheBotsPageShowsTheStoredFirstPlayerSwitchBeforeAnyMatch) {
    const FreshSwitches switches;
    TestGame game({.Flags = {{"DebugMode", true}}});
    TestGame::SkipFirstRun();
    UserSettings::Set(Setting::DEBUG_FIRST_PLAYER_IS_ALWAYS_BOT, true);
    game.WaitForMenu();
    game.Drive("touch 1 1900 1060\n lift 1\n wait 0.2\n touch 1 1900 1060\n lift 1\n"
               "tap-text BOTS\n wait-text \"Disable bots\"");
    const CheatBots& bots = game.Find<CheatBots>();
    // The toggle may be null, so this stops the test before the dereference that follows.
    ASSERT_TRUE(bots.FirstPlayerBotToggle);
    EXPECT_TRUE(bots.FirstPlayerBotToggle->IsOn());
    EXPECT_TRUE(AI::FirstPlayerIsBot);
    EXPECT_FALSE(SimUtil::Running());
}

// Passes no DebugMode flag, only a build record that names the environment. The client has to pick
// the staging server from that record and start up without logging an error.
TEST(DeveloperMenu, AStagingBuildStartsWithTheMenuInPlace) {
    const FreshSwitches switches;
    TestGame game({.BuildRecord = R"({"ServerEnvironment": "Staging"})"});
    TestGame::SkipFirstRun();
    game.WaitForMenu();
    EXPECT_EQ(MetaGameClient::Instance().Server(), Server::Staging);
    EXPECT_THAT(game.Logged.Errors(), IsEmpty());
}

} // namespace
} // namespace tussel::test

namespace tussel::test {
namespace {

TEST(DeveloperSettingControls, ShowTheStoredValueAndStoreWhatIsChosen) {
    TestWorld world;
    UserSettings::Data().SetValue("DebugChoice", "Slow");
    UserSettings::Data().SetValue("DebugDecimal", 2.5f);
    std::vector<std::pair<std::string, bool>> heard;
    const Subscription listening = EventSystem::AddListener<CheatToggleChanged>(
        [&](const CheatToggleChanged& changed) { heard.emplace_back(changed.settingsField, changed.value); });

    // Field names, defaults and options are set inside the builder, so they are in place when the
    // controls take their first step and read the settings.
    const auto build = [](SceneObject& root) {
        auto& toggle = root.AddChild("Toggle").Add<CheatToggleSettings>();
        toggle.SettingsField = "DebugOption";
        toggle.DefaultValue = true;
        toggle.Control = toggle.Owner().Add<Toggle>();
        auto& choice = root.AddChild("Choice").Add<CheatDropdownSelection>();
        choice.SettingsField = "DebugChoice";
        choice.Control = choice.Owner().Add<Dropdown>();
        choice.Control->Options = {"Default", "Fast", "Slow"};
        auto& decimal = root.AddChild("Decimal").Add<CheatDecimalSettings>();
        decimal.SettingsField = "DebugDecimal";
        decimal.Control = decimal.Owner().Add<TextField>();
    };
    world.Scene().Instantiate(build, "Controls");
    world.Step();

    auto& toggle = *world->Find<CheatToggleSettings>();
    auto& choice = *world->Find<CheatDropdownSelection>();
    auto& decimal = *world->Find<CheatDecimalSettings>();
    EXPECT_TRUE(toggle.Control->IsOn());
    EXPECT_EQ(choice.Control->Value(), 2);
    EXPECT_EQ(decimal.Control->Text(), "2.5");

    toggle.OnCheatToggled(false);
    // The choice is stored as its text, not its index, so index 1 becomes "Fast". Options can
    // therefore be reordered without changing what a stored choice means.
    choice.OnCheatDropdownValueChanged(1);
    // Infinity is refused, and the 2.5 stored at the start must remain.
    decimal.OnCheatDecimalValueChanged("inf");
    // Reads with the opposite default, true, so a false can only have come from the store.
    EXPECT_FALSE(UserSettings::Data().Get("DebugOption", true));
    EXPECT_EQ(UserSettings::Data().Get("DebugChoice", std::string()), "Fast");
    EXPECT_EQ(UserSettings::Data().Get("DebugDecimal", 0.0f), 2.5f);
    // Exactly one event is expected: showing the stored values at the start announces nothing, nor
    // do the dropdown and the decimal field.
    EXPECT_THAT(heard, ElementsAre(std::pair<std::string, bool>("DebugOption", false)));
}

// Brackets the half second from both sides: the text is still empty after 0.4 seconds and filled
// after 0.6. The rate is exactly 60.0 because the test world steps in frames of fixed length.
TEST(DeveloperStatistics, RefreshTwiceASecondWithTheFrameRate) {
    TestWorld world;
    auto& stats = world.Scene().AddChild("Stats").Add<CheatBasicStats>();
    stats.Text = stats.Owner().AddChild("Text").Add<Label>();
    world.Run(0.4f);
    EXPECT_EQ(stats.Text->Text, "");
    world.Run(0.2f);
    EXPECT_EQ(stats.Text->Text, "FPS: 60.0");
}

} // namespace
} // namespace tussel::test

namespace tussel::test {
namespace {

// Begins in the login scene, where no main menu exists yet. There OpenChest must give up with a
// single log line, even for an empty list. Once the menu is up, the same kind of reveal has to
// open the chest page.
TEST(DeveloperRewards, RevealEveryItemOfEachCharacterInTheMainMenuOnly) {
    const FreshSwitches switches;
    TestGame game({.Flags = {{"DebugMode", true}}});
    TestGame::SkipFirstRun();
    game.RunUntilScene(SceneNames::LOGIN);
    DebugRewards::OpenChest({});
    EXPECT_EQ(game.Logged.Count("[DEBUG]: MainMenuManager Was Not Found When Opening Debug Gacha"), 1);
    game.WaitForMenu();

    const ItemCatalog& catalog = ItemCatalog::Current();
    std::vector<std::string> expected;
    // Builds the expected ids in catalog order: a character's weapons, then its hats, then the
    // next character. Characters marked ClientOnlyObject are left out. The comparison below is by
    // order too, so a regrouped list fails.
    for (const CharacterVisualData& character : catalog.Characters()) {
        if (!character.ClientOnlyObject) {
            std::ranges::transform(character.Weapons, std::back_inserter(expected), &WeaponData::UniqueId);
            std::ranges::transform(character.Hats, std::back_inserter(expected), &HatData::UniqueId);
        }
    }
    const auto items = DebugRewards::AllItems(catalog, true);
    std::vector<std::string> ids;
    std::ranges::transform(items, std::back_inserter(ids), &ChestOpenPage::ChestItem::UniqueId);
    EXPECT_EQ(ids, expected);
    // front() needs a list that is not empty. The comparison with the catalog does not stop the
    // test on failure.
    EXPECT_TRUE(items.front().IsNew);
    EXPECT_TRUE(items.front().ShowCharacterIcon);
    EXPECT_EQ(items.front().Count, 10);
    EXPECT_THAT(DebugRewards::AllCharacters(catalog, false),
                Each(Field(&ChestOpenPage::ChestItem::ShowCharacterIcon, false)));

    game.Find<CheatAccount>().OpenGachaWithAllItems(true);
    game.Run(0.5);
    // The page is checked half a second after the call, which leaves time for the menu to change.
    EXPECT_EQ(MainMenuManager::Instance()->CurrentMenu(), MainMenuManager::Instance()->ChestOpen.Get());
    game.Shot("developer_reveal_items");
}

} // namespace
} // namespace tussel::test
