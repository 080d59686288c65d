/*
 * Plays lockstep matches between guests of one relay and checks that they stay in step when the
 * network, a player or an outsider misbehaves. The fixture puts two guests into a room, and its
 * tests move a manual clock by running the relay; most of them end by comparing the ticks and
 * checksums of both guests. An outsider that writes raw packets stands beside them to send what a
 * client would not. The last two tests run a whole server on the system clock, so they wait for
 * answers instead of counting frames.
 */
#include "base/json_file.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/test_relay.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using namespace std::chrono_literals;
using test::RelayGuest;
using testing::ElementsAre;
using testing::IsEmpty;

/// What every server handed out before each made its own, and anybody could read.
const RelayAppIds PUBLISHED_APP_IDS{.Development = "3d6f1c52-8a0e-4b7d-9c41-5e2a7b90d101",
                                    .Staging = "a81b47e9-2c63-4f05-b7d8-0f94c6e3a202",
                                    .Production = "5c09e2d7-f4b1-46a8-83ce-b1d75a28f303"};

/// Speaks to the relay without a client, so that it can say anything.
class Intruder {
public:
    // Settling here lets the first event arrive, which is where the connection id comes from;
    // before that there is nothing to send on.
    explicit Intruder(test::TestRelay& relay) : m_relay(relay), m_host(DialForPackets(test::LOOPBACK, relay.Port())) {
        Settle();
    }

    void Send(ByteView packet) { m_host->Send(m_connection, packet, Delivery::Reliable); }
    /// The relay's last answer to a join.
    RelayJoinError Ask(RelayWire::Request request) {
        // The error is kept from one request to the next and changes only when a join succeeds or
        // fails. The result therefore means something for a join alone; after any other request it
        // is still the answer to the last join.
        Send(RelayWire::EncodeRequest(std::move(request)));
        Settle();
        return m_lastError;
    }
    void Settle() {
        for (int frame = 0; frame < 6; ++frame) {
            // The relay has to run before the host is polled, since its answers are produced in
            // its own frames. Running it also moves the clock on, which lets a caller wait simply
            // by asking again.
            m_relay.Run(test::TestRelay::FRAME);
            while (const auto event = m_host->Poll()) {
                m_connection = event->Connection;
                // Once closed or refused, an intruder stays so for the rest of its life, whatever
                // arrives later.
                m_isClosed = m_isClosed || event->What == PacketEvent::Kind::Closed;
                Note(event->Packet);
            }
        }
    }
    bool WasRefused() const { return m_wasRefused; }
    bool IsClosed() const { return m_isClosed; }

private:
    void Note(const Bytes& packet) {
        // Events without a packet have nothing to decode, so they stand for a default reply.
        const RelayWire::Reply reply = packet.empty() ? RelayWire::Reply{} : RelayWire::DecodeReply(packet);
        m_wasRefused = m_wasRefused || std::holds_alternative<RelayWire::Refused>(reply);
        if (const auto* failure = std::get_if<RelayWire::JoinFailed>(&reply)) {
            m_lastError = failure->Error;
        } else if (std::holds_alternative<RelayWire::Joined>(reply)) {
            m_lastError = RelayJoinError::None;
        }
    }

    test::TestRelay& m_relay;
    std::unique_ptr<IPacketHost> m_host;
    ConnectionId m_connection = 0;
    RelayJoinError m_lastError = RelayJoinError::None;
    bool m_wasRefused = false;
    bool m_isClosed = false;
};

struct RelayMatch : testing::Test {
    test::LogCapture Log;
    ManualClock Clock;
    test::TestRelay Relay{Clock};
    // The first to enter becomes the master of the room. Both references stay in use while tests
    // let more guests in, so the relay's list of guests must not move its elements.
    RelayGuest& Master = Relay.Enter();
    RelayGuest& Other = Relay.Enter();

    // The master is given time to start before the other joins, so its slots come first: with
    // three of them it plays 0 to 2.
    void Begin(int masterSlots) {
        Master.Play("master", masterSlots);
        Relay.Settle();
        Other.Play("other");
        Relay.Run(2s);
    }

