/*
 * Runs the connection helper of a stepped game against a test relay, breaks the line, the service
 * or the room at chosen moments, and checks what the caller was told. The connection tests ask for
 * a connection or a room through the fixture, then let time pass with Settle or Run, as answers
 * and retries come with the frames. Results are read from the list of outcome words, the captured
 * log and the current scene.
 */
#include "app/state/cloud_config.h"
#include "app/state/server_environment.h"
#include "base/overloaded.h"
#include "engine/host/pacing.h"
#include "match/relay/relay_fixture.h"

namespace tussel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ATTEMPT = "Using the relay's cloud service";

struct RelayConnection : test::RelayFixture {
    static bool NeedsRealTime() {
        return std::ranges::any_of(Pacing::Current().NeedsRealTime, [](const auto& asks) { return asks(); });
    }
};

TEST_F(RelayConnection, MeetsTheOthersOfItsBattleAndLetsGoOnceItHasLeft) {
    Relay.Enter(ROOM);
    EXPECT_FALSE(NeedsRealTime());
    Connect();
    EXPECT_TRUE(NeedsRealTime());
    Relay.Settle();
    // Asking again while connected is answered with a second "connected", whereas the repeated
    // join below adds no second "joined".
    Connect();
    JoinMatch();
    Relay.Settle();
    JoinMatch();
    EXPECT_EQ(Client().Room()->Players.size(), 2U);
    EXPECT_EQ(Helper().Target(), Target::InRoom);

    Helper().SetTargetConnectionState(Target::Disconnected);
    Helper().LeaveRoom(Note("left"));
    EXPECT_THAT(Outcomes, ElementsAre("connected", "connected", "joined"));
    Relay.Run(1.1s);
    EXPECT_THAT(Outcomes, ElementsAre("connected", "connected", "joined", "left"));
    EXPECT_FALSE(NeedsRealTime());
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(RelayConnection, PrefersTheRemoteConfigurationAndNeverLogsAnApplicationId) {
    const auto overrideWith = [&](const std::string& appId) {
        CloudConfig::SetupDataJSON(
            fmt::format(R"({{"SimHostOverride": "127.0.0.1", "SimPortOverride": {}, "SimAppIdOverride": "{}"}})",
                        Relay.Port(), appId));
    };
    const std::string& otherEnvironment = test::TEST_APP_IDS.Production;
    // The configured host now differs from the override, and the room counted under the other
    // application id shows that the override's values were taken.
    WorldLocal<ConnectSettings>().Relay.Host = "127.0.0.2";
    overrideWith(otherEnvironment);
    EnterRoom();
    EXPECT_EQ(Relay.Service->Usage(otherEnvironment).Rooms, 1);

    Helper().Disconnect(true);
    overrideWith("other-id");
    Connect();
    Relay.Settle();
    EXPECT_EQ(Log.Count("Failed to connect to the relay: UnknownApplication"), 1) << "the relay did not make it";

    Helper().Disconnect(true);
    CloudConfig::SetupDataJSON(R"({"SimHostOverride": "127.0.0.1"})");
    Connect();
    // The log is not cleared in this test, so the count spans three connects. The two with a full
    // override do not write this line; the third does.
    EXPECT_EQ(Log.Count(ATTEMPT), 1) << "a host without a port is not used";
    EXPECT_EQ(Log.Count("other-id") + Log.Count(otherEnvironment) + Log.Count(Relay.AppId), 0);
}

TEST_F(RelayConnection, GivesUpAfterTenRetriesEachTimeThatTheRelayIsDown) {
    Relay.Service.reset();
    Connect();
    Relay.Run(9s);
    Helper().Disconnect(true);
    EXPECT_THAT(std::exchange(Outcomes, {}), ElementsAre("not connected")) << "a cancel";

    for (int request = 0; request < 2; ++request) {
        Log.Clear();
        Connect();
        Relay.Run(36s);
        // The first attempt plus ten retries makes 11. The second pass finds 11 again, so the
        // count of retries starts over with each request.
        EXPECT_EQ(Log.Count(ATTEMPT), 11);
        EXPECT_THAT(std::exchange(Outcomes, {}), ElementsAre("not connected"));
        EXPECT_EQ(Helper().Target(), Target::Disconnected);
    }
    EXPECT_FALSE(IsAtLogin());
}

TEST_F(RelayConnection, OutlastsSeparateOutagesAndReturnsToLoginAfterOneThatDoesNotEnd) {
    EnterRoom();
    for (int outage = 0; outage < 2; ++outage) {
        Relay.Service.reset();
        Relay.Run(15s);
        Relay.Start();
        Relay.Run(6s);
        EXPECT_TRUE(Client().IsInRoom());
    }
    // One attempt comes from EnterRoom. Had both outages shared a single allowance of 11, the
    // total could reach 12 at most, so more than 12 shows that a successful return renews it.
    EXPECT_GT(Log.Count(ATTEMPT), 12);
    EXPECT_FALSE(IsAtLogin());

    Relay.Service.reset();
    Relay.Run(36s);
    EXPECT_TRUE(IsAtLogin());
}

TEST_F(RelayConnection, JoinsAgainAfterADropInTheMiddleOfAJoin) {
    Connect();
    Relay.Settle();
    Client().Peer().LagSimulation = test::DEAD_LINE;
    JoinMatch();
    Relay.Run(5.1s);
    Client().Peer().LagSimulation = {};
    Relay.Run(6s);
    // The caller hears neither of the drop nor of the connection made after it: one "connected"
    // and one "joined" are all it gets.
    EXPECT_THAT(Outcomes, ElementsAre("connected", "joined"));
}

TEST_F(RelayConnection, AlternatesItsRejoinsAndGivesUpAfterTwentyOne) {
    const auto stubborn = ListenForPackets(test::LOOPBACK, 0, 1, 1);
    WorldLocal<ConnectSettings>().Relay.Port = stubborn->Port();
    std::string joins;
    // Overload resolution prefers the exact Join match to the generic lambda, so joins are refused
    // and other requests welcomed. std::visit requires both to have the same return type.
    const Overloaded answer{[](const auto&) -> RelayWire::Reply { return RelayWire::Welcome{}; },
                            [&](const RelayWire::Join& join) -> RelayWire::Reply {
                                joins += join.IsRejoin ? 'q' : 'F';
                                return RelayWire::JoinFailed{RelayJoinError::PlayerStillActive};
                            }};
    // Replaces the fixture's callback, which only steps the game; without the polling here the
    // listener would leave the client's packets unanswered.
    Relay.AdvanceFrame = [&] {
        Game.Step();
        while (const auto event = stubborn->Poll()) {
            if (event->What == PacketEvent::Kind::Received) {
                const auto reply = std::visit(answer, RelayWire::DecodeRequest(event->Packet));
                stubborn->Send(event->Connection, RelayWire::EncodeReply(reply), Delivery::Reliable);
            }
        }
    };

    EnterRoom();
    Relay.Run(25s);
    // 22 letters: one F for the first join, then 21 tries that alternate between a rejoin, q, and
    // a plain join, F.
    EXPECT_EQ(joins, "FqFqFqFqFqFqFqFqFqFqFq") << "the caller's own join, then the watchdog's";
    EXPECT_THAT(Log.Errors(), ElementsAre("Max room rejoin tries, leaving match..."));
    EXPECT_TRUE(IsAtLogin());
}

TEST_F(RelayConnection, TellsItsCallerOfAFullRoomOrElseReturnsToLogin) {
    for (int guests = 0; guests < 4; ++guests) {
        Relay.Enter(ROOM);
    }
    Connect();
    Relay.Settle();
    JoinMatch();
    Relay.Settle();
    EXPECT_THAT(Outcomes, ElementsAre("connected", "not joined"));
    EXPECT_THAT(Log.Errors(), ElementsAre("Permanently failed to rejoin the match! 32000"));
    EXPECT_FALSE(IsAtLogin());

    Relay.Run(2.2s);
    EXPECT_TRUE(IsAtLogin());
}

TEST_F(RelayConnection, ObeysTheRelaysEventsAndNoPlayers) {
    EnterRoom();
    test::RelayGuest& forger = Relay.Enter(ROOM);
    for (const auto code : {RelayEventCode::StartGame, RelayEventCode::Kicked, RelayEventCode::Desync}) {
        forger.Client.RaiseEvent(code, "");
    }
    Client().SetRoomProperties({{RelayKey::START, true}});
    // Neither the guest's events nor the room property starts the match in 19 s; the flag turns
    // true in the 1.2 s after that, without a further message from this test.
    Relay.Run(19s);
    EXPECT_FALSE(Helper().ShouldStartGame);
    EXPECT_TRUE(Client().IsInRoom());
    EXPECT_THAT(Log.Errors(), IsEmpty());

    Relay.Run(1.2s);
    EXPECT_TRUE(Helper().ShouldStartGame);
}

TEST_F(RelayConnection, TakesItsEnvironmentFromTheBuildRecord) {
    struct Case {
        const char* Name;
        const char* Id;
        std::string AppId;
        tussel::Server Server;
    };
    const RelayAppIds& ids = test::TEST_APP_IDS;
    // Names are matched with their case: "staging" ends as Development and logs the one error,
    // while the exact "Development" logs none.
    for (const Case& expected : {Case{"Staging", "Stag", ids.Staging, Server::Staging},
                                 Case{"Production", "Prod", ids.Production, Server::Production},
                                 Case{"Development", "Dev", ids.Development, Server::Development},
                                 Case{"staging", "Dev", ids.Development, Server::Development}}) {
        const_cast<std::string&>(GameConfig::Data().ServerEnvironment) = expected.Name;
        EXPECT_EQ(GameConfig::GetServerEnvironment().Id, expected.Id);
        EXPECT_EQ(GameConfig::GetServerEnvironment().SimAppId, expected.AppId);
        EXPECT_EQ(GameConfig::GetServerEnvironment().Server, expected.Server);
    }
    EXPECT_THAT(Log.Errors(), ElementsAre("Unknown value for server environment: \"staging\"."));
}

} // namespace
} // namespace tussel
