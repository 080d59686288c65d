/*
 * Plays the start of the game off screen, from the login scene through terms, tutorial, bundle
 * download and backend login to the main menu, including the ways it can fail or be repeated. A
 * test prepares settings, files or server answers, runs frames until a scene or text appears, then
 * checks what is shown, stored and logged. TestGame leaves that preparation before the first
 * frame, while MenuGame begins with the menu already open. Interference counts or replaces answers
 * inside the test's own server, and Restart or ReturnToLogin sends the same stored player through
 * the start again.
 */
#include "app/login/login_menu.h"
#include "app/login/reset_to_login.h"
#include "app/session/content_bundle.h"
#include "app/session/orvane_session.h"
#include "app/state/application_state.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "app/test_game.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "engine/host/system_links.h"
#include "engine/input/device_input.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "services/identity/session.h"
#include "services/legal/eraser.h"
#include "support/listening.h"

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tussel {
namespace {

using test::MenuGame;
using test::TestGame;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view BUNDLE = "/android_";
constexpr std::string_view LOGIN = "/Login";

/// Counts the requests whose path contains a text, and answers the next few of them with a status of the test's.
class Interference {
public:
    // The handler keeps only a view of the path, so pass a literal or a constant that outlives the
    // game. It shares the state instead of pointing at this object, because the server may still
    // call it after the Interference has gone.
    Interference(TestGame& game, std::string_view path) {
        game.Server->Web().Mount([path, state = m_state](const WebRequest& request) -> std::optional<WebReply> {
            if (!Contains(request.Path, path)) {
                return std::nullopt;
            }
            ++state->Seen;
            // Returning nothing leaves the request to the server's usual answer. After Answer(400,
            // 2) the counter reads 2, then 1, then 0, so two requests get the status and the third
            // goes through. It may sink below zero, which still means no interference.
            return state->Left-- > 0 ? std::optional(WebReply{state->Status, "{}"}) : std::nullopt;
        });
    }

    // Replaces whatever was left of an earlier call instead of adding to it. The status is stored
    // before the count, so a request that sees the new count also sees the status that belongs to
    // it.
    void Answer(int status, int times = 1) {
        m_state->Status = status;
        m_state->Left = times;
    }
    int Seen() const { return m_state->Seen; }

private:
    struct State {
        // Atomic, because the server may handle requests on another thread while the test reads or
        // sets these. All begin at 0, so an Interference that is never told to answer only counts.
        std::atomic<int> Seen, Left, Status;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

/// While it lives, this thread is held to the permissions of files even as root, which may otherwise read them all.
class HonouringPermissions {
public:
    HonouringPermissions() {
        syscall(SYS_capget, &m_header, m_kept.data());
        auto held = m_kept;
        // Only the effective set is lowered. The permitted set keeps both capabilities, which is
        // what lets the destructor raise them again. Their numbers are 1 and 2, so both bits lie
        // in the first 32-bit word. For a user without them this changes nothing.
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        syscall(SYS_capset, &m_header, held.data());
    }
    // A copy would restore the capabilities at its own end, while the first object is still meant
    // to hold them back.
    HonouringPermissions(const HonouringPermissions&) = delete;
    HonouringPermissions& operator=(const HonouringPermissions&) = delete;
    ~HonouringPermissions() { syscall(SYS_capset, &m_header, m_kept.data()); }

private:
    // Process id 0 stands for the calling thread. Threads that already run keep their
    // capabilities, while those started from this one afterwards inherit the lowered set.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_kept{};
};

// Gives up by throwing after RunUntil's default of 30 seconds of game time, which ends the test
// with the scene's name and the first logged error.
void RunUntilText(TestGame& game, std::string_view text) {
    game.RunUntil([text] { return TestGame::Shows(text); });
}

void ReturnToLogin(TestGame& game) {
    MenuUtil::ResetToLoginScreen();
    // A single frame has to be enough for the change of scene. Callers rely on this, as they check
    // what the first frame of the new visit shows.
    game.Host().Step();
    // A failure here leaves this helper only, so the calling test is marked as failed but carries
    // on.
    ASSERT_EQ(World::Current().SceneName(), SceneNames::LOGIN);
}

// Keeps the order of the events, so ElementsAre on the result checks the sequence too. The values
// are text, which is why a trophy count is compared with "0".
std::vector<std::string> Values(const std::vector<Json>& events, std::string_view parameter) {
    std::vector<std::string> values;
    values.reserve(events.size());
    for (const Json& event : events) {
        values.push_back(event.At(parameter).AsString());
    }
    return values;
}

/// The chain only names these scenes; what happens in them is tested with the matches.
void EmptyTheMatchScenes() {
    // The scenes go into the world that is current now, so the game must have been constructed
    // before this is called.
    for (const char* name : {SceneNames::TUTORIAL, SceneNames::FIRST_PRACTICE_MATCH, SceneNames::TRAINING_ROOM}) {
        World::Current().RegisterScene(name, [](SceneObject&) {});
    }
}

TEST(Startup, LeadsANewPlayerThroughTermsTutorialAndPracticeToTheMenu) {
    TestGame game;
    EmptyTheMatchScenes();
    // Never told to answer, so it lets each request through and only counts downloads.
    const Interference bundle(game, BUNDLE);
    game.Shot("login_first");
    game.Drive("wait-text DECLINE");
    game.Shot("login_terms");
    game.Drive("tap-text DECLINE\n wait-text DECLINE\n key back\n tap-text ACCEPT\n wait-scene TutorialGameMode");
    // Declining and the back key are both recorded as "View terms", and each brings the popup
    // back. Two refusals and one acceptance therefore give three times "Shown".
    EXPECT_THAT(Values(game.Events("TOS popup"), "State"),
                ElementsAre("Shown", "View terms", "Shown", "View terms", "Shown", "Accepted"));
    EXPECT_THAT(Values(game.Events("Tutorial starting"), "Trophies"), ElementsAre("0"));
    EXPECT_EQ(UserSettings::Get(Setting::NOTIFICATION_DATA).size(), 3u);
    EXPECT_THAT(ContentBundle::Current().Splashes(), testing::Not(IsEmpty()));

    // The empty scenes never finish anything, so the test stores their outcome itself. Each flag
    // moves the next login one scene further: first to the practice match, then to the menu.
    UserSettings::Set(Setting::TUTORIAL_COMPLETED, true);
    ReturnToLogin(game);
    game.RunUntilScene(SceneNames::FIRST_PRACTICE_MATCH);
    EXPECT_EQ(UserSettings::Get(Setting::SelectedHat("Dadi")), "Hat2_Dadi");

    UserSettings::Set(Setting::TUTORIAL_MATCH_COMPLETED, true);
    ReturnToLogin(game);
    game.WaitForMenu();
    const std::string player = MetaGameClient::Instance().PlayerId();

    game.Restart();
    game.WaitForMenu();
    EXPECT_EQ(MetaGameClient::Instance().PlayerId(), player);
    // Four starts, one of them in a new process, share one download. The later ones have to do
    // with the copy already on disk.
    EXPECT_EQ(bundle.Seen(), 1);
    EXPECT_EQ(game.Events("Tutorial complete").size(), 1u);
    // The event file survives the restart, so both arrivals at the menu are listed in order. The
    // first came after tutorial and practice in the same run and says "False", the one straight
    // after the restart says "True".
    EXPECT_THAT(Values(game.Events("Main menu loading time"), "Is first loading"), ElementsAre("False", "True"));
    EXPECT_THAT(game.Logged.Errors(), IsEmpty());
}

// The dialog and the callbacks of the terms end with the login scene that asked for them, so a return to the login
// scene shows the terms once more, and only once.
TEST(Startup, ALaterLoginSceneTakesOverTheTermsOfOneThatWasLeft) {
    TestGame game;
    EmptyTheMatchScenes();
    game.Drive("wait-text DECLINE");
    // Leaves while the popup is still open, so its callbacks are pending when the second login
    // scene begins.
    ReturnToLogin(game);
    // The last half second gives a leftover popup or callback of the first scene time to show
    // itself. It would add a second "Accepted" or "Tutorial starting" to the counts below.
    game.Drive("wait-text DECLINE\n tap-text ACCEPT\n wait-scene TutorialGameMode\n wait 0.5");
    EXPECT_FALSE(TestGame::Shows("TERMS OF SERVICE"));
    EXPECT_THAT(Values(game.Events("TOS popup"), "State"), ElementsAre("Shown", "Shown", "Accepted"));
    EXPECT_EQ(game.Events("Tutorial starting").size(), 1u);
    EXPECT_THAT(game.Logged.Errors(), IsEmpty());
}

TEST(Startup, RunsWithTheBundleAndTheTutorialSwitchedOff) {
    // With this flag and this build record the accepted terms lead straight to the menu and no
    // bundle is requested. The version text shows the first six characters of the commit, so
    // "0123456789" becomes "012345".
    TestGame game({.Flags = {{"TutorialEnabled", false}},
                   .BuildRecord = R"({"GitCommit": "0123456789", "VersionStringName": "2.5"})"});
    const Interference bundle(game, BUNDLE);
    game.Drive("wait-text \"Version: 2.5 (012345)\"\n tap-text ACCEPT\n wait-scene MainMenu");
    EXPECT_EQ(bundle.Seen(), 0);
}

// A value of the wrong kind reads as absent, so the start goes on on the default and stores the right kind the next
// time it sets the key; the rest of the file stays as it was.
TEST(Startup, ReachesTheMenuPastASettingOfTheWrongKind) {
    // Stored and AtMenu are JSON text, so R"("yes")" is a string while "true" is a boolean. Steps
    // is the drive script needed to get past the default, empty where the default stops nobody.
    struct Case {
        const char* Key;
        const char* Stored;
        const char* Steps;
        const char* AtMenu;
    };
    const Case cases[] = {
        {"FTUECompleted", R"("yes")", "", "true"},
        {"TermsOfServiceAccepted", "[1]", "wait-text ACCEPT\n tap-text ACCEPT", "true"},
        {"TermsOfServiceAccepted", R"("yes")", "wait-text ACCEPT\n tap-text ACCEPT", "true"},
        {"SelectedWeapon_Dadi", "{}", "", R"("Weapon2_Dadi")"},
        {"settingsVersion", R"("x")", "", "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", test.Key, test.Stored));
        TestGame game;
        // Everything that could hold up the start is already done here, so the one damaged key is
        // all that can change its course.
        Json stored = Json::Parse(
            R"({"TermsOfServiceAccepted": true, "TutorialCompleted": true, "TutorialMatchCompleted": true,
                "FTUECompleted": true, "SelectedCharacter": "Dadi", "MatchesPlayed": 5})");
        // Replaces the key or adds it. SelectedWeapon_Dadi and settingsVersion, for example, are
        // not in the text above.
        stored[test.Key] = Json::Parse(test.Stored);
        const Path file = game.DataFolder() / "Settings.json";
        WriteFile(file, stored.Dump());

        game.Drive(test.Steps);
        game.WaitForMenu();
        EXPECT_THAT(game.Logged.Warnings(), testing::Contains(testing::HasSubstr(fmt::format("\"{}\"", test.Key))));
        const Json atMenu = Json::Parse(ReadFile(file));
        EXPECT_EQ(atMenu.At(test.Key), Json::Parse(test.AtMenu));
        // Goes through the members that were stored, not those found at the menu, because the
        // start may add keys of its own.
        for (const JsonMember& member : stored.AsObject()) {
            if (member.Name != test.Key) {
                EXPECT_EQ(atMenu.At(member.Name), member.Value) << member.Name;
            }
        }
        EXPECT_THAT(game.Logged.Errors(), IsEmpty());
    }
}

// A damaged stored session is restored from the account written last; only when there is no account is there a new
// player, and the log says so.
TEST(Startup, RegistersAnewWhenToldToOrWhenNoAccountIsLeft) {
    MenuGame game;
    // A player is the pair of the backend's id and the publisher's customer id, so a start that
    // kept one and renewed the other would count as a different player.
    const auto player = [] {
        const auto current = OrvaneSession::Instance()->Session()->GetCurrentPlayer();
        return std::pair(MetaGameClient::Instance().PlayerId(), current->GetCustomerId().value_or(""));
    };
    // Clears the log first, so the counts after it concern this start alone.
    const auto restart = [&game] {
        game.Logged.Clear();
        game.Restart();
        game.WaitForMenu();
    };
    // Collects the distinct players. The first one, the forced one and the one registered without
    // accounts make the three expected at the end.
    std::set players{player()};

    UserSettings::Set(Setting::FORCE_CREATE_NEW_USER, true);
    restart();
    const auto registered = player();
    players.insert(registered);
    // The order to create a user holds for one start. If it stayed set, the following restarts
    // would register again and the comparisons with the registered player would fail.
    EXPECT_FALSE(UserSettings::Get(Setting::FORCE_CREATE_NEW_USER));

    const Path stored = game.DataFolder() / "publisher/session.json";
    WriteFile(stored, "{");
    restart();
    EXPECT_EQ(player(), registered);
    EXPECT_EQ(game.Logged.Count("Successfully restored session"), 1);
    EXPECT_EQ(game.Logged.Count("new player"), 0);
    EXPECT_TRUE(Json::TryParse(ReadFile(stored))) << "the session file is still damaged";

    std::filesystem::permissions(stored, std::filesystem::perms::none);
    {
        const HonouringPermissions asTheyAre;
        // Checks the premise first: if the file could still be read, the restart would prove
        // nothing about unreadable ones.
        ASSERT_FALSE(TryReadFile(stored));
        restart();
    }
    EXPECT_EQ(player(), registered) << "an unreadable session file is a damaged one";
    EXPECT_EQ(game.Logged.Count("new player"), 0);

    const Path accounts = game.DataFolder() / "publisher/accounts";
    // Listed once, before any damage, so that the second round finds the same names again.
    const std::vector<Path> held = ListFiles(accounts);
    for (const bool asFolders : {false, true}) {
        SCOPED_TRACE(asFolders ? "accounts that are folders" : "accounts cut short");
        WriteFile(stored, "{");
        for (const Path& account : held) {
            // Clears the way for either kind of damage. In the second round the name is still
            // taken by the file of the first, and a folder cannot be created over it.
            std::filesystem::remove_all(account);
            if (asFolders) {
                std::filesystem::create_directory(account);
            } else {
                WriteFile(account, "{");
            }
        }
        // The helper above waits for the menu, which this start does not reach. The log is not
        // cleared either, so the count covers everything since the last use of the helper.
        game.Restart();
        RunUntilText(game, "SOMETHING WENT WRONG");
        EXPECT_EQ(game.Logged.Count("new player"), 0) << "the damaged accounts may yet be mended";
    }

    // With the folder gone there is nothing left to mend. The session file is still cut short from
    // the last round, so registering is the only way on.
    std::filesystem::remove_all(accounts);
    restart();
    players.insert(player());
    EXPECT_EQ(players.size(), 3u);
    EXPECT_EQ(game.Logged.Count("The stored player cannot be restored, so a new player is registered."), 1);
}

// A new player would leave the stored one's progress out of reach, so the start ends on the message and the file stays
// as it was, for someone to mend.
TEST(Startup, EndsOnAMessageWhenTheStoredPlayersAccountCannotBeRead) {
    MenuGame game;
    const Path folder = game.DataFolder() / "publisher";
    const Path account =
        folder / "accounts" /
        (OrvaneSession::Instance()->Session()->GetCurrentPlayer()->GetPlayerId().value_or("") + ".json");
    // Both files are kept as they were at the menu, and each kind of damage starts from these
    // copies.
    const std::string whole = ReadFile(account);
    const std::string stored = ReadFile(folder / "session.json");
    Json wrongKind = Json::Parse(whole);
    // Still valid JSON, but a number where the account holds text, so parsing alone does not
    // reveal the damage.
    wrongKind["CustomerId"] = 12345678;
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { WriteFile(account, whole.substr(0, whole.size() / 2)); }},
        {"a field of the wrong kind", [&] { WriteFile(account, wrongKind.DumpIndented()); }},
        {"unreadable", [&] { std::filesystem::permissions(account, std::filesystem::perms::none); }},
        {"a directory",
         [&] {
             std::filesystem::remove(account);
             std::filesystem::create_directory(account);
         }},
    };
    // Type, permissions and content together show any repair or rewrite. Content is read for
    // regular files only, since a directory has none to read.
    const auto state = [&account] {
        const auto status = std::filesystem::status(account);
        return std::tuple(status.type(), status.permissions(),
                          status.type() == std::filesystem::file_type::regular ? ReadFile(account) : "");
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // Removes what the previous damage left, be it a file without permissions or a directory
        // under the account's name.
        std::filesystem::remove_all(folder / "accounts");
        WriteFile(account, whole, FileAccess::OwnerOnly);
        WriteFile(folder / "session.json", stored, FileAccess::OwnerOnly);
        damage();
        const auto damaged = state();
        game.Logged.Clear();
        testing::internal::CaptureStderr();
        {
            const HonouringPermissions asTheyAre;
            // Covers all four kinds of damage: an absent result differs from the whole text just
            // as a shortened or altered one does.
            ASSERT_NE(TryReadFile(account), whole) << "the game would read the whole account";
            game.Restart();
            // Runs a fixed time and not just until the message, so that a registration following
            // it would be noticed below.
            game.Run(3);
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(account.string()));
        EXPECT_TRUE(TestGame::Shows("SOMETHING WENT WRONG"));
        EXPECT_EQ(game.Logged.Count("Failed to restore session: ErrorNotAvailable"), 1);
        EXPECT_EQ(state(), damaged);
        // The one entry is the damaged account itself. A newly registered player would add a
        // second.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "accounts"), {}), 1) << "a new player";
        EXPECT_EQ(ReadFile(folder / "session.json"), stored);
    }
}

