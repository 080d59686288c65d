/*
 * Runs several toy games against one simulated network and checks that their sessions agree in
 * spite of delay, loss, a dropped peer and a late one. Time passes when the room runs; inputs
 * travel to an authority, peers predict what has not arrived, and confirmed ticks correct them.
 * The toy game records polls, events, checksums and confirmed inputs, which the tests compare
 * between peers or with a replay. References to peers are held across later joins, so the room
 * must keep its peers in place.
 */
#include "support/log_capture.h"
#include "support/toy_game.h"

#include <gmock/gmock.h>

#include <set>

namespace tussel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr NetworkConditions BAD_LINE{70ms, 40ms, 0.1F};

int CountFlagged(const ToyGame& game, int player, LockstepInputFlags flag) {
    // Looks at confirmed ticks alone, so predicted inputs do not count.
    const auto flagged = [&](const LockstepTickInputSet& set) { return set.Inputs[player].Has(flag); };
    return static_cast<int>(std::ranges::count_if(game.Confirmed, flagged));
}

TEST(MultiplayerSession, FourPeersAgreeThroughLatencyLossAndARejoin) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        const LogCapture log;
        ToyRoom room(BAD_LINE, seed);
        for (const char* id : {"a", "b", "c", "d"}) {
            room.Join(id);
        }
        room.Run(10s);
        ToyRoom::Peer& dropped = room.Peers[2];
        dropped.Line.Disconnect();
        room.Run(5s);
        EXPECT_TRUE(dropped.Game.Session->IsStalling());
        // Without confirmations the session predicts up to the rollback window and then stands
        // still.
        EXPECT_EQ(dropped.Game.Session->Stats().PredictedFrames, LockstepSessionConfig().RollbackWindow);

        // The returning player becomes a new peer at index 4, while the dropped one stays at index
        // 2 for comparison.
        const ToyGame& returned = room.Join("c", 1, &dropped.Game).Game;
        room.Run(10s);
        EXPECT_EQ(returned.Started, "snapshot");
        EXPECT_EQ(returned.Session->LocalPlayers(), dropped.Game.Session->LocalPlayers());
        const ToyGame& first = room.Peers[0].Game;
        for (const int index : {0, 1, 3, 4}) {
            const ToyGame& game = room.Peers[index].Game;
            // Five seconds after the drop the peer returns near tick 450, so tick 690 compares
            // states well after the snapshot.
            EXPECT_EQ(game.Checksums.at(690), first.Checksums.at(690));
            EXPECT_GT(game.Session->Stats().Rollbacks, 100);
            EXPECT_NEAR(game.Session->Stats().Ping, 200, 40);
        }
        // An absence of 5 seconds is 150 ticks, and noticing it and rejoining add a few.
        EXPECT_NEAR(CountFlagged(first, returned.Session->LocalPlayers()[0], LockstepInputFlags::PlayerNotPresent), 160,
                    15);
        EXPECT_EQ(room.Network.DesyncCount() + room.Network.RejectedMessageCount(), 0);
        EXPECT_THAT(log.All(), IsEmpty());
    }
}

TEST(MultiplayerSession, PollsOnceATickAndNearlyEveryInputArrivesInTime) {
    ToyRoom room(BAD_LINE);
    const ToyGame& game = room.Join("a", 3).Game;
    room.Join("b");
    room.Run(30s);
    // A set drops duplicates, so equal sizes mean that no poll was repeated, although the next
    // line shows ticks being simulated more than twice on average.
    EXPECT_EQ(std::set(game.Polls.begin(), game.Polls.end()).size(), game.Polls.size());
    EXPECT_GT(game.SimulationCount, 2 * game.VerifiedTick());
    // The first few ticks are confirmed before an input can have made the trip.
    EXPECT_LT(CountFlagged(game, game.Session->LocalPlayers()[0], LockstepInputFlags::ReplacedByServer), 15);
}

TEST(MultiplayerSession, EventsDeliveredLessThoseCancelledAreTheVerifiedOnes) {
    ToyRoom room(BAD_LINE);
    const ToyGame& game = room.Join("a", 2).Game;
    const ToyGame& other = room.Join("b", 2).Game;
    room.Run(2s);
    const int player = other.Session->LocalPlayers()[1];
    other.Session->SendPlayerData(player, {9});
    other.Session->SendPlayerData(player, {10});
    room.Run(8s);
    EXPECT_THAT(game.Joined, ElementsAre(Pair(player, Bytes{9, 2, 0, 0, 0})));

    // Replays the confirmed inputs without any prediction, so its shots are the ones that should
    // stand.
    ToyGame truth({.Mode = LockstepMode::Replay,
                   .Config = game.Session->Config(),
                   .ReplayProvider = std::make_shared<ReplayInputProvider>(game.Confirmed)});
    while (truth.Session->Step()) {
    }
    std::set standing(game.Shots.begin(), game.Shots.end());
    EXPECT_EQ(standing.size(), game.Shots.size());
    EXPECT_GT(game.Cancelled.size(), 20U);
    for (const ToyGame::EventKey& key : game.Cancelled) {
        // A cancellation must match a shot that was delivered and has not been cancelled before.
        EXPECT_EQ(standing.erase(key), 1U);
    }
    // Shots after the verified tick are still predictions and may yet be cancelled.
    std::erase_if(standing, [&](ToyGame::EventKey key) { return key.first > game.VerifiedTick(); });
    EXPECT_EQ(standing, std::set(truth.Shots.begin(), truth.Shots.end()));
}

TEST(MultiplayerSession, RecoversTicksOfWhichEveryCopyWasLost) {
    ToyRoom room({30ms});
    const ToyGame& game = room.Join("a").Game;
    room.Run(2s);
    // Loss is a fraction, so 1 drops all messages. Some 90 ticks pass unseen, and newer messages
    // alone would not close the gap.
    room.Network.Conditions.Loss = 1;
    room.Run(3s);
    EXPECT_TRUE(game.Session->IsStalling());
    room.Network.Conditions.Loss = 0;
    room.Run(3s);
    EXPECT_FALSE(game.Session->IsStalling());
    EXPECT_GE(game.VerifiedTick(), room.Network.Authority().NewestTick() - 2);
}

TEST(MultiplayerSession, ALateJoinerCatchesUpInBoundedSteps) {
    ToyRoom room({30ms});
    const ToyGame& early = room.Join("a").Game;
    room.Run(60s);
    const ToyGame& late = room.Join("b").Game;
    for (int frame = 0; frame < 30; ++frame) {
        const int before = late.VerifiedTick();
        room.Run(ToyRoom::FRAME);
        // The newcomer is about 1,800 ticks behind, and the bound keeps one frame from simulating
        // them in a single go.
        EXPECT_LE(late.VerifiedTick() - before, LockstepSession::MAX_CATCH_UP_TICKS);
    }
    // Comparing the whole records shows that the newcomer went through the match from its first
    // checksum and has caught up.
    EXPECT_EQ(late.Checksums, early.Checksums);
}

TEST(MultiplayerSession, EveryPeerHearsOfADesyncOnce) {
    ToyRoom room({30ms});
    const ToyGame& honest = room.Join("a").Game;
    room.Join("b");
    room.Join("c").Game.ExtraRule = [](ToyFrame& frame) { frame.State.Digest += frame.Number == 45 ? 1 : 0; };
    room.Run(2.5s);
    // The digest goes wrong in tick 45 and is noticed at the next checksum, tick 60. The honest
    // peer is told as well.
    EXPECT_THAT(honest.Desyncs, ElementsAre(60));
}

} // namespace
} // namespace tussel::test
