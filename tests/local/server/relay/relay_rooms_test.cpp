/*
 * Checks how the relay keeps its rooms: who gets which number, who is master, how long places and
 * empty rooms last, and how much one connection or address may take. Guests act through their
 * clients, the relay is then run, and the texts that each guest has heard tell the outcome. The
 * clock is manual and moves as the relay runs, so a time limit can be tried shortly before and
 * shortly after it ends. Plain sockets on a second loopback address play the part of a sender that
 * never completes a connection.
 */
#include "support/log_capture.h"
#include "support/test_relay.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tussel {
namespace {

using namespace std::chrono_literals;
using test::RelayGuest;
using testing::ElementsAre;
using testing::IsEmpty;

/// A UDP socket that speaks no protocol, on a loopback address of its choice.
class PlainSocket {
public:
    explicit PlainSocket(const char* host) : m_fd(socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in address = At(host, 0);
        socklen_t size = sizeof address;
        const timeval patience{.tv_sec = 2, .tv_usec = 0};
        // Binding to port 0 lets the system choose a free port, which is why the address is read
        // back afterwards. The timeout bounds every later wait for a datagram.
        if (m_fd < 0 || bind(m_fd, reinterpret_cast<const sockaddr*>(&address), size) != 0 ||
            getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
            setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience) != 0) {
            throw std::runtime_error(fmt::format("cannot open a UDP socket on {}", host));
        }
        m_port = ntohs(address.sin_port);
    }
    // The moved-from socket is left with -1 so that its destructor does not close the descriptor
    // now owned here. A vector of sockets relies on this when it grows.
    PlainSocket(PlainSocket&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_port(other.m_port) {}
    PlainSocket& operator=(PlainSocket&&) = delete;
    ~PlainSocket() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }

    int Port() const { return m_port; }
    void Send(const char* host, int port, ByteView datagram) const {
        const sockaddr_in to = At(host, port);
        sendto(m_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    /// Without waiting.
    bool HasHeard() const {
        // One byte is enough to learn that a datagram is there, and peeking leaves it in the
        // queue. A datagram of no length counts as heard too.
        std::byte first{};
        return recv(m_fd, &first, sizeof first, MSG_DONTWAIT | MSG_PEEK) >= 0;
    }
    /// Empty if nothing came within two seconds.
    Bytes Receive() const {
        Bytes datagram(IPacketHost::MAX_PACKET_BYTES);
        const ssize_t size = recv(m_fd, datagram.data(), datagram.size(), 0);
        // On a timeout recv returns -1, which is raised to 0 here and so gives an empty result.
        datagram.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        return datagram;
    }

private:
    // The host must be a numeric IPv4 address; names are not looked up.
    static sockaddr_in At(const char* host, int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, host, &address.sin_addr);
        return address;
    }

    int m_fd;
    int m_port = 0;
};

struct RelayRooms : testing::Test {
    test::LogCapture Log;
    ManualClock Clock;
    test::TestRelay Relay{Clock};