TEST(Startup, EndsOnAMessageWhenNoPlayerCanBeRegisteredAlsoOnALaterVisit) {
    TestGame game;
    // Cleared before the first frame, so the very first registration is refused for its
    // parameters.
    WorldLocal<ConnectSettings>().ClientId.clear();
    RunUntilText(game, "SOMETHING WENT WRONG");
    game.Shot("login_error");
    EXPECT_THAT(game.Logged.Errors(), ElementsAre(testing::HasSubstr("ErrorInvalidParameters")));

    ReturnToLogin(game);
    // Only one frame of the new visit has run, so the message must be there at once and not after
    // another attempt.
    EXPECT_TRUE(TestGame::Shows("SOMETHING WENT WRONG"));
}

TEST(Startup, ShowsTheSplashesOfTheGameAndOfTheBundleOnLaterVisits) {
    MenuGame game;
    std::set<std::string> shown;
    ReturnToLogin(game);
    // Counted after one return, so that a login scene of a later visit is compared with another of
    // its kind.
    const int objectsAtFirst = World::Current().ObjectCount();
    for (int visit = 0; visit < 30; ++visit) {
        ReturnToLogin(game);
        const std::string name = game.Find<LoginMenu>().SplashImage->Source.Name();
        if (shown.insert(name).second) {
            game.Shot("login_" + name);
        }
    }
    // The set holds names, so this asks that thirty visits bring up every splash of both sources
    // and that no two share a name.
    EXPECT_EQ(shown.size(), game.Find<LoginMenu>().Splashes.size() + ContentBundle::Current().Splashes().size());
    EXPECT_EQ(World::Current().ObjectCount(), objectsAtFirst) << "kept objects pile up";
}