    void ExpectBothUpToDateAndAgreed() {
        // The matches run at 30 ticks a second, so 15 ticks allow the two to be half a second
        // apart.
        EXPECT_NEAR(Master.Game->VerifiedTick(), Other.Game->VerifiedTick(), 15);
        // The older of the two latest checksums is one that both should have: with the last ones
        // at ticks 120 and 90, tick 90 is compared. If either guest lacks it, at() throws and the
        // test fails.
        const int tick = std::min(Master.Game->Checksums.rbegin()->first, Other.Game->Checksums.rbegin()->first);
        EXPECT_EQ(Master.Game->Checksums.at(tick), Other.Game->Checksums.at(tick));
        EXPECT_THAT(Other.Heard, IsEmpty());
        EXPECT_THAT(Log.Errors(), IsEmpty());
    }

    // The last digit completes a number just below 2 to the power of 64. Checksums ending in 1 and
    // 2 differ only if they are read as whole 64-bit integers, because a double would round both
    // to the same value.
    static std::string Report(int frame, int checksum) {
        return fmt::format(R"({{"Checksum":1844674407370955160{},"FrameNumber":{}}})", checksum, frame);
    }
};

TEST_F(RelayMatch, StaysInStepUnderLagAndLossAndCarriesRecordsLargerThanADatagram) {
    for (RelayGuest& guest : Relay.Guests) {
        guest.Client.Peer().LagSimulation = {true, 60, 60, 30, 30, 10, 10};
    }
    Begin(3);
    for (const int player : Master.Game->Session->LocalPlayers()) {
        Master.Game->Session->SendPlayerData(player, Bytes(1000, 7));
    }
    Relay.Run(20s);

    // Two seconds from the start and twenty here make about 660 ticks, so lag and loss may cost
    // one second at most.
    EXPECT_GT(Other.Game->VerifiedTick(), 630);
    ASSERT_EQ(Other.Game->Joined.size(), 3U);
    // A record arrives with the number of its sender in front, hence the extra bytes.
    EXPECT_EQ(Other.Game->Joined.front().second.size(), 1000 + LockstepTickInput::ACTOR_NUMBER_BYTES);
    ExpectBothUpToDateAndAgreed();
}

TEST_F(RelayMatch, GoesOnWithoutItsMasterWhoGetsItsFirstSlotBackUnderANewNumber) {
    Begin(3);
    Master.Client.Disconnect();
    // Read before the relay runs again, so the 120 ticks checked below are the full four seconds
    // at 30 a second: the match must not pause while the master goes.
    const int tickAtDrop = Other.Game->VerifiedTick();
    Relay.Run(4s);
    EXPECT_TRUE(Other.Client.IsMasterClient());
    EXPECT_NEAR(Other.Game->VerifiedTick(), tickAtDrop + 120, 2);

    Relay.Connect(Master).Client.JoinOrCreateRoom("arena", test::MATCH_ROOM_OPTIONS);
    Relay.Settle();
    Master.Play("master");
    Relay.Run(2s);
    // Numbers 1 and 2 have been given out, so coming back through an ordinary join makes the
    // master actor 3. The first slot is found again by the name given to the session, and the game
    // resumes from a snapshot instead of the beginning.
    EXPECT_EQ(Master.Actor(), 3);
    EXPECT_EQ(Master.Game->Started, "snapshot");
    const std::vector<LockstepTickInput>& inputs = Other.Game->Confirmed.back().Inputs;
    EXPECT_THAT(inputs[0].Data, testing::SizeIs(4));
    EXPECT_EQ(inputs[1].Flags, LockstepInputFlags::PlayerNotPresent) << "its bots stand idle";
    ExpectBothUpToDateAndAgreed();
}

TEST_F(RelayMatch, RemovesOnlyTheSessionThatItCannotServe) {
    Begin(3);
    RelayGuest& extra = Relay.Enter();
    extra.Play("extra");
    Relay.Run(1s);
    // Event 45 is RelayEventCode::Kicked, and a sender of 0 is the relay itself, since players are
    // numbered from 1.
    EXPECT_THAT(extra.Heard, ElementsAre("event 45 from 0"));
    ExpectBothUpToDateAndAgreed();
}