    /// The last thing that the guest hears of it.
    std::string Join(RelayGuest& guest) {
        guest.Client.JoinOrCreateRoom("arena", test::MATCH_ROOM_OPTIONS);
        return Answer(guest);
    }
    std::string Rejoin(RelayGuest& guest) {
        guest.Client.RejoinRoom("arena");
        return Answer(guest);
    }
    std::string Answer(RelayGuest& guest) {
        Relay.Settle();
        // Taking what was heard empties the list, so the next answer cannot be mistaken for this
        // one. Silence gives an empty text.
        return guest.Heard.empty() ? "" : guest.TakeHeard().back();
    }
    RelayUsage Usage() const { return Relay.Service->Usage(test::TEST_APP_IDS.Development); }
};

TEST_F(RelayRooms, KeepApplicationsVersionsAndNamesApartAndAreCountedByApplication) {
    Relay.Enter();
    EXPECT_EQ(Relay.Enter().Actor(), 2);
    EXPECT_EQ(Relay.Enter("another").Actor(), 1);
    Relay.Version = "newer";
    EXPECT_EQ(Relay.Enter().Actor(), 1);
    Relay.Connect();
    Relay.AppId = test::TEST_APP_IDS.Staging;
    EXPECT_EQ(Relay.Enter().Actor(), 1);

    const RelayUsage before = Usage();
    // Two guests in the first room, one in "another", one with the newer version and one in no
    // room make five; the guest of the Staging application is counted elsewhere.
    EXPECT_EQ(before.ConcurrentUsers, 5);
    EXPECT_EQ(before.Rooms, 3);
    Relay.Guests.front().Client.RaiseEvent(RelayEventCode{1}, std::string(1000, 'x'));
    Relay.Settle();
    EXPECT_NEAR(Usage().TrafficBytes - before.TrafficBytes, 2000, 100) << "once in, once out";
    EXPECT_EQ(Relay.Service->Usage(test::TEST_APP_IDS.Production).TrafficBytes, 0);
}

TEST_F(RelayRooms, KeepAnInactivePlaceForThreeSecondsAndNeverReuseItsNumber) {
    RelayGuest& guest = Relay.Connect();
    EXPECT_EQ(Rejoin(guest), "refused 32748") << "no room";
    EXPECT_EQ(Join(guest), "joined");
    EXPECT_EQ(Join(guest), "refused 32750");
    // With these three the room has its four players, so the place that the guest leaves is the
    // only one that could be free.
    for (int others = 0; others < 3; ++others) {
        Relay.Enter();
    }

    guest.Client.LeaveRoom(true);
    // A player whose place is being kept must ask to rejoin; an ordinary join is refused.
    EXPECT_EQ(Join(guest), "refused 32749");
    RelayGuest& fifth = Relay.Connect();
    EXPECT_EQ(Join(fifth), "refused 32000") << "an inactive player fills its place";
    EXPECT_EQ(Rejoin(fifth), "refused 32748") << "the same nick name is not the same player";
    Relay.Run(2.4s);
    EXPECT_EQ(Rejoin(guest), "joined");
    EXPECT_EQ(guest.Actor(), 1);

    guest.Client.LeaveRoom(true);
    Relay.Run(3.1s);
    EXPECT_EQ(Rejoin(guest), "refused 32748");
    EXPECT_EQ(Join(guest), "joined");
    // Its old place has run out, and numbers 1 to 4 have been given away, so it comes back as 5.
    // The fifth guest never got in and used up no number.
    EXPECT_EQ(guest.Actor(), 5);
}

TEST_F(RelayRooms, OutliveTheirLastPlayerByAMinute) {
    RelayGuest& guest = Relay.Enter();
    guest.Client.LeaveRoom(false);
    // The two runs lie on either side of sixty seconds: the room must still be there shortly
    // before and be gone shortly after.
    Relay.Run(59.8s);
    EXPECT_EQ(Usage().Rooms, 1);
    Relay.Run(0.4s);
    EXPECT_EQ(Usage().Rooms, 0);
}

TEST_F(RelayRooms, ChooseAMasterOnlyWhenTheMasterGoesAndTakeRoomPropertiesFromItAlone) {
    RelayGuest& first = Relay.Enter();
    RelayGuest& second = Relay.Enter();
    RelayGuest& third = Relay.Enter();
    EXPECT_TRUE(first.Client.IsMasterClient());

    first.Client.Disconnect();
    Relay.Settle();
    EXPECT_TRUE(third.Client.Room()->Players.front().IsInactive);
    EXPECT_EQ(Rejoin(Relay.Connect(first)), "joined");
    // The second player became master when the first one dropped, and stays so although the first
    // is back.
    EXPECT_EQ(first.Client.Room()->MasterActor, 2);

    second.Client.SetRoomProperties({{RelayKey::GAME_MODE, "Arena"}});
    Relay.Settle();
    // One key would overwrite what the master set and the other would be new; neither may get
    // through.
    first.Client.SetRoomProperties({{RelayKey::GAME_MODE, "Forged"}, {RelayKey::START, true}});
    Relay.Settle();
    EXPECT_EQ(third.Client.Room()->Properties, (RelayProperties{{RelayKey::GAME_MODE, "Arena"}}));

    second.Client.LeaveRoom(true);
    Relay.Settle();
    EXPECT_TRUE(first.Client.IsMasterClient());
}

TEST_F(RelayRooms, WaitTwentySecondsForAPlayerWhoIsNotReady) {
    RelayGuest& prompt = Relay.Enter("all ready");
    RelayGuest& master = Relay.Enter();
    RelayGuest& slow = Relay.Enter();
    // Five seconds pass before the start, so the wait below can only come out right if the twenty
    // seconds are counted from the start and not from entering.
    Relay.Run(5s);
    for (RelayGuest* guest : {&prompt, &master}) {
        guest->Client.SetRoomProperties({{RelayKey::START, true}});
        guest->Client.SetLocalPlayerProperties({{RelayKey::IS_READY, true}});
    }
    Relay.Run(19.8s);
    EXPECT_THAT(master.Heard, IsEmpty());
    Relay.Run(2s);
    EXPECT_THAT(master.Heard, ElementsAre("event 43 from 0"));
    EXPECT_THAT(slow.Heard, ElementsAre("event 43 from 0"));
    // Everybody in this room was ready, so its match is not given up.
    EXPECT_THAT(prompt.Heard, IsEmpty());
    EXPECT_EQ(Join(Relay.Connect()), "event 43 from 0");
}

TEST_F(RelayRooms, StampTheSenderOnEventsAndPassThemToTheirTargets) {
    RelayGuest& first = Relay.Enter();
    RelayGuest& second = Relay.Enter();
    RelayGuest& third = Relay.Enter();
    second.Client.RaiseEvent(RelayEventCode::Kicked, "");
    // Actor 3 is named twice but hears the event once, and 99 is nobody in the room. Without
    // targets, as above, an event goes to everybody except its sender.
    second.Client.RaiseEvent(RelayEventCode{7}, "", {.TargetActors = {3, 3, 99}});
    second.Client.RaiseEvent(RelayEventCode{8}, "", {.TargetActors = {RELAY_SERVER_ACTOR}});
    Relay.Settle();
    // A player may send the code that the relay uses for removing someone, but it arrives with the
    // player's own number and not as coming from 0.
    EXPECT_THAT(first.Heard, ElementsAre("event 45 from 2"));
    EXPECT_THAT(second.Heard, IsEmpty());
    EXPECT_THAT(third.Heard, ElementsAre("event 45 from 2", "event 7 from 2"));
}

TEST_F(RelayRooms, AreNotMadeWithoutEndForOneConnection) {
    RelayGuest& guest = Relay.Connect();
    // One round more than the limit, so the last request is the one that must fail.
    for (int room = 0; room <= RelayService::MAX_ROOMS_MADE_PER_CONNECTION; ++room) {
        guest.Client.LeaveRoom(true);
        guest.Client.JoinOrCreateRoom(std::to_string(room), test::MATCH_ROOM_OPTIONS);
        Relay.Settle();
    }
    EXPECT_EQ(guest.Heard.back(), "not created");
    EXPECT_TRUE(Relay.Enter().Client.IsInRoom());
}

TEST_F(RelayRooms, AreHeldByOneAddressOnlySoManyAtOnceUntilTheTimeThatTheirMakersGaveRunsOut) {
    constexpr RelayRoomOptions HALF_MINUTE{1, 0, 30'000};
    const auto makeRooms = [&](RelayGuest& maker) {
        for (int room = 0; room < RelayService::MAX_ROOMS_MADE_PER_CONNECTION; ++room) {
            maker.Client.LeaveRoom(false);
            // The maker's place in memory is part of the name, so two makers never ask for the
            // same room and each request has to make a new one.
            maker.Client.JoinOrCreateRoom(fmt::format("{}_{}", static_cast<void*>(&maker), room), HALF_MINUTE);
            Relay.Settle();
        }
        maker.Client.LeaveRoom(false);
        return std::ranges::count(maker.TakeHeard(), "created");
    };
    EXPECT_EQ(makeRooms(Relay.Connect()), 32);
    EXPECT_EQ(makeRooms(Relay.Connect()), 32);
    RelayGuest& third = Relay.Connect();
    // The third connection has made nothing yet, so it is the limit of the shared address that
    // stops it. Its refused requests do not use up its own allowance, as the 32 rooms at the end
    // show.
    EXPECT_EQ(makeRooms(third), 0);
    EXPECT_EQ(Usage().Rooms, Relay.Admission.MaxRoomsPerAddress);

    Relay.Run(30s);
    EXPECT_EQ(Usage().Rooms, 0);
    EXPECT_EQ(makeRooms(third), 32);
}

TEST_F(RelayRooms, TurnAwayTheConnectionsOfAnAddressBeyondItsShare) {
    for (int held = 0; held < Relay.Admission.MaxConnectionsPerAddress; ++held) {
        EXPECT_THAT(Relay.Connect().Heard, ElementsAre("connected"));
    }
    RelayGuest& turnedAway = Relay.Connect();
    Relay.Run(RelayClient::CONNECT_TIMEOUT);
    // A connection beyond the share gets no refusal; the client learns of it only when its own
    // time for connecting runs out.
    EXPECT_THAT(turnedAway.TakeHeard(), ElementsAre("unreachable", "disconnected"));
    Relay.Guests.front().Client.Disconnect();
    Relay.Settle();
    EXPECT_THAT(Relay.Connect(turnedAway).Heard, ElementsAre("connected"));
}

TEST_F(RelayRooms, LetAnotherAddressInWhileOneAsksForConnectionsThatItNeverCompletes) {
    constexpr const char* FLOODER = "127.0.0.2";
    const PlainSocket listener(FLOODER);
    // This dials a socket that never answers, only to obtain a genuine connection request that can
    // be sent again from other ports.
    const auto dialler = DialForPackets(FLOODER, listener.Port());
    const Bytes request = listener.Receive();
    ASSERT_FALSE(request.empty());

    // Each from a port of its own, so that each asks for a place of its own; none ever answers the relay.
    std::vector<PlainSocket> flood;
    // Two waves of twice the limit ask four times for each place: with a limit of 8, 32 sockets
    // ask and 8 are answered. The second wave comes after the relay has run, when the first still
    // holds its places.
    for (int wave = 0; wave < 2; ++wave) {
        for (int asked = 0; asked < 2 * Relay.Admission.MaxConnectionsPerAddress; ++asked) {
            flood.emplace_back(FLOODER).Send(test::LOOPBACK, Relay.Port(), request);
        }
        Relay.Settle();
    }
    EXPECT_EQ(std::ranges::count_if(flood, &PlainSocket::HasHeard), Relay.Admission.MaxConnectionsPerAddress)
        << "the places that the flooding address was given";

    RelayGuest& guest = Relay.Connect();
    EXPECT_THAT(guest.Heard, ElementsAre("connected"));
    EXPECT_EQ(Join(guest), "joined");
    // All the requests turned away share a single line in the log.
    EXPECT_EQ(Log.Count(fmt::format("turned away a connection from {}", FLOODER)), 1);
}

} // namespace
} // namespace tussel