TEST(Startup, ReplacesASelectionThatThePlayerDoesNotHold) {
    MenuGame game;
    const auto isHeld = [](const DataObject& entry) {
        return InventoryHelpers::ItemIsUnlocked(entry.GetInventoryId());
    };
    const auto characters = ItemCatalog::Current().Characters();
    const CharacterVisualData& held = *std::ranges::find_if(characters, isHeld);
    UserSettings::Set(Setting::SELECTED_CHARACTER, std::ranges::find_if_not(characters, isHeld)->UniqueId);
    const auto lockedWeapon = std::ranges::find_if_not(held.Weapons, isHeld);
    // The player may hold all weapons of this character, and then there would be no locked one to
    // select.
    ASSERT_NE(lockedWeapon, held.Weapons.end());
    UserSettings::Set(Setting::SelectedWeapon(held.UniqueId), lockedWeapon->UniqueId);

    ReturnToLogin(game);
    game.WaitForMenu();
    // The replacement is the first held entry in the catalogue's order, for the character and then
    // for that character's weapons.
    EXPECT_EQ(UserSettings::Get(Setting::SELECTED_CHARACTER), held.UniqueId);
    EXPECT_EQ(UserSettings::Get(Setting::SelectedWeapon(held.UniqueId)),
              std::ranges::find_if(held.Weapons, isHeld)->UniqueId);
}

