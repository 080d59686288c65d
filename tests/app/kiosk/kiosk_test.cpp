/*
 * Runs the replay kiosk from start to finish: recordings of bot matches are made here, put into
 * the local server's replay folder, and listed, downloaded and played by a Dashboard inside a
 * whole game. A test follows the kiosk through its states with RunUntil, as listing, download,
 * playback and the error countdown take many frames. Some tests replace the server's answers, or
 * the address it is reached at, to get a store that stays silent or a very long listing. Frame
 * numbers and checksums taken while recording show whether the playback was exact.
 */
#include "app/debug/cheat_dashboard.h"
#include "app/debug/cheat_menu_manager.h"
#include "app/kiosk/dashboard.h"
#include "app/kiosk/dashboard_ui.h"
#include "app/kiosk/replay_instance.h"
#include "app/state/cloud_config.h"
#include "app/test_game.h"
#include "base/files.h"
#include "engine/ui/label.h"
#include "local/server/backend/balance.h"
#include "local/server/backend/config_document.h"
#include "local/server/web/web_host.h"
#include "match/runner/sim_runner.h"
#include "net/connect_settings.h"
#include "net/http/http_client.h"
#include "net/http/object_store.h"
#include "sim/headless/bot_match.h"
#include "sim/state/content/sim_content.h"
#include "support/scripted_http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>

namespace tussel::test {
namespace {

using namespace testing;
using State = Dashboard::State;

/// Long enough to see the match start, short enough for a test.
constexpr int RECORDED_TICKS = 300;

// Length and Checksum describe the last frame of the match as recorded; a playback has to end on
// the same two values.
struct Recording {
    std::string Text;
    int Length = 0;
    std::uint64_t Checksum = 0;
};

/// With `fasterCharacters`, on content of its own, which the game does not have.
Recording Record(std::string_view mode, int seed, bool fasterCharacters = false) {
    const SimContent content;
    // Copies the database that AssetResolver holds at this point. The speeds are changed in the
    // copy, and a second content is built from it for the match to run on.
    DatabaseFile tuned = DatabaseFile::Of(AssetResolver::Database());
    for (Json& asset : tuned.Database.AsArray()) {
        if (fasterCharacters && asset.At("$type").AsString() == "CharacterSpec") {
            asset["Speed"] = asset.At("Speed").AsDouble() * 1.5;
        }
    }
    const SimContent own(tuned.LoadAssets());
    const AI ai = AI::Load();
    // The search result is dereferenced unchecked, so mode has to be the name of an entry in
    // COMPETITIVE_MODES.
    BotMatch match(ai, *std::ranges::find(COMPETITIVE_MODES, mode, &CompetitiveMode::Name),
                   {.Seed = seed, .IsRecorded = true});
    // The condition does the work: it steps the match until 300 ticks have passed or the match
    // ends sooner. That is why Length is taken from the frame and not from the constant.
    for (int tick = 0; tick < RECORDED_TICKS && match.Step(); ++tick) {
    }
    const std::string config = MakeConfigDocument(Balance(ContentDirectory() / "backend"), UtcTime{}).Write().Dump();
    return {match.Recording(config), match.CurrentFrame().Number, match.CurrentFrame().CalculateChecksum()};
}

/// Notes the verified frame of the replay that runs, after the simulation and before the kiosk moves on.
class FrameWatcher final : public Component {
public:
    std::vector<std::pair<int, std::uint64_t>> Last;

private:
    // While a runner has a verified frame, m_now is overwritten at every update, which leaves the
    // final one when the runner goes. That value is then moved to Last and m_now cleared, so one
    // replay adds one entry and the idle updates between replays add none.
    void OnUpdate() override {
        if (const SimRunner* runner = SimRunner::Default(); runner && runner->VerifiedFrame()) {
            m_now = {runner->VerifiedFrame()->Number, runner->VerifiedFrame()->CalculateChecksum()};
        } else if (m_now.first > 0) {
            Last.push_back(std::exchange(m_now, {}));
        }
    }
    // One place after the runner, so the frame noted is the one the simulation has just reached.
    int UpdateOrder() const override { return SimRunner::UPDATE_ORDER + 1; }

    std::pair<int, std::uint64_t> m_now;
};

struct Kiosk : Test {
    Kiosk() : Game({.Flags = {{"DebugMode", true}}}) {
        TestGame::SkipFirstRun();
        Game.WaitForMenu();
    }

