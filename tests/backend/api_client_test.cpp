/*
 * Runs the API client against a scripted HTTP server on this machine and checks both what it sends
 * and what its callers hear. A test starts a call, takes the matching request from the server,
 * replies, and pumps the client until nothing is pending. Callbacks and listeners write to one
 * shared list, so its order shows who was told first. The last test needs no server and checks the
 * masking of secrets in text.
 */
#include "backend/api/secret_mask.h"
#include "backend/api/tussel_api_client.h"
#include "backend/backend_log.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/scripted_http.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

// The order of the members matters: Address reads the port of Http, and Api needs Address. The
// pump of Http refers to Api, which is built later, so it must not run before the fixture is
// complete.
struct ApiClientTest : Test {
    ApiClientTest() { EngineLog::InitLogger(); }

    /// Notes the name and whether the request succeeded.
    TusselApiClient::SuccessCallback Note(const std::string& name) {
        return [this, name](bool success) { Heard.push_back(name + (success ? " ok" : " failed")); };
    }
    // Both pipelines are asked because matchmaking keeps its own count of open requests. The guard
    // logs an exception that leaves Update, so pumping goes on to the replies that remain.
    void Settle() {
        PumpUntil([&] {
            Log::Guarded("pumping", [&] { Api.Update(); });
            return !Api.HasPendingRequests() && !Api.NewMatchmaking.HasPendingRequests();
        });
    }
    // A request is found by text in its path or its body. Settling waits for both pipelines, so no
    // other request may be left open.
    void Answer(std::string_view request, int status, const std::string& body = "{}") {
        Http.Take(request).Reply(status, body);
        Settle();
    }

    LogCapture Logged;
    ManualClock Clock;
    ScriptedHttp Http{[this] { Api.Update(); }};
    ServerDefinition Address{Transport::Http, "127.0.0.1", Http.Port()};
    TusselApiClient Api{Address, {}, Clock};
    std::vector<std::string> Heard;
};

TEST_F(ApiClientTest, EachPipelineCountsItsOwnRequestsButNotThoseForTheTime) {
    Api.AsyncUnlockAll({});
    Api.AsyncQueryCurrentTime({});
    Api.AsyncStoreBattleResult(BattleOutcome::Draw, {});
    Api.NewMatchmaking.AsyncBeginMatchmaking(BattleType::Zezovedoru, 2, {});

    // The carriage return pins the end of the header, so 0 cannot match the start of a longer
    // value. Before a login the session goes out as id -1 with a null key.
    EXPECT_THAT(Http.Take("POST /api/Store/UnlockAll").Request,
                AllOf(HasSubstr("SESSION-SEQ: 0\r"), HasSubstr("Content-Type: application/json\r"),
                      HasSubstr(R"("sessionId":{"id":-1},"key":{"key":null})")));
    EXPECT_THAT(Http.Take("Util/CurrentTime").Request, Not(HasSubstr("SESSION-SEQ")));
    EXPECT_THAT(Http.Take("post-battle").Request, AllOf(HasSubstr("SESSION-SEQ: 1\r"), HasSubstr(R"("outcome":2)")));
    EXPECT_THAT(Http.Take("POST /mmapi/Match/join").Request, HasSubstr("SESSION-SEQ: 0\r"));
}

TEST_F(ApiClientTest, RepliesCompleteNewestFirstAndAThrowingCallbackOnlyDelaysTheRest) {
    Api.AsyncUnlockAll(Note("first"));
    Api.AsyncSetSeen({}, Note("second"));
    Api.AsyncSetUnseen({}, [](bool) { throw std::runtime_error("broken page"); });
    // All three are taken before the first reply, so that the client has several replies to choose
    // from and the order of completion is its own.
    const std::array exchanges{&Http.Take("UnlockAll"), &Http.Take("SetSeen"), &Http.Take("SetUnSeen")};
    for (auto* exchange : exchanges) {
        exchange->Reply(201);
    }
    Settle();
    EXPECT_THAT(Heard, ElementsAre("second ok", "first ok"));
    EXPECT_THAT(Logged.Errors(),
                ElementsAre(StartsWith("UNABLE TO PROCESS SERVER RESPONSE!"), HasSubstr("broken page")));
}