TEST(Startup, AppliesTheSoundSwitchToTheMenuMusic) {
    for (const bool enabled : {true, false}) {
        TestGame game;
        // Set before any frame runs, so the menu music plays into the loopback device that Listen
        // hears.
        AudioEventBus::Current().SetDevice(AudioDevice::OpenLoopback());
        TestGame::SkipFirstRun();
        UserSettings::Set(Setting::SOUNDS_ENABLED, enabled);
        game.WaitForMenu();
        const float loudest = test::Listen().Loudest();
        // Two thresholds are used, so a level between them fails in both rounds.
        EXPECT_TRUE(enabled ? loudest > test::AUDIBLE : loudest < test::SILENT) << loudest;
    }
}

TEST(Startup, LogsNoCredentialEvenWhenVerbose) {
    TestGame game;
    TestGame::SkipFirstRun();
    UserSettings::Set(Setting::DEBUG_VERBOSE_NET_LOGGING, true);
    AbstractApiClient::VerboseLogging = true;
    // The switch is static and would stay on for the tests that follow. The guard resets it even
    // if the wait below throws.
    const ScopeExit quiet([] { AbstractApiClient::VerboseLogging = false; });
    game.WaitForMenu();
    const MetaGameClient& backend = MetaGameClient::Instance();
    // Read only after the login, when the token and the session key of this run are known.
    for (const std::string& secret :
         {backend.AccessToken(), backend.SessionKey(), WorldLocal<ConnectSettings>().ClientSecret}) {
        EXPECT_EQ(game.Logged.Count(secret), 0);
    }
}

