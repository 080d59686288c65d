/*
 * Plays a whole session of the game's client against a scripted server: login, clock, timers,
 * events, player data and rewards, and at the end the names for bots. The client is a single
 * instance that belongs to the test world, made on first use from the world's connection settings.
 * Time moves just when a test says so, through a manual clock and frames of a given length. The
 * client also sends requests of its own accord, such as time queries, and the tests answer those
 * by name as well.
 */
#include "backend/backend_log.h"
#include "backend/bot_namer.h"
#include "backend/meta_game_client.h"
#include "base/text.h"
#include "engine/scene/preferences.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/scripted_http.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

const UtcTime NOON = *ParseIso8601("2030-01-01T12:00:00Z");
constexpr const char* AT_NOON = R"({"currentUTC":"2030-01-01T12:00:00Z"})";

struct MetaGameClientTest : Test {
    MetaGameClientTest() {
        // A world connects the sinks once its first scene has loaded, and this one loads none.
        EngineLog::InitLogger();
        // Has to be set before the first call of Client(), which makes the instance from these
        // settings.
        WorldLocal<ConnectSettings>().Backend = {
            .Transport = Transport::Http, .Host = "127.0.0.1", .Port = Http.Port()};
    }

    static MetaGameClient& Client() { return MetaGameClient::Instance(); }

    /// Pumps until the answer has been dealt with, whatever else is pending.
    void Answer(std::string_view request, int status, const std::string& body = "{}") {
        auto& exchange = Http.Take(request);
        // The client may have sent further requests of its own, so an empty queue is no sign that
        // this one is done. Verbose logging makes a success leave an entry as a failure does, and
        // a higher count ends the wait.
        const int entries = Logged.Count("Got response") + Logged.Count("HAS FAILED");
        AbstractApiClient::VerboseLogging = true;
        exchange.Reply(status, body);
        PumpUntil([&] {
            Client().Update();
            return Logged.Count("Got response") + Logged.Count("HAS FAILED") > entries;
        });
        AbstractApiClient::VerboseLogging = false;
    }
    // A login is followed by a time query, which must be answered too. Clearing the log lets a
    // test count from zero.
    void LogIn() {
        Client().SendLoginRequest("token", "me", "v", 1, nullptr, {});
        Answer("Login", 200, R"({"configs":{},"user":{"tier":1},"currentUTC":"2030-01-01T12:00:00Z"})");
        Answer("CurrentTime", 200, AT_NOON);
        Logged.Clear();
    }
    // Events travel in the reply to another call, so an unlock request serves as their carrier.
    void Deliver(const std::string& events) {
        Client().SendUnlockAllRequest(nullptr, {});
        Answer("UnlockAll", 200, "{\"events\":[" + events + "]}");
    }
    // The clock and the frame must move by the same amount, as the client's time is checked
    // against both. The pause test advances the clock alone.
    void RunFrameOf(double seconds) {
        Game.GetClock().Advance(Seconds(seconds));
        Game->RunFrame(static_cast<float>(seconds));
    }

    LogCapture Logged;
    TestWorld Game;
    ScriptedHttp Http{[] { Client().Update(); }};
    SceneObject& Page = Game.Scene().AddChild("Page");
};

TEST_F(MetaGameClientTest, ThereIsOneForOneEnvironmentAndItIsKeptAcrossScenes) {
    EXPECT_FALSE(MetaGameClient::HasInstance());
    EXPECT_EQ(Client().Server(), Server::Development);
    EXPECT_TRUE(Client().Owner().IsWithin(Game->Kept()));
    // Asking for the same environment again is allowed, while asking for another one throws.
    MetaGameClient::InitInstance(Server::Development);
    EXPECT_THROW(MetaGameClient::InitInstance(Server::Production), std::logic_error);
    EXPECT_EQ(ServerDefinition::ForServer(Server::Staging, {})->Port, 443);
    EXPECT_EQ(ServerDefinition::ForServer(Server::LocalHost, {})->Port, 5000);
}

TEST_F(MetaGameClientTest, AConfigurationThatDoesNotParseFailsTheLogin) {
    // The optional tells a callback that ran from one that never did. The player counts as logged
    // in even so, and no time query follows.
    std::optional<std::string> config;
    Client().SendLoginRequest("token", "me", "v", 1, Page, [&](const std::string& text, auto) { config = text; });
    Answer("Login", 200, R"({"configs":{"Items":3}})");
    EXPECT_EQ(config, "");
    EXPECT_TRUE(Client().LoggedIn());
    EXPECT_FALSE(Client().HasPendingRequests());
}