TEST_F(ApiClientTest, EveryKindOfFaultReachesTheCallbackOnceAsAFailure) {
    const auto rename = [&](TusselApiClient& api) {
        api.AsyncSetName("ABC",
                         [&](bool success, int status) { Heard.push_back(fmt::format("{} {}", success, status)); });
    };
    // Not JSON, no object, nothing at all, and a name of the wrong type: the status stays 200, but
    // the call fails.
    for (const char* body : {"<html>", "null", "", R"({"newName":7})"}) {
        rename(Api);
        Answer("SetName", 200, body);
    }
    EXPECT_THAT(std::exchange(Heard, {}), AllOf(SizeIs(4), Each("false 200")));

    rename(Api);
    auto& cut = Http.Take("SetName");
    // Promises 100 bytes, sends 2 and closes. The caller gets -1, not the 200 that the header
    // carried.
    cut.SendRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{}");
    cut.Close();
    Settle();

    // Nobody answers this client, so its 20 ms run out. Settle pumps Api alone, hence the separate
    // loop below.
    TusselApiClient impatient(Address, {.Timeout = Seconds(0.02)}, Clock);
    rename(impatient);
    PumpUntil([&] {
        impatient.Update();
        return !impatient.HasPendingRequests();
    });

    Http.StopListening();
    rename(Api);
    Settle();
    EXPECT_THAT(Heard, AllOf(SizeIs(3), Each("false -1")));
    EXPECT_EQ(Api.PlayerName(), "");
}

TEST_F(ApiClientTest, NoticesFollowTheCallbackUnlessTheStatusIsExpected) {
    Api.OnUpgradeRequired.Listen([&](const auto& notice) { Heard.push_back(notice->message); });
    Api.OnServerInMaintainanceMode.Listen([&](const auto& notice) { Heard.push_back(notice ? "text" : "no text"); });

    Api.AsyncLogin("token", "me", "v", 1, {});
    Answer("Login", 426, R"({"message":"at login"})");
    EXPECT_EQ(Api.LastMinversionResponse()->message, "at login");
    EXPECT_THAT(Logged.Errors(), IsEmpty());

    Api.AsyncUnlockAll(Note("unlock"));
    Answer("UnlockAll", 426, R"({"message":"later"})");
    Api.AsyncUnlockAll({});
    // This body does not decode, so the listener is called with a null notice and one error is
    // logged.
    Answer("UnlockAll", 418, "teapot");
    // A 418 from matchmaking raises no notice, which would have added a fourth entry to Heard.
    Api.NewMatchmaking.AsyncBeginMatchmaking(BattleType::Zoduvadiz, 1, {});
    Answer("Match/join", 418);
    EXPECT_THAT(Heard, ElementsAre("unlock failed", "later", "no text"));
    EXPECT_EQ(Logged.Count("Unable to decode DisabledResponse."), 1);
}

// The item listener throws, yet the events, the reset and the callback still follow. At login the
// callback comes first and the events after it, and the reply without configs raises no events.
TEST_F(ApiClientTest, ListenersHearOfAReplyBeforeItsCallbackExceptAtLogin) {
    Api.OnItemChanges.Listen([&](const auto&) {
        Heard.push_back("items");
        throw std::runtime_error("broken listener");
    });
    Api.OnEventsReceived.Listen([&](const auto&) { Heard.push_back("events"); });
    Api.OnGachaTimersReset.Listen([&] { Heard.push_back("reset"); });

    Api.AsyncResetGachaTimeouts(Note("call"));
    Answer("ResetTimeouts", 200, R"({"events":[]})");
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("items", "events", "reset", "call ok"));

    for (const char* body : {R"({"events":[]})", R"({"events":[],"configs":{ "a": 1 }})"}) {
        Api.AsyncLogin("token", "me", "v", 1, [&](const std::string& config, auto&&...) { Heard.push_back(config); });
        Answer("Login", 200, body);
    }
    EXPECT_THAT(Heard, ElementsAre("", R"({"a":1})", "events"));
}