TEST(ContentDownload, CountsDownAfterAFailureAndEndsOnTheUpdateMessageWhenThereIsNoBundle) {
    TestGame game;
    Interference bundle(game, BUNDLE);
    bundle.Answer(503);
    RunUntilText(game, "Unable to download assets (will retry in 3s)");
    game.Shot("login_countdown");
    // Set while the countdown runs, so the retry meets it. The first request got 503 and the
    // second gets 404, which makes the two seen at the end.
    bundle.Answer(404);
    for (const char* count : {"in 2s", "in 1s"}) {
        // The extra 0.05 seconds put each check just past the change of the number: about 1.05
        // seconds in it shows 2, about 2.1 seconds in it shows 1.
        game.Run(1.05);
        EXPECT_TRUE(TestGame::Shows(count));
    }
    RunUntilText(game, "Downloading assets (retrying)...");
    RunUntilText(game, "PLEASE UPDATE");
    game.Shot("login_please_update");
    // Long enough for several countdowns of three seconds, so a further retry would raise the
    // count above 2.
    game.Run(10);
    EXPECT_EQ(bundle.Seen(), 2);
    EXPECT_FALSE(MetaGameClient::Instance().LoggedIn());
}

TEST(ContentDownload, FetchesADamagedCachedBundleAnew) {
    MenuGame game;
    const Path cached = ListFiles(game.DataFolder() / "bundles").at(0);
    const std::string whole = ReadFile(cached);
    std::string flipped = whole;
    // Changes a single bit and keeps the length, so only a check of the content can tell.
    flipped[flipped.size() / 2] ^= 1;

    for (const std::string& damaged : {std::string(), whole.substr(0, whole.size() / 2), flipped}) {
        WriteFile(cached, damaged);
        game.Logged.Clear();
        game.Restart();
        game.WaitForMenu();
        EXPECT_THAT(game.Logged.Errors(), ElementsAre("Unable to load bundle contents."));
        // The download has put the original bytes back, which also readies the file for the next
        // kind of damage.
        EXPECT_EQ(ReadFile(cached), whole);
    }
}

