/*
 * Drives the authority of a lockstep match through its public calls, with the fixture acting as
 * its host. Messages from clients are encoded before they go in, and those that come back are
 * decoded and kept per actor, so the wire format is exercised along the way. Time passes only
 * through Update, which lets tests state exactly how many ticks are due at 30 a second. A peer is
 * added first, then joins, and its inputs count once the match has started. The last tests turn to
 * damaged, cut and forged bytes.
 */
#include "base/random.h"
#include "lockstep/network/input_authority.h"
#include "lockstep/serialization/sim_bit_stream.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using namespace std::chrono_literals;
using namespace LockstepWire;
using testing::ElementsAre;

class Authority : public testing::Test, public IAuthorityHost {
protected:
    void Send(int actor, ByteView message, Delivery) override { Sent[actor].push_back(DecodeToSession(message)); }
    void OnJoinRefused(int actor) override { RefusedActors.push_back(actor); }
    void OnMessageRejected(int, std::string_view) override { ++Rejected; }

    void Tell(int actor, const ToAuthority& message) { Subject.Receive(actor, Encode(message)); }
    // The actor's number doubles as the runtime settings, so a test can tell whose settings the
    // match took.
    void Enter(int actor, const std::string& clientId, int slots, int initialFrame = 0) {
        Subject.AddPeer(actor);
        Tell(actor, Join{clientId, slots, initialFrame, {.PlayerCount = 4}, {static_cast<std::uint8_t>(actor)}});
    }

    // Searches from the newest message backwards and returns a copy, which later sends cannot
    // disturb. Throws when there is none, so a missing message fails the test.
    template <class Message> Message Last(int actor) {
        for (auto message = Sent[actor].rbegin(); message != Sent[actor].rend(); ++message) {
            if (const auto* found = std::get_if<Message>(&*message)) {
                return *found;
            }
        }
        throw std::runtime_error("no such message was sent");
    }
    LockstepTickInput NewestInput(int player) { return Last<Ticks>(1).Sets.back().Inputs.at(player); }

    // Built before the members below and destroyed after them, so it must not call its host from
    // its constructor or destructor.
    InputAuthority Subject{*this};
    std::map<int, std::vector<ToSession>> Sent;
    std::vector<int> RefusedActors;
    int Rejected = 0;
};

TEST_F(Authority, WaitsTwoSecondsForAPeerThatHasNotJoined) {
    Subject.AddPeer(2);
    // These five seconds do not count, for nobody has joined yet. The wait runs from the first
    // join: 1.9 s is too short, 2.1 s is enough.
    Subject.Update(5s);
    Enter(1, "a", 1);
    Subject.Update(1.9s);
    EXPECT_FALSE(Subject.HasStarted());
    Subject.Update(0.2s);
    EXPECT_TRUE(Subject.HasStarted());
}

TEST_F(Authority, SlotsBelongToTheClientIdAndTheFirstSettingsHold) {
    Enter(1, "a", 1);
    Enter(2, "b", 3);
    // Both peers have joined, so the match starts without any time passing.
    Subject.Update(0s);
    EXPECT_THAT(Last<Start>(2).LocalPlayers, ElementsAre(1, 2, 3));
    EXPECT_EQ(Last<Start>(2).RuntimeConfig, Bytes{1});

    Subject.RemovePeer(2);
    Subject.Update(1s);
    // Client "a" holds player 0 and "b" players 1 to 3, which leaves no slot for a stranger, even
    // while "b" is away. Actor 4 is refused for claiming frame 1000 after about 30 ticks, whereas
    // actor 5 has frame 10 and is served from tick 11. Asking for one slot gives it the first of
    // the three.
    Enter(3, "stranger", 1);
    Enter(4, "b", 1, 1000);
    Enter(5, "b", 1, 10);
    EXPECT_THAT(RefusedActors, ElementsAre(3, 4));
    EXPECT_THAT(Last<Start>(5).LocalPlayers, ElementsAre(1));
    EXPECT_EQ(Last<Ticks>(5).Sets.front().Tick, 11);
    EXPECT_EQ(Last<Ticks>(5).Sets.back().Tick, Subject.NewestTick());
}