// A throw from the event listener skips the reset that would come next, unlike the throw from the
// item listener in the test above.
TEST_F(ApiClientTest, AFailingEventListenerStopsTheTimersResetButNotTheCallback) {
    Api.OnEventsReceived.Listen([&](const auto&) {
        Heard.push_back("events");
        throw std::runtime_error("broken listener");
    });
    Api.OnGachaTimersReset.Listen([&] { Heard.push_back("reset"); });

    Api.AsyncResetGachaTimeouts(Note("call"));
    Answer("ResetTimeouts", 200, R"({"events":[]})");
    EXPECT_THAT(Heard, ElementsAre("events", "call ok"));
    EXPECT_THAT(Logged.Errors(), ElementsAre(StartsWith("UNABLE TO PROCESS SERVER RESPONSE!"), "broken listener"));
}

TEST_F(ApiClientTest, ADisposedClientCallsNobodyBack) {
    Api.AsyncUnlockAll(Note("unlock"));
    // The reply is sent before the client is disposed, so the test shows that an answered call is
    // dropped too.
    Http.Take("UnlockAll").Reply(200);
    Api.Dispose();
    Settle();
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_THROW(TusselApiClient({static_cast<Transport>(2), "host", 1}, {}, Clock), std::invalid_argument);
}

// Without a battle key a poll fails and a leave succeeds, both without a request, as the script
// answers none. The join then brings key 9, which the later calls carry.
TEST_F(ApiClientTest, JoiningWhileQueuedLeavesFirstAndStaysIfThatFails) {
    ITusselMatchmakingClient& queue = Api.NewMatchmaking;
    queue.AsyncTryStartMatch(Note("early poll"), false);
    queue.AsyncCancelMatchmaking(Note("early leave"));
    queue.AsyncBeginMatchmaking(BattleType::Zoduvadiz, 1, Note("join"));
    Answer("Match/join", 200, R"({"battleKey":9})");

    // Joining again first sends a leave for key 9. That gets a 500, so the rejoin fails, and the
    // poll below still carries 9.
    queue.AsyncBeginMatchmaking(BattleType::Zoduvadiz, 1, Note("rejoin"));
    Answer(R"({"sessionId":{"id":-1},"battleKey":9})", 500);
    queue.AsyncTryStartMatch(Note("poll"), true);
    Answer(R"({"sessionID":{"id":-1},"battleKey":9,"forced":true})", 200, R"({"queueCount":5,"expectedTimeLeft":12})");
    EXPECT_EQ(queue.PlayersInQueue(), 5);
    EXPECT_EQ(queue.ExpectedTimeLeft(), 12);

    queue.AsyncBeginMatchmaking(BattleType::Zoduvadiz, 1, Note("rejoin"));
    // Answer would not do here: it settles, and the join that follows the leave would still be
    // open.
    Http.Take("Match/cancel").Reply(200, "1");
    Answer("Match/join", 200);
    EXPECT_THAT(Heard, ElementsAre("early poll failed", "early leave ok", "join ok", "rejoin failed", "poll failed",
                                   "rejoin ok"));
}

// Names match in either case but as a whole, so battleKey keeps its 5. An escaped quote does not
// end a value, a number turns into the masked string, null stays, and a string that is cut off
// gets a closing quote.
TEST(SecretMask, HidesSecretsEvenInABrokenBodyAndLeavesTheRest) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"key":{"key":"a\"b"},"battleKey":5})", R"({"key":{"key":"***"},"battleKey":5})"},
        {R"({"ACCESSTOKEN" : "t", "name":"key"})", R"({"ACCESSTOKEN" : "***", "name":"key"})"},
        {R"({"S3SecretKey":null,"SimApiKey":12,"a":1})", R"({"S3SecretKey":null,"SimApiKey":"***","a":1})"},
        {R"(<p>{"SimProdAppId":"cut o)", R"(<p>{"SimProdAppId":"***")"},
        {R"({"key":)", R"({"key":)"},
    };
    for (const auto& [body, masked] : cases) {
        EXPECT_EQ(MaskSecrets(body), masked);
    }
}

} // namespace
} // namespace tussel::test