    // Writes straight into the folder that the server lists from, so a recording can be added or
    // replaced while the kiosk is running.
    void Store(const std::string& key, const std::string& bytes) {
        WriteFile(ReplayFolder(Game.Server.Options.DataFolder) / key, bytes);
    }
    // Goes through the developer page as a tester would. The instance is not there at once, so it
    // is awaited before it is dereferenced.
    Dashboard& Start() {
        Game.Find<CheatDashboard>().StartDashboard();
        Game.RunUntil([] { return Dashboard::Instance() != nullptr; });
        return *Dashboard::Instance();
    }
    /// The ids in the order that they were played.
    std::vector<std::string> Watch(Dashboard& kiosk, int replays, double seconds = 120) {
        std::vector<std::string> played;
        // Only a change into Running counts as a new replay; one that is already running when the
        // call begins is not listed. The wait ends when the last counted replay is being left, so
        // a following call starts cleanly with the next one.
        State before = kiosk.CurrentState();
        Game.RunUntil(
            [&] {
                if (kiosk.CurrentState() == State::Running && before != State::Running) {
                    played.push_back(kiosk.CurrentReplayId());
                }
                before = kiosk.CurrentState();
                return static_cast<int>(played.size()) == replays && kiosk.CurrentState() == State::Leaving;
            },
            seconds);
        return played;
    }
    // An empty text stands for a hidden panel, even if the label still holds an old message.
    std::string ErrorText() {
        const DashboardUI& ui = *Dashboard::Instance()->Ui;
        return ui.ErrorPanel->IsActive() ? ui.ErrorText->Text : "";
    }