TEST(ContentDownload, RefusesACertificateOfAnotherAuthority) {
    TestGame game;
    const Interference bundle(game, BUNDLE);
    // A second server exists just for this statement and lends its authority, which did not sign
    // the certificate of the game's own server.
    WorldLocal<ConnectSettings>().TrustedCa = test::TestServer(SystemClock())->ClientSettings().TrustedCa;
    RunUntilText(game, "will retry");
    EXPECT_THAT(game.Logged.Errors(), ElementsAre(testing::HasSubstr("certificate")));
    // The connection fails before any request is sent over it, so the handler sees none.
    EXPECT_EQ(bundle.Seen(), 0);
}

TEST(BackendLogin, ShowsTheMaintenanceMessageAndTriesAgainOnRequest) {
    MenuGame game;
    game.Server->Backend().SetNotices({.MaintenanceMessage = "Back at noon."});
    // The notice comes with the server's answer, so an open menu needs some request to learn of
    // it.
    MetaGameClient::Instance().SendKeycapTimeoutsRequest();
    RunUntilText(game, "Back at noon.");
    EXPECT_EQ(World::Current().SceneName(), SceneNames::LOGIN);
    game.Run(1);
    game.Shot("login_maintenance");

    // Withdrawn before the tap, or the new attempt would meet the same message.
    game.Server->Backend().SetNotices({});
    game.Drive("tap-text \"TRY AGAIN\"\n wait-scene MainMenu");
}