TEST_F(Authority, RepeatsALateInputAndEmptiesAnAbsentOne) {
    Enter(1, "a", 1);
    Enter(2, "b", 1);
    Subject.Update(0s);
    // A run names the player, its first tick and then one input for each tick.
    Tell(1, Inputs{{{0, 1, {{10}}}}});
    Tell(2, Inputs{{{1, 1, {{20}}}}});
    Subject.Update(40ms);
    EXPECT_EQ(NewestInput(1).Data, Bytes{20});

    Subject.RemovePeer(2);
    Subject.Update(40ms);
    EXPECT_EQ(Subject.NewestTick(), 1) << "a player who is only a little late is waited for";
    // In all 1.08 s have passed, and 1.08 * 30 = 32.4, so tick 32 is the newest. Player 0 is still
    // connected and has the last input repeated; player 1 has left and gets an empty one.
    Subject.Update(1s);
    EXPECT_EQ(Subject.NewestTick(), 32) << "a silent one is not";
    EXPECT_EQ(NewestInput(0).Data, Bytes{10});
    EXPECT_TRUE(NewestInput(0).Has(LockstepInputFlags::ReplacedByServer));
    EXPECT_EQ(NewestInput(1).Data, Bytes{});
    EXPECT_TRUE(NewestInput(1).Has(LockstepInputFlags::PlayerNotPresent));
}

TEST_F(Authority, MessagesOutOfTurnChangeNothing) {
    Enter(1, "a", 1);
    Enter(2, "b", 1);
    Subject.Update(0s);
    // Actor 2 holds player 1 only. The list tries another's player, one that does not exist, a
    // tick far ahead, another's player data, a checksum for a tick not yet reached, a client id in
    // use and a second join.
    const ToAuthority messages[] = {
        Inputs{{{0, 1, {{66}}}}},
        Inputs{{{9, 1, {{66}}}}},
        Inputs{{{1, 1'000'000, {{66}}}}},
        PlayerData{0, {66}},
        Checksum{500, 1},
        Join{"a", 1},
        Join{"b", 1},
    };
    for (const ToAuthority& message : messages) {
        Tell(2, message);
    }
    // This actor was never added, which accounts for the one extra rejection.
    Tell(77, Ping{});
    EXPECT_EQ(Rejected, std::ssize(messages) + 1);
    Subject.Update(140ms);
    EXPECT_EQ(NewestInput(0).ActorId, 1);
    EXPECT_TRUE(NewestInput(0).Data.empty() && NewestInput(0).Rpc.empty());

    Subject.Update(10s);
    // The extreme numbers must neither overflow nor reach beyond the ticks that exist.
    Tell(2, Resend{INT32_MIN, INT32_MAX});
    const std::size_t sentOnce = Sent[2].size();
    Tell(2, Resend{1, 200});
    EXPECT_EQ(Sent[2].size(), sentOnce) << "no tick is served twice";
}

TEST_F(Authority, SurvivesShortLongAndCorruptMessages) {
    Enter(1, "a", 2);
    Tell(1, PlayerData{1, {1, 2, 3}});
    Subject.Update(0s);
    Subject.Update(140ms);
    const std::pair<Bytes, bool> samples[] = {
        {Encode(Join{"a", 1, 0, {}, {1, 2}}), true},
        {Encode(Inputs{{{0, 5, {{1, 2}, {3}}}}}), true},
        {Encode(Resend{1, 2}), true},
        {Encode(Checksum{1, 2}), true},
        {Encode(Last<Start>(1)), false},
        {Encode(Last<Ticks>(1)), false},
    };
    Random random(1);
    for (const auto& [bytes, toAuthority] : samples) {
        Bytes longer = bytes;
        longer.push_back(0);
        // Tries each length from empty to one byte too many. Only the exact length is left out, as
        // the decoder must notice both missing and surplus bytes.
        for (std::size_t size = 0; size <= longer.size(); ++size) {
            const Bytes message(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(size));
            if (size != bytes.size()) {
                EXPECT_THROW(toAuthority ? (void)DecodeToAuthority(message) : (void)DecodeToSession(message),
                             BitStreamError);
            }
        }
        for (int round = 0; round < 500; ++round) {
            Bytes corrupt = bytes;
            random.Pick(corrupt) = static_cast<std::uint8_t>(random.NextBits());
            // Receive stands outside the try block, so an exception that escapes it fails the
            // test. The samples meant for clients are sent in as well.
            Subject.Receive(1, corrupt);
            try {
                DecodeToSession(corrupt);
            } catch (const BitStreamError&) {
                // The one way in which decoding may fail.
            }
        }
    }
    Subject.Update(1s);
    EXPECT_GE(Subject.NewestTick(), 30);
}