TEST_F(MetaGameClientTest, APauseMovesTheServerTimeOnce) {
    LogIn();
    RunFrameOf(0.25);
    Game->SetPaused(true);
    // The clock runs on during the pause without a frame. These 60 seconds may be added just once,
    // though the client is updated both during and after the pause: 0.25 + 60 + 0.25 = 60.5.
    Game.GetClock().Advance(Seconds(60));
    Client().Update();
    Game->SetPaused(false);
    RunFrameOf(0.25);
    EXPECT_EQ(MetaGameClient::ServerTime(), Plus(NOON, Seconds(60.5)));

    // The end of the pause has brought a new time query. Its answer moves the time back by a
    // minute without a warning.
    Answer("CurrentTime", 200, AT_NOON);
    EXPECT_EQ(MetaGameClient::ServerTime(), NOON);
    EXPECT_THAT(Logged.Warnings(), IsEmpty());
}

TEST_F(MetaGameClientTest, TheClockIgnoresSlowAnswersAndBacksOffAfterTwentyFailuresToTenSecondsAtMost) {
    LogIn();
    RunFrameOf(14.75);
    EXPECT_FALSE(Client().HasPendingRequests());
    // Completes 15 seconds since the login, when the next query goes out. The following frame
    // delays its answer by 1.25 seconds, so the answer is ignored and the time stays at 16.25
    // seconds past noon.
    RunFrameOf(0.25);
    RunFrameOf(1.25);
    Answer("CurrentTime", 200, AT_NOON);
    EXPECT_EQ(MetaGameClient::ServerTime(), Plus(NOON, Seconds(16.25)));

    // The first 19 failures are each followed by a new query at once, with no time passing.
    for (int failure = 1; failure < 20; ++failure) {
        Answer("CurrentTime", 500);
    }
    // From the twentieth failure on there is a wait, which grows by half each time: 1, 1.5, 2.25
    // and so on. After 7.59375 would come about 11.39, which is cut to 10.
    for (const double wait : {1.0, 1.5, 2.25, 3.375, 5.0625, 7.59375, 10.0, 10.0}) {
        Answer("CurrentTime", 500);
        RunFrameOf(wait - 0.125);
        EXPECT_FALSE(Client().HasPendingRequests());
        RunFrameOf(0.126);
    }
    Answer("CurrentTime", 200, R"({"currentUTC":"2030-01-01T13:00:00Z"})");
    EXPECT_EQ(Logged.Count("Server time differs"), 1);
}