TEST(BackendLogin, SendsAnOldBuildToTheStore) {
    TestGame game;
    game.Server->Backend().SetNotices({.LowestClientVersion = 1'000'000});
    RunUntilText(game, "UPDATE");
    game.Run(1);
    game.Shot("login_update");
    EXPECT_TRUE(TestGame::Shows(MetaGameClient::Instance().LastMinversionResponse().value().message));
    game.Drive("tap-text UPDATE\n key back\n wait-text UPDATE");
    const std::string& store = WorldLocal<ConnectSettings>().StorePage;
    // Tapping UPDATE and pressing back each open the store page, hence the two entries, and the
    // message stays up.
    EXPECT_THAT(SystemLinks::Current().Opened(), ElementsAre(store, store));
}

TEST(BackendLogin, RetriesOtherFailuresBehindAToast) {
    TestGame game;
    TestGame::SkipFirstRun();
    Interference login(game, LOGIN);
    login.Answer(400, 2);
    RunUntilText(game, "RECONNECTING...");
    game.Run(0.5);
    game.Shot("login_reconnecting");
    // Half a second after the toast the second attempt has not gone out yet. It is refused as well
    // and the third succeeds, which gives the 3 below.
    EXPECT_EQ(login.Seen(), 1);
    game.WaitForMenu();
    EXPECT_EQ(login.Seen(), 3);
}

// The login fails while the server is away, is retried behind the toast, and the player comes back to what they had.
TEST(BackendLogin, WaitsOutARestartOfTheServer) {
    MenuGame game;
    const std::int64_t coins = MetaGameConfig::Instance().GetItemCount("Coin");
    game.Server.Stop();
    ReturnToLogin(game);
    RunUntilText(game, "RECONNECTING...");
    game.Run(3);
    EXPECT_EQ(World::Current().SceneName(), SceneNames::LOGIN);
    game.Server.Start();
    game.WaitForMenu();
    EXPECT_EQ(MetaGameConfig::Instance().GetItemCount("Coin"), coins);
    game.Logged.Clear();
}

TEST(BackendLogin, ReopensAnExpiredSessionOnEveryVisit) {
    TestGame game;
    TestGame::SkipFirstRun();
    Interference login(game, LOGIN);
    // Refuses one login. The session is then reopened and the second login succeeds, so the first
    // visit accounts for two of the four logins and one of the two restorations.
    login.Answer(412);
    game.WaitForMenu();
    EXPECT_EQ(game.Logged.Count("Successfully restored session"), 1);

    game.Host().Minimise(std::chrono::hours(25));
    // Makes sure that the login scene is back. The menu is still the current scene at first, so
    // waiting for it alone would end at once.
    RunUntilText(game, "Downloading assets...");
    game.WaitForMenu();
    EXPECT_EQ(game.Logged.Count("Successfully restored session"), 2);
    EXPECT_EQ(login.Seen(), 4);
}