    TestGame Game;
};

// ChooseNext keeps its progress in the caller's set and forced id. After C, B and A all are shown,
// so the fourth turn starts over with C. The forced C is then given although it was just shown,
// and is cleared, after which the walk goes on to B. An empty listing gives no value.
TEST(KioskChoice, WalksTheListingFromItsEndThenStartsAgainAndTakesAForcedIdFirst) {
    const std::vector<std::string> list = {"A", "B", "C"};
    std::set<std::string> shown;
    std::string forced;
    std::vector<std::string> order;
    order.reserve(4);
    for (int turn = 0; turn < 4; ++turn) {
        order.push_back(*Dashboard::ChooseNext(list, shown, forced));
    }
    EXPECT_THAT(order, ElementsAre("C", "B", "A", "C"));
    forced = "C";
    EXPECT_EQ(Dashboard::ChooseNext(list, shown, forced), "C");
    EXPECT_EQ(Dashboard::ChooseNext(list, shown, forced), "B");
    EXPECT_EQ(forced, "");
    EXPECT_EQ(Dashboard::ChooseNext({}, shown, forced), std::nullopt);
}

// Shows that the changed speeds really alter a match. Without that, the checksum of the gems
// recording in the next test could match even if its content were ignored.
TEST(KioskRecordings, ThatCarryTheirOwnContentDiffer) {
    EXPECT_NE(Record("gems", 2, true).Checksum, Record("gems", 2).Checksum);
}

TEST_F(Kiosk, PlaysEachRecordingWithItsOwnContentNewestKeyFirst) {
    // The recording with its own content is played between two with the usual content, so the
    // kiosk must load it for B and go back to the usual one for A.
    const std::map<std::string, Recording> recordings = {
        {"A", Record("coins", 1)}, {"B", Record("gems", 2, true)}, {"C 1", Record("ball", 3)}};
    for (const auto& [key, recording] : recordings) {
        Store(key, recording.Text);
    }
    // Added before the kiosk starts, so that the first replay is noted too.
    auto& watcher = World::Current().Kept().AddChild("Watcher").Add<FrameWatcher>();
    Dashboard& kiosk = Start();
    EXPECT_THAT(Watch(kiosk, 4, 300), ElementsAre("C 1", "B", "A", "C 1"));
    EXPECT_THAT(kiosk.GetReplayIds(), Optional(ElementsAre("A", "B", "C 1")));
    // Three entries are enough, because the fourth replay is only just being left when the watch
    // ends and may not be noted yet.
    ASSERT_THAT(watcher.Last, SizeIs(Ge(3u)));
    for (const auto& [index, key] : std::vector<std::pair<int, std::string>>{{0, "C 1"}, {1, "B"}, {2, "A"}}) {
        EXPECT_EQ(watcher.Last[index].first, recordings.at(key).Length) << key;
        EXPECT_EQ(watcher.Last[index].second, recordings.at(key).Checksum) << key;
    }
}

TEST_F(Kiosk, EveryBadDownloadShowsTheCountdownAndThenTriesAgain) {
    const Recording good = Record("coins", 4);
    Json badType = Json::Parse(good.Text);
    // Still valid JSON, unlike the truncated case, so it gets past parsing and has to be refused
    // for its battle type.
    badType["BattleType"] = "LastValue";
    const struct {
        const char* Case;
        std::string Bytes;
    } failures[] = {
        {"empty bucket", {}},
        {"truncated", good.Text.substr(0, good.Text.size() / 2)},
        {"bad battle type", badType.Dump()},
    };
    Dashboard* kiosk = nullptr;
    for (const auto& failure : failures) {
        std::filesystem::remove_all(ReplayFolder(Game.Server.Options.DataFolder));
        if (!failure.Bytes.empty()) {
            Store("X", failure.Bytes);
        }
        // The kiosk is started once, after the folder is ready for the first case. In later rounds
        // the same kiosk comes back by itself when its countdown ends.
        if (!kiosk) {
            kiosk = &Start();
        }
        Game.RunUntil([&] { return kiosk->CurrentState() == State::ErrorDownloadingReplay; });
        Game.RunUntil([&] { return !ErrorText().empty(); });
        // The countdown starts at 10 and reads 9 after 1.05 seconds. The 11 seconds allowed below
        // are enough for what is left of it.
        EXPECT_EQ(ErrorText(), "Unable to download replay.\nRetrying in 10s.") << failure.Case;
        Game.Run(1.05);
        EXPECT_EQ(ErrorText(), "Unable to download replay.\nRetrying in 9s.") << failure.Case;
        Game.RunUntil([&] { return kiosk->CurrentState() == State::LoadingSplashScreen; }, 11);
    }
    // The same kiosk recovers once a good recording is there. The three failures must not have
    // been logged as errors.
    Store("X", good.Text);
    Game.RunUntil([&] { return kiosk->CurrentState() == State::Running; }, 30);
    EXPECT_THAT(Game.Logged.Errors(), IsEmpty());
}

TEST_F(Kiosk, AWrongKeyShowsTheCountdownAndLogsNoKey) {
    Store("A", Record("coins", 5).Text);
    // Replaces the configuration before the kiosk starts, so its first listing is signed with the
    // wrong key. The secret must not show up in the log next to the 403.
    CloudConfig::SetupDataJSON(R"({"DebugMode": true, "S3BucketName": "tussel-replays", "S3Endpoint": "local-1",
        "S3AccessKey": "nobody", "S3SecretKey": "wrong-secret"})");
    Start();
    Game.RunUntil([&] { return !ErrorText().empty(); });
    EXPECT_EQ(Game.Logged.Count("did not come: 403"), 1);
    EXPECT_EQ(Game.Logged.Count("wrong-secret"), 0);
}

// Starts on an empty bucket to bring up the error, then stores a recording and skips at once.
// Skipping cuts the countdown short, so the error panel has to be hidden by that path as well.
TEST_F(Kiosk, ASkipDuringTheCountdownLeavesNoErrorOverTheNextReplay) {
    Dashboard& kiosk = Start();
    Game.RunUntil([&] { return !ErrorText().empty(); });
    Store("A", Record("coins", 5).Text);
    Game.Find<CheatDashboard>().SkipReplay();
    Game.RunUntil([&] { return kiosk.CurrentState() == State::Running; });
    EXPECT_EQ(ErrorText(), "");
    EXPECT_EQ(kiosk.CurrentReplayId(), "A");
}

TEST_F(Kiosk, AStoreThatNeverAnswersIsGivenUpOnBySkipOrTimeOut) {
    // Takes the connection and never says a word, not even to finish the handshake.
    ScriptedHttp silent([] {});
    // Has to be set before the kiosk starts, because the kiosk asks for its first listing soon
    // after.
    WorldLocal<ConnectSettings>().ReplayStoreDomain = "localhost:" + std::to_string(silent.Port());
    Dashboard& kiosk = Start();
    kiosk.ListDownloadTimeout = 1;
    const DashboardUI& ui = *kiosk.Ui;
    // The counters answer from elsewhere; once they have, the listing is the only transfer there can be.
    Game.RunUntil([&] { return ui.CounterTexts[0]->Text != "---"; });

    Game.RunUntil([&] { return kiosk.CurrentState() == State::DownloadingReplayList; });
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 1);
    Game.Find<CheatDashboard>().SkipReplay();
    // Checked with no frame in between: the skip itself must drop the transfer, not a later
    // update.
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 0);

    Game.RunUntil([&] { return kiosk.CurrentState() == State::DownloadingReplayList; });
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 1);
    // This time nothing is skipped, and the limit of one second ends the transfer. The message is
    // expected once, so the skipped listing must not have reported a time-out as well.
    Game.RunUntil([&] { return kiosk.CurrentState() == State::ErrorDownloadingReplay; });
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 0);
    EXPECT_EQ(Game.Logged.Count("The replay list took too long."), 1);
    // Twelve seconds cover the ten of the countdown and the way back to a new attempt.
    Game.RunUntil([&] { return kiosk.CurrentState() == State::DownloadingReplayList; }, 12);
}