TEST_F(RelayMatch, TellsEverybodyOfAFalseChecksumOfEitherKind) {
    Begin(1);
    const RelayEventOptions toRelay{.TargetActors = {RELAY_SERVER_ACTOR}};
    Master.Client.RaiseEvent(RelayEventCode::FrameChecksum, Report(30, 1), toRelay);
    // None of these may raise an alarm: the same checksum as the master's, two different ones for
    // a frame that nobody else has reported, and a report that breaks off in the middle.
    for (const std::string& harmless : {Report(30, 1), Report(9000, 1), Report(9000, 2), std::string("{\"Che")}) {
        Other.Client.RaiseEvent(RelayEventCode::FrameChecksum, harmless, toRelay);
    }
    Relay.Settle();
    EXPECT_THAT(Master.Heard, IsEmpty());

    // This contradicts what the master reported for frame 30. Both guests are told, the one who
    // sent it included.
    Other.Client.RaiseEvent(RelayEventCode::FrameChecksum, Report(30, 2), toRelay);
    Relay.Settle();
    EXPECT_THAT(Master.TakeHeard(), ElementsAre("event 47 from 0"));
    EXPECT_THAT(Other.TakeHeard(), ElementsAre("event 47 from 0"));

    // The other kind comes from the simulation: the extra rule changes the state on one side only,
    // so the checksums of the match itself part. The event may be repeated, so it is enough that
    // it is among those heard.
    Other.Game->ExtraRule = [](test::ToyFrame& frame) { ++frame.State.Digest; };
    Relay.Run(1.2s);
    EXPECT_THAT(Master.Heard, testing::Contains("event 47 from 0"));
}

