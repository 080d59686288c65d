/*
 * Runs relay clients against a test relay on a manual clock, so network time passes only when a
 * test calls Run or Settle. Each guest collects what its client reports as strings in Heard, and
 * the tests compare that list, order included; TakeHeard also empties it. Lines are made slow or
 * lossy through the LagSimulation of a client's peer. The last test needs no relay at all: it
 * encodes one message and decodes it at lengths that are wrong.
 */
#include "lockstep/serialization/sim_bit_stream.h"
#include "support/log_capture.h"
#include "support/test_relay.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tussel {
namespace {

using namespace std::chrono_literals;
using test::RelayGuest;
using testing::ElementsAre;
using testing::IsEmpty;

// The relay is built on the clock, so the clock must stay declared before it: members are made in
// this order and destroyed in reverse.
struct RelayClientTest : testing::Test {
    test::LogCapture Log;
    ManualClock Clock;
    test::TestRelay Relay{Clock};
};

TEST_F(RelayClientTest, ReportsOnlyFromItsDispatchAndLeavesTheRoomWithTheConnection) {
    RelayGuest& guest = Relay.Connect();
    guest.Client.JoinOrCreateRoom("arena", test::MATCH_ROOM_OPTIONS);
    EXPECT_TRUE(guest.Client.IsConnected());
    EXPECT_FALSE(guest.Client.IsConnectedAndReady());
    Relay.Settle();
    EXPECT_THAT(guest.TakeHeard(), ElementsAre("connected", "created", "joined"));

    // Neither call reports anything by itself. Settle delivers the reports in the order of the
    // calls, the room being left before the connection, and the rejoin is refused because no
    // connection is left to carry it.
    guest.Client.Disconnect();
    guest.Client.RejoinRoom("arena");
    EXPECT_THAT(guest.Heard, IsEmpty());
    Relay.Settle();
    EXPECT_THAT(guest.Heard, ElementsAre("left", "disconnected", "refused -3"));
}

TEST_F(RelayClientTest, GivesUpAnAttemptAfterTwoSecondsAndAnUnusableAddressAtOnce) {
    Relay.Service.reset();
    RelayGuest& guest = Relay.Connect();
    // 1.8 s is still inside the attempt and the 0.2 s after it completes the two seconds, so the
    // two checks stand on either side of the limit.
    Relay.Run(1.8s);
    EXPECT_TRUE(guest.Client.IsConnecting());
    Relay.Run(0.2s);
    EXPECT_THAT(guest.TakeHeard(), ElementsAre("unreachable", "disconnected"));

    // 70'000 is above 65'535, the largest port number there is, so the attempt fails without
    // waiting for the two seconds.
    guest.Client.Connect(test::LOOPBACK, 70'000, "app", "1");
    Relay.Settle();
    EXPECT_THAT(guest.Heard, ElementsAre("unreachable", "disconnected"));
}

TEST_F(RelayClientTest, IsRefusedAtOnceWithAnApplicationIdThatTheRelayDidNotMake) {
    for (const std::string& appId : {std::string(), std::string("app"), test::TEST_APP_IDS.Staging + "0"}) {
        Relay.AppId = appId;
        RelayGuest& guest = Relay.Connect();
        EXPECT_THAT(guest.Heard, ElementsAre("refused hello", "disconnected")) << appId;
        EXPECT_FALSE(guest.Client.IsConnected());
    }
    Relay.AppId = test::TEST_APP_IDS.Staging;
    EXPECT_THAT(Relay.Connect().Heard, ElementsAre("connected"));
}

TEST_F(RelayClientTest, EitherSideDropsALineThatIsSilentForFiveSeconds) {
    RelayGuest& quiet = Relay.Enter();
    RelayGuest& deaf = Relay.Enter();
    RelayGuest& mute = Relay.Enter();
    // One line is cut towards the client and the other away from it, so silence is tried in both
    // directions. The checks come at 4.4 s and at 4.4 + 0.7 = 5.1 s, just around the limit of
    // five.
    deaf.Client.Peer().LagSimulation = {.IsEnabled = true, .IncomingLossPercentage = 100};
    mute.Client.Peer().LagSimulation = {.IsEnabled = true, .OutgoingLossPercentage = 100};
    Relay.Run(4.4s);
    EXPECT_TRUE(deaf.Client.IsInRoom() && mute.Client.IsInRoom());
    Relay.Run(0.7s);
    EXPECT_THAT(deaf.Heard, ElementsAre("lost", "left", "disconnected"));
    EXPECT_THAT(mute.Heard, ElementsAre("lost", "left", "disconnected"));

    // The untouched line has carried no event of the test for 25.1 s by the end, and being idle
    // must not count as being silent.
    Relay.Run(20s);
    EXPECT_THAT(quiet.Heard, IsEmpty());
}

TEST_F(RelayClientTest, MeasuresTheSimulatedLagAndLosesNoReliableMessageToIt) {
    RelayGuest& sender = Relay.Enter();
    std::vector<int> arrived;
    Relay.Enter().Client.EventReceived.Listen([&](const RelayEvent& event) { arrived.push_back(int(event.Code)); });
    RelayPeer& peer = sender.Client.Peer();
    peer.LagSimulation = {true, 60, 140, 40, 40, 20, 20};

    std::vector<int> sent(50);
    std::iota(sent.begin(), sent.end(), 0);
    for (const int code : sent) {
        sender.Client.RaiseEvent(RelayEventCode(code), "");
    }
    Relay.Run(30s);
    // Comparing the whole vectors asks for each code once and in the order sent, so a lost,
    // doubled or overtaken event fails here.
    EXPECT_EQ(arrived, sent);
    // Accepts 190 to 270. The 60 and 140 set above already add up to 200.
    EXPECT_NEAR(peer.RoundTripTime(), 230, 40);
    EXPECT_GT(peer.RoundTripTimeVariance(), 10);

    peer.LagSimulation.IsEnabled = false;
    Relay.Run(30s);
    EXPECT_LT(peer.RoundTripTime(), 40);
    EXPECT_LT(peer.RoundTripTimeVariance(), 5);
}

TEST_F(RelayClientTest, BringsItsPropertiesBackIntoTheSameRoomOnly) {
    RelayGuest& watcher = Relay.Enter();
    RelayGuest& guest = Relay.Enter();
    // Looks at the last player in the list, which is the guest as long as it entered the room
    // after the one who watches.
    const auto isSeenReady = [](const RelayGuest& by) {
        return IsPropertyTrue(by.Client.Room()->Players.back().Properties, RelayKey::IS_READY);
    };
    guest.Client.Disconnect();
    // Set while there is no connection: the client has to keep the properties and bring them along
    // when it joins again.
    guest.Client.SetLocalPlayerProperties({{RelayKey::IS_READY, true}});
    Relay.Run(4s);
    Relay.Connect(guest).Client.JoinOrCreateRoom("arena", test::MATCH_ROOM_OPTIONS);
    Relay.Settle();
    EXPECT_TRUE(isSeenReady(watcher));

    RelayGuest& stranger = Relay.Enter("another");
    guest.Client.LeaveRoom(true);
    guest.Client.JoinOrCreateRoom("another", test::MATCH_ROOM_OPTIONS);
    Relay.Settle();
    // With one player in the list, back() would be the stranger itself and the check below would
    // pass for the wrong reason.
    ASSERT_EQ(stranger.Client.Room()->Players.size(), 2U);
    EXPECT_FALSE(isSeenReady(stranger));
    EXPECT_THAT(guest.Client.LocalPlayer().Properties, IsEmpty());
}

TEST(RelayMessages, AreRefusedWhenCutShortOrPadded) {
    const RelayProperties properties{{"START", true}, {"GAMEMODE", "Arena"}};
    const Bytes packet = RelayWire::EncodeReply(RelayWire::Joined{7, true, {"room", 7, properties, {{7, "Ann"}}}});
    const auto joined = std::get<RelayWire::Joined>(RelayWire::DecodeReply(packet));
    EXPECT_EQ(joined.Room.Properties, properties);
    EXPECT_EQ(joined.Room.Players.at(0).NickName, "Ann");

    // Goes from an empty packet to two bytes too many. resize pads with zeros, so even zeros after
    // a complete message must be refused; the true length is left out because it was decoded
    // above.
    for (std::size_t size = 0; size <= packet.size() + 2; ++size) {
        Bytes damaged = packet;
        damaged.resize(size);
        if (size != packet.size()) {
            EXPECT_THROW(RelayWire::DecodeReply(damaged), BitStreamError) << size;
        }
    }
}

} // namespace
} // namespace tussel