TEST_F(Kiosk, ARecordingThatNeverComesIsGivenUpOnAfterItsTime) {
    Store("A", "never sent");
    // The listing is answered as usual; the request for the recording is held until the test ends.
    std::promise<void> release;
    // Releases the held request when the test body ends, even if it ends early. Locals are
    // destroyed before the fixture, so the waiting handler is free again by the time the server
    // shuts down.
    const struct Releaser {
        std::promise<void>& Promise;
        ~Releaser() { Promise.set_value(); }
    } releaser{release};
    // The future is shared so that the handler can be copied. An empty reply passes the request
    // on, which is how the listing still gets its usual answer.
    Game.Server->Web().Mount([held = release.get_future().share()](const WebRequest& request) {
        if (request.Path == "/A") {
            held.wait();
        }
        return std::optional<WebReply>();
    });
    Dashboard& kiosk = Start();
    kiosk.ReplayDownloadTimeout = 1;
    const DashboardUI& ui = *kiosk.Ui;
    Game.RunUntil([&] { return ui.CounterTexts[0]->Text != "---"; });

    Game.RunUntil([&] { return kiosk.CurrentState() == State::DownloadingReplayData; });
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 1);
    Game.RunUntil([&] { return kiosk.CurrentState() == State::ErrorDownloadingReplay; });
    EXPECT_EQ(HttpClient::TransfersUnderWay(), 0);
    EXPECT_EQ(Game.Logged.Count("The replay took too long."), 1);
}

// Begins with no kiosk running, when the page's three actions must do nothing and leave the list
// without rows.
TEST_F(Kiosk, ThePageListsTheRecordingsAndQueuesTheChosenOne) {
    CheatDashboard& page = Game.Find<CheatDashboard>();
    page.SkipReplay();
    page.GetReplays();
    page.PlaySelectedReplay();
    EXPECT_EQ(page.RowCount(), 0);

    for (const char* key : {"A", "B"}) {
        Store(key, Record("coins", 6).Text);
    }
    Dashboard& kiosk = Start();
    EXPECT_THAT(Watch(kiosk, 1), ElementsAre("B"));
    page.GetReplays();
    Game.Run(0.1);
    ASSERT_EQ(page.RowCount(), 2);
    // Rows follow the sorted listing, so the second one is B. Pressing it only selects it;
    // PlaySelectedReplay passes it to the kiosk.
    ReplayInstance& rowB = page.RowParent->Child(1).Get<ReplayInstance>();
    EXPECT_EQ(rowB.ID, "B");
    rowB.Press();
    page.PlaySelectedReplay();
    // B plays again although it was just shown, because a chosen id goes first. The walk then
    // continues with A, so the choice has not upset the order.
    EXPECT_THAT(Watch(kiosk, 1), ElementsAre("B"));
    EXPECT_THAT(Watch(kiosk, 1), ElementsAre("A"));
}

TEST_F(Kiosk, ThePageShowsTheFirstTwoThousandRecordingsOfALongListing) {
    ObjectStore::ListBucketResult listing{.Name = "tussel-replays"};
    // The keys are padded to four digits, so their order as text is also their order as numbers.
    for (int index = 0; index < 2500; ++index) {
        listing.Contents.push_back({.Key = fmt::format("{:04}", index)});
    }
    // Answers only a request for the root under the bucket's own host name; anything else is
    // passed on. The listing is written out once, when the handler is made, and reused for every
    // request.
    Game.Server->Web().Mount([body = ObjectStore::WriteListing(listing)](const WebRequest& request) {
        const bool listed = request.Path == "/" && request.Header("Host").starts_with("tussel-replays.");
        return listed ? std::optional<WebReply>({.Body = body, .ContentType = "application/xml"}) : std::nullopt;
    });
    Dashboard& kiosk = Start();
    Game.RunUntil([&] { return kiosk.GetReplayIds().has_value(); });
    CheatDashboard& page = Game.Find<CheatDashboard>();
    page.GetReplays();
    Game.Run(0.1);
    // Of 2500 keys the page shows the first 2000, "0000" to "1999". The kiosk must have its
    // listing before GetReplays is called, which is what the wait above is for.
    ASSERT_EQ(page.RowCount(), 2000);
    EXPECT_EQ(page.RowParent->Child(0).Get<ReplayInstance>().ID, "0000");
    EXPECT_EQ(page.RowParent->Child(1999).Get<ReplayInstance>().ID, "1999");
}

} // namespace
} // namespace tussel::test