TEST_F(MetaGameClientTest, ATimerLosesOneFrameHoweverOftenItIsPumpedAndThenAsksAgain) {
    EXPECT_TRUE(Client().DailyGachaTimer().NoConnection);
    Client().QueryDailyGachaAvailability();
    // The fraction of the current time is dropped: from 12:00:00 to 16:00:01 four days later is
    // 360001 seconds, and the frame of 0.25 leaves 360000.75. The text counts hours past a day,
    // hence 100:00:00.
    Answer("DailyAvailable", 200, R"({"currentUTC":"2030-01-01T12:00:00.9Z","availableUTC":"2030-01-05T16:00:01Z"})");
    RunFrameOf(0.25);
    const AllocationCounter allocations;
    // No frame runs between these updates, so they must neither take time off the timer nor
    // allocate.
    for (int pump = 0; pump < 1000; ++pump) {
        Client().Update();
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(Client().DailyGachaTimer().SecondsLeft, 360000.75);
    EXPECT_EQ(Client().DailyGachaTimer().ToString(), "100:00:00");

    Client().SendKeycapTimeoutsRequest();
    Answer("Keycap", 200,
           R"({"currentUTC":"2030-01-01T12:00:00Z","times":[{"type":2,"resetTime":"2030-01-01T12:00:01Z"}]})");
    // Runs past the end of the one-second timer. It then shows no text, and the client asks again
    // by itself, which is the request answered next.
    Game.Run(1.1f);
    EXPECT_EQ(Client().GameModeKeyCapTimers().at(BattleType::Zoduvadiz).ToString(), "");
    Answer("Keycap", 200, R"({"times":null})");
    EXPECT_THAT(Client().GameModeKeyCapTimers(), IsEmpty());
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(MetaGameClientTest, EventsWaitForTheMenusAndAreThenAcknowledged) {
    const auto stored = [] { return Preferences::Get(ServerEvents::PREFS_NAME); };
    // Ids that were seen but not yet acknowledged. Event 12 is among them, and the entry x, which
    // is no number, is gone when the list is next stored.
    Preferences::Set(ServerEvents::PREFS_NAME, "12;x;13");
    Deliver(
        R"({"eventId":12,"type":2},{"eventId":2,"type":2,"maybeMessage":"old"},{"eventId":1,"type":1,"maybeValue":3},
               {"eventId":2,"type":2,"maybeMessage":"new"})");
    EXPECT_THAT(Logged.Errors(), SizeIs(1));
    EXPECT_EQ(Client().PlayerTier(), 3);
    EXPECT_FALSE(Client().HasPendingRequests());

    LogIn();
    // Logging in sends the stored ids, and the failure is retried after 5 seconds: 19 frames of
    // 0.25 make 4.75, and the twentieth completes the wait.
    Answer("Event/SetSeen", 500);
    for (int frame = 0; frame < 19; ++frame) {
        RunFrameOf(0.25);
        Client().Update();
    }
    EXPECT_FALSE(Client().HasPendingRequests());
    RunFrameOf(0.25);

    EXPECT_EQ(Client().GetPendingServerMessage(), "new");
    EXPECT_EQ(Client().GetPendingServerMessage(), std::nullopt);
    Client().ClearPendingTierProgress();
    EXPECT_EQ(stored(), "1;2;12;13");
    Answer("Event/SetSeen", 200);
    // The acknowledged request was sent before 1 and 2 were seen, so these two stay stored while
    // 12 and 13 go.
    EXPECT_EQ(stored(), "1;2");
}

TEST_F(MetaGameClientTest, RefusedChangesToThePlayersDataAreUndone) {
    const KeyValueData before{{"a", "1"}, {"c", "5"}};
    Client().SendRefreshDataRequest(nullptr, {});
    Answer(R"("keys":[])", 200, R"({"data":{"a":"1","c":"5"}})");

    Client().SendSetDataRequest({{"a", "2"}, {"b", "3"}}, nullptr, {});
    Client().SendDeleteDataRequest({"c", "d"}, nullptr, {});
    // Both changes show before the server has answered. The refusals then bring back a and c,
    // remove b, and leave no trace of d, which never existed.
    EXPECT_EQ(Client().PlayerKeyValueData(), (KeyValueData{{"a", "2"}, {"b", "3"}}));
    Answer("SetData", 400);
    Answer("DeleteData", 400);
    EXPECT_EQ(Client().PlayerKeyValueData(), before);

    // The reply replaces the whole set even when just some keys were asked for, so c is gone
    // afterwards.
    Client().SendRefreshDataRequest({"a"}, nullptr, {});
    Answer("GetData", 200, R"({"data":{"a":"1"}})");
    EXPECT_THAT(Client().PlayerKeyValueData(), SizeIs(1));
}

TEST_F(MetaGameClientTest, PendingRewardsCallBackAfterTheLastReplyAndOnlyToALivingReceiver) {
    int calls = 0;
    Client().HandlePendingBattleRewards(Page, [&] { ++calls; });
    Answer("PendingRewards", 200, R"({"battleIds":[7,8]})");
    // The battles are answered out of order, and the failed one counts as done too. The callback
    // waits for the other.
    Answer(R"("battleId":8)", 500);
    EXPECT_EQ(calls, 0);
    Answer(R"("battleId":7)", 200, R"({"items":[{"value":1}]})");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Client().BattleRewards(), IsEmpty());

    Client().HandlePendingBattleRewards(Page, [&] { ++calls; });
    Answer("PendingRewards", 200, R"({"battleIds":null})");
    EXPECT_EQ(calls, 2);

    Client().SendOpenDailyGachaRequest(Page, [&](const auto&) { ++calls; });
    Page.Destroy();
    Game.Step();
    Answer("DailyGacha", 200, R"({"items":[]})");
    // Opening the gacha is followed by a query of its availability, even though the receiver is
    // gone.
    Answer("DailyAvailable", 200);
    EXPECT_EQ(calls, 2);
}

TEST_F(MetaGameClientTest, BotNamesAreManyShortAndUpperCaseAndMostOftenNineLettersLong) {
    std::set<std::string> names;
    // Enough draws to meet every one of the 1007 names, about 20 for each if they are equally
    // likely.
    for (int draw = 0; draw < 20000; ++draw) {
        names.insert(BotNamer::GetRandomName());
    }
    EXPECT_THAT(names, SizeIs(1007));
    std::map<std::size_t, int> namesOfLength;
    for (const std::string& name : names) {
        const std::size_t length = DecodeUtf8(name).size();
        EXPECT_THAT(length, AllOf(Ge(2u), Le(14u))) << name;
        EXPECT_EQ(name.find_first_of(" abcdefghijklmnopqrstuvwxyz"), std::string::npos) << name;
        ++namesOfLength[length];
    }
    std::vector<std::size_t> commonest;
    commonest.reserve(namesOfLength.size());
    for (const auto& [length, count] : namesOfLength) {
        commonest.push_back(length);
    }
    // The map gives the lengths in ascending order and the sort is stable, so of two equally
    // common lengths the shorter comes first.
    std::ranges::stable_sort(commonest, std::greater{}, [&](std::size_t length) { return namesOfLength[length]; });
    commonest.resize(3);
    EXPECT_THAT(commonest, ElementsAre(9u, 10u, 11u));
}

} // namespace
} // namespace tussel::test