TEST_F(RelayMatch, IsNotChangedByAnythingThatAnIntruderSends) {
    using namespace RelayWire;
    Begin(1);
    const Hello hello{Relay.AppId, Relay.Version, "intruder"};
    const Join join{.RoomName = "arena"};
    Intruder intruder(Relay);
    EXPECT_EQ(intruder.Ask(join), RelayJoinError::WrongState);
    intruder.Ask(hello);
    // From here on the intruder is a proper member of the room, so what follows tests the limits
    // put on a player and not merely the door.
    ASSERT_EQ(intruder.Ask(join), RelayJoinError::None);
    EXPECT_EQ(intruder.Ask(join), RelayJoinError::AlreadyInRoom);
    Intruder twin(Relay);
    twin.Ask(hello);
    EXPECT_EQ(twin.Ask(Join{.RoomName = "arena", .IsRejoin = true}), RelayJoinError::PlayerStillActive);

    const Bytes forgedInput{0xEE};
    // The forged input is for slot 0, which the master plays, and covers twenty ticks starting ten
    // ahead, so that it would arrive before the real input is confirmed.
    const int soon = Master.Game->VerifiedTick() + 10;
    const LockstepWire::Inputs inputs{{{0, soon, std::vector(20, forgedInput)}}};
    intruder.Ask(Lockstep{LockstepWire::Encode(LockstepWire::Join{"intruder", 1, 0, {.PlayerCount = 4}})});
    intruder.Ask(Lockstep{LockstepWire::Encode(inputs)});
    intruder.Ask(Lockstep{LockstepWire::Encode(LockstepWire::PlayerData{1, {1, 2, 3}})});
    intruder.Ask(SetRoomProperties{{{RelayKey::START, true}}});
    // Two full batches under different names would add up to twice the limit if they were merged;
    // the player must end up with no more than one batch.
    for (const char* prefix : {"a", "b"}) {
        RelayProperties many;
        while (many.size() < MAX_PROPERTIES) {
            many[prefix + std::to_string(many.size())] = true;
        }
        intruder.Ask(SetPlayerProperties{many});
    }

    const Bytes event = EncodeRequest(RaiseEvent{RelayEventCode::Kicked, "content"});
    // Every cut of a valid request is tried, from nothing at all to one byte short of the whole.
    for (std::size_t size = 0; size < event.size(); ++size) {
        intruder.Send(ByteView(event).first(size));
    }
    for (const std::size_t size : {event.size() + 1, MAX_REQUEST_BYTES + 1, std::size_t{20'000}}) {
        Bytes oversized = event;
        oversized.resize(size);
        intruder.Send(oversized);
    }
    intruder.Settle();
    Relay.Run(2s);

    for (const LockstepTickInputSet& set : Other.Game->Confirmed) {
        EXPECT_NE(set.Inputs[0].Data, forgedInput);
    }
    EXPECT_THAT(Other.Game->Joined, IsEmpty());
    EXPECT_THAT(Other.Client.Room()->Properties, IsEmpty());
    EXPECT_EQ(Other.Client.Room()->Players.back().Properties.size(), MAX_PROPERTIES);
    // One line for all those broken packets, so an intruder cannot fill the log.
    EXPECT_EQ(Log.Count("dropped a message"), 1);
    ExpectBothUpToDateAndAgreed();
}

TEST_F(RelayMatch, HearsAStrangerOnlyUntilItIsDroppedWhateverItsHelloSays) {
    using namespace RelayWire;
    Begin(1);
    const Join join{.RoomName = "arena"};
    for (const std::string& appId : {std::string(), std::string("made up"), PUBLISHED_APP_IDS.Development,
                                     Relay.AppId + " ", test::TEST_APP_IDS.Production.substr(1)}) {
        Intruder stranger(Relay);
        stranger.Ask(Hello{appId, Relay.Version, "stranger"});
        EXPECT_TRUE(stranger.WasRefused()) << appId;
        stranger.Ask(Hello{Relay.AppId, Relay.Version, "stranger"});
        EXPECT_EQ(stranger.Ask(join), RelayJoinError::WrongState) << "a second guess is not heard";
        // Heartbeats keep the connection busy, so it is not dropped for silence. The limit of
        // sixty seconds only keeps the loop from running forever if the relay never closes it.
        while (!stranger.IsClosed() && Clock.Monotonic() < Seconds(60)) {
            stranger.Ask(Heartbeat{});
        }
    }
    // Two seconds for the start and six for each of the five strangers: five until it is dropped
    // and one to spare.
    EXPECT_LT(Clock.Monotonic(), Seconds(2 + 5 * 6)) << "each dropped after five seconds";
    EXPECT_EQ(Relay.Service->Usage(Relay.AppId).ConcurrentUsers, 2);
    EXPECT_EQ(Other.Client.Room()->Players.size(), 2U);
    ExpectBothUpToDateAndAgreed();
}

TEST_F(RelayMatch, EndsAMatchWhoseInputsOutgrowWhatTheRelayKeepsAndNoOtherMatch) {
    Begin(1);
    constexpr LockstepSessionConfig LARGEST{.PlayerCount = LockstepSessionConfig::MAX_PLAYERS,
                                            .UpdateFPS = LockstepSessionConfig::MAX_UPDATE_FPS};
    RelayGuest& flooder = Relay.Enter("flood");
    test::ToyGame& flood = flooder.Play("flooder", LARGEST.PlayerCount, LARGEST);
    flood.Controls = [](int tick, int player) {
        // The bytes depend on the tick, so no two successive inputs of a player are alike.
        return Bytes(LockstepTickInput::MAX_DATA_BYTES, static_cast<std::uint8_t>(tick + player));
    };
    Relay.Run(30s);

    EXPECT_LT(flood.VerifiedTick(), 25 * LARGEST.UpdateFPS) << "well before the end of the run";
    EXPECT_TRUE(flood.Session->WasRefused());
    EXPECT_THAT(flooder.Heard, ElementsAre("event 45 from 0"));
    // The guest is still in its room and tries the same match again; it must be turned out once
    // more, without a second line in the log.
    flooder.Play("flooder", LARGEST.PlayerCount, LARGEST);
    Relay.Run(1s);
    EXPECT_THAT(flooder.Heard, ElementsAre("event 45 from 0", "event 45 from 0")) << "nor is it joined again";
    EXPECT_EQ(Log.Count("whose inputs outgrew what any match needs"), 1);
    ExpectBothUpToDateAndAgreed();
}

TEST_F(RelayMatch, PassesOnOnlyTheStartOfAFlood) {
    constexpr int FLOOD = 3000;
    // The relay gets a single frame for every hundred events, so the whole flood falls within
    // thirty frames.
    for (int sent = 1; sent <= FLOOD; ++sent) {
        Master.Client.RaiseEvent(RelayEventCode{1}, "");
        if (sent % 100 == 0) {
            Relay.Run(test::TestRelay::FRAME);
        }
    }
    Relay.Run(1s);
    EXPECT_LT(Other.Heard.size(), FLOOD / 2U);
}

/// On the real clock, until the guest waits for no answer: a welcome, a refusal, or its own giving up on connecting.
void AwaitAnswer(RelayGuest& guest) {
    test::PumpUntil([&] {
        guest.Client.Dispatch();
        return !guest.Client.IsConnecting() && (!guest.Client.IsConnected() || guest.Client.IsConnectedAndReady());
    });
    guest.Client.Dispatch();
}

TEST(LocalServerRelay, AdmitsTheIdsOfItsConnectFileWhichAnOlderDataFolderGainsAtItsNextStart) {
    test::LogCapture log;
    test::TestServer server(SystemClock());
    const Path secretsFile = server.Options.DataFolder / "secrets.json";
    server.Stop();
    Json older = ParseJsonFile(secretsFile);
    // Taking the ids out of the stopped server's file makes the folder look like one that was
    // written before they existed.
    older.Erase("RelayAppIds");
    WriteFile(secretsFile, older.DumpIndented(), FileAccess::OwnerOnly);
    server.Start();

    const ServerSecrets kept = LoadJsonFile<ServerSecrets>(secretsFile);
    const RelaySettings relay = ConnectSettings::Load(server->ClientFile()).Relay;
    EXPECT_EQ(ToJson(relay.AppIds), ToJson(kept.RelayAppIds));
    // Only the gap is filled: a secret that was there already must not be made anew, or the
    // clients that know it would be locked out.
    EXPECT_EQ(kept.ClientSecret, older.At("ClientSecret").AsString());
    EXPECT_EQ(std::filesystem::status(secretsFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::set<std::string> ids;
    ForEachField(relay.AppIds, [&](std::string_view, const std::string& id) {
        EXPECT_EQ(id.size(), 36U);
        ids.insert(id);
    });
    EXPECT_EQ(ids.size(), 3U);

    const auto usersOnceConnected = [&](const std::string& appId) {
        RelayGuest guest(SystemClock());
        guest.Client.Connect(relay.Host, relay.Port, appId, "1");
        AwaitAnswer(guest);
        // The usage is read while the guest is still connected; it goes away when this returns, so
        // the next call starts from no users.
        return guest.Client.IsConnected() ? server->Relay().Usage(appId).ConcurrentUsers : 0;
    };
    EXPECT_EQ(usersOnceConnected(relay.AppIds.Production), 1);
    EXPECT_EQ(usersOnceConnected(PUBLISHED_APP_IDS.Production), 0) << "an older connect file";
    for (const std::string& id : ids) {
        EXPECT_EQ(log.Count(id), 0);
    }
}

TEST(LocalServerRelay, KeepsTheRoomsOfTheNextBattlesForThePlayersOfItsConnectFile) {
    test::TestServer server(SystemClock());
    const RelaySettings relay = ConnectSettings::Load(server->ClientFile()).Relay;
    const auto connect = [&](RelayGuest& guest, const std::string& appId) {
        guest.Client.Connect(relay.Host, relay.Port, appId, "1");
        AwaitAnswer(guest);
    };
    // Whoever has read the source, but has no connect file, tries to make the rooms of the next battles ahead.
    RelayGuest stranger(SystemClock());
    // Each published id is tried on battles 1 to 8, which include the third one that the real
    // players use below.
    ForEachField(PUBLISHED_APP_IDS, [&](std::string_view, const std::string& appId) {
        connect(stranger, appId);
        for (int battle = 1; battle <= 8; ++battle) {
            stranger.Client.JoinOrCreateRoom(fmt::format("Battle_Dev_{}", battle), {1, 300'000, 300'000});
            AwaitAnswer(stranger);
            stranger.Client.LeaveRoom(false);
        }
    });
    EXPECT_EQ(std::ranges::count(stranger.Heard, "created"), 0);

    RelayGuest first(SystemClock());
    RelayGuest second(SystemClock());
    for (RelayGuest* guest : {&first, &second}) {
        connect(*guest, relay.AppIds.Development);
        guest->Client.JoinOrCreateRoom("Battle_Dev_3", test::MATCH_ROOM_OPTIONS);
        AwaitAnswer(*guest);
    }
    // Hearing "created" proves that the room was not there yet, so the stranger had not made it
    // first.
    EXPECT_THAT(first.Heard, ElementsAre("connected", "created", "joined"));
    EXPECT_THAT(second.Heard, ElementsAre("connected", "joined"));
    ASSERT_TRUE(second.Client.IsInRoom());
    EXPECT_EQ(second.Client.Room()->Players.size(), 2U);
}

} // namespace
} // namespace tussel