// A secret that the server does not share has every token refused, also a fresh one. A login refused straight after a
// reopening is tried again a second later behind the toast, as other failures are, so there are at most two logins and
// one reopening a second, and the log says once why.
TEST(BackendLogin, PausesWhenTheTokenOfAReopenedSessionIsRefusedToo) {
    TestGame game;
    TestGame::SkipFirstRun();
    WorldLocal<ConnectSettings>().ClientSecret = std::string(32, 'A');
    const Interference login(game, LOGIN);
    game.Run(10);
    // Two logins a second for ten seconds make about 20, and one reopening a second about 10. The
    // ranges leave room for the time the answers take.
    EXPECT_THAT(login.Seen(), testing::AllOf(testing::Ge(16), testing::Le(22)));
    EXPECT_THAT(game.Logged.Count("Successfully restored session"), testing::AllOf(testing::Ge(8), testing::Le(11)));
    EXPECT_TRUE(TestGame::Shows("RECONNECTING..."));
    EXPECT_THAT(game.Logged.Errors(), ElementsAre(testing::HasSubstr("refuses the game's credentials")));
    EXPECT_EQ(World::Current().SceneName(), SceneNames::LOGIN);
}

TEST(BackendLogin, OfANewVisitWaitsForTheReopeningUnderWay) {
    MenuGame game;
    Interference login(game, LOGIN);
    Interference bundle(game, BUNDLE);
    // Without the cached bundle the visit has to download it, and the 503 below then holds it in a
    // countdown.
    std::filesystem::remove_all(game.DataFolder() / "bundles");
    login.Answer(412);
    bundle.Answer(503);
    ReturnToLogin(game);
    RunUntilText(game, "will retry in 3s");

    ReturnToLogin(game);
    RunUntilText(game, "will retry in 1s");
    // Two visits have begun, yet only the login refused with 412 was sent. The second visit adds
    // none of its own during the countdown, and one more login is enough for the menu.
    EXPECT_EQ(login.Seen(), 1);
    game.WaitForMenu();
    EXPECT_EQ(login.Seen(), 2);
}

TEST(Absence, OfHalfAMinuteReturnsToLogin) {
    MenuGame game;
    // One second short of the limit, so the menu stays. The lengths are text and compare as such:
    // "3.05" comes after "3".
    game.Drive("wait 3\n minimise 29\n wait 0.05");
    EXPECT_EQ(World::Current().SceneName(), SceneNames::MAIN_MENU);
    EXPECT_THAT(Values(game.Events("Time in foreground"), "Length"), ElementsAre(testing::Ge("3")));

    // A scene is already waiting to be loaded, and the return to login must win over it.
    ApplicationState::Instance().SceneToLoad = SceneNames::TRAINING_ROOM;
    game.Host().Minimise(Seconds(30));
    game.Host().Step();
    EXPECT_EQ(World::Current().SceneName(), SceneNames::LOGIN);
    game.WaitForMenu();
}

TEST(Erasure, ThatIsPendingIsShownOverTheMenuUntilItIsCalledOff) {
    MenuGame game;
    services::Eraser eraser(*OrvaneSession::Instance()->Session());
    // Success needs no action here, but a refused request fails the test, since nothing would then
    // be pending.
    eraser.RequestErasure([](const auto&) {}, [](auto, const auto&) { ADD_FAILURE(); });
    ReturnToLogin(game);
    game.Drive("wait-scene MainMenu\n wait-text \"KEEP ACCOUNT\"");
    game.Shot("erasure");

    DeviceInput::Current().PressKey(Key::Back);
    // Stepped by hand and not in a script, so that the key can be examined right after the frame
    // in which the dialog took it.
    game.Host().Step();
    EXPECT_FALSE(DeviceInput::Current().WasPressed(Key::Back)) << "the menu below saw the key too";
    // Back leads to the login scene, where the question is asked again. Once the account is kept,
    // the login runs through to the menu, and the last second gives the dialog time to reappear.
    game.Drive("wait-scene Login\n tap-text \"KEEP ACCOUNT\"\n wait-scene Login\n wait-scene MainMenu\n wait 1");
    EXPECT_FALSE(TestGame::Shows("KEEP ACCOUNT"));
}

} // namespace
} // namespace tussel