TEST_F(Authority, KeepsEveryTickOfAMatchFarLongerThanTheGamesForThoseWhoRejoin) {
    // Four bytes, new in every tick, as the game's inputs never are in play.
    constexpr Seconds LENGTH = 600s;
    constexpr Seconds TICK{1.0 / 30};
    Enter(1, "a", 4);
    for (Seconds played{}; played < LENGTH; played += TICK) {
        Inputs inputs;
        // Sends just the tick that is due next, so the authority always has a fresh input to use.
        const int next = Subject.NewestTick() + 1;
        for (int player = 0; player < 4; ++player) {
            inputs.Runs.push_back({player, next, {Bytes(4, static_cast<std::uint8_t>(next + player))}});
        }
        Tell(1, inputs);
        Subject.Update(TICK);
    }
    // 600 s at 30 ticks a second make 18000; the tolerance allows for rounding in the summed
    // steps.
    EXPECT_NEAR(Subject.NewestTick(), LENGTH / TICK, 3);

    Subject.RemovePeer(1);
    Subject.Update(1s);
    Enter(2, "a", 4);
    EXPECT_THAT(RefusedActors, testing::IsEmpty());
    ASSERT_TRUE(std::holds_alternative<Start>(Sent[2].front()));
    EXPECT_EQ(std::get<Ticks>(Sent[2].at(1)).Sets.front().Tick, 1) << "caught up from the start";
    EXPECT_EQ(Last<Ticks>(2).Sets.back().Tick, Subject.NewestTick());
}

/// Two encodings that differ in one number only, joined bit by bit: a number that no encoder writes, as a forger might.
Bytes Blend(Bytes bytes, const Bytes& other, bool either) {
    // Runs over the first encoding only, which must not be the longer one, since at() throws past
    // the end of the other.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = either ? bytes[i] | other.at(i) : bytes[i] & other.at(i);
    }
    return bytes;
}

TEST(LockstepWire, RefusesNumbersThatNoEncoderWrites) {
    const auto join = [](int playerCount) { return Encode(Join{"a", 1, 0, {.PlayerCount = playerCount}, {}}); };
    const auto ticks = [](int count) {
        Ticks message;
        for (int tick = 1; tick <= count; ++tick) {
            message.Sets.push_back(LockstepTickInputSet::Blank(tick, 0));
        }
        return Encode(message);
    };
    const auto start = [](int player) { return Encode(Start{.Config = {.PlayerCount = 3}, .LocalPlayers = {player}}); };
    // The bits of 4 and 1 have none in common, nor have those of 1 and 2, so joining them with
    // "and" leaves 0. Joining 1 and 2 with "or" gives 3, one past the last player of a match of
    // three.
    EXPECT_THROW(DecodeToAuthority(Blend(join(4), join(1), false)), BitStreamError) << "a match of no players";
    EXPECT_THROW(DecodeToSession(Blend(ticks(1), ticks(2), false)), BitStreamError) << "a message of no ticks";
    EXPECT_THROW(DecodeToSession(Blend(start(1), start(2), true)), BitStreamError) << "a local player beyond the match";
}

} // namespace
} // namespace tussel
