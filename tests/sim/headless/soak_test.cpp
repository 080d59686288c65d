/*
 * Runs whole matches between simulated peers over a delayed and lossy network and demands that
 * their states agree. Each test shortens the matches through the shared assets, which must happen
 * before RunSoak, and then reads the report. Lower bounds on rollbacks and activity keep a run
 * from passing because little happened in it.
 */
#include "sim/headless/soak.h"
#include "sim/state/config/game_data.h"
#include "sim/state/content/sim_content.h"
#include "sim/state/events/events.h"
#include "sim/state/modes/game_mode_spec.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

struct Soak : testing::Test {
    LogCapture Log;
    SimContent Content;

    /// Supers come sooner too, so that short matches still see them.
    void Shorten(int seconds) {
        // Every mode is changed, so the length holds whichever modes the soak picks.
        for (GameModeSpec* mode : Content.Assets().All<GameModeSpec>()) {
            mode->MatchDurationSecs = seconds;
        }
        Content.Assets().All<GameConstants>().at(0)->SuperBaseActivationLimit = 2;
    }
};

TEST_F(Soak, PeersStayInStepOverABadNetworkWhileTheyFight) {
    Shorten(60);
    const SoakReport report = RunSoak({.Matches = 3, .Seed = 1, .LatencyMs = 140, .LossPercent = 7});
    EXPECT_THAT(Log.Errors(), testing::IsEmpty());
    EXPECT_EQ(report.Matches, 3);
    EXPECT_EQ(report.Desyncs, 0);
    // More rollbacks than ticks shows that the peers really had to predict and correct.
    EXPECT_GT(report.Rollbacks, report.Ticks);
    EXPECT_GT(report.Activity.Hits, 0);
    EXPECT_GT(report.Activity.Supers, 0);
    EXPECT_GT(report.Activity.Grabs, 0);
    // Added together, since gems and goals belong to different modes.
    EXPECT_GT(report.Activity.GemsScored + report.Activity.Goals, 0);
}

TEST_F(Soak, PeersStayInStepWhileShadowsFightThoughOneHasTheBotSwitchesSetAndOneClaimsToBeABot) {
    Shorten(30);
    const SoakReport report =
        RunSoak({.Matches = 3, .Seed = 9, .LatencyMs = 100, .LossPercent = 5, .HasOddPeers = true});
    EXPECT_THAT(Log.Errors(), testing::IsEmpty());
    EXPECT_EQ(report.Matches, 3);
    EXPECT_EQ(report.Desyncs, 0);
    EXPECT_GT(report.Rollbacks, report.Ticks);
    // Shows that shadows were in play, without which the agreement would prove nothing about them.
    EXPECT_GT(report.Activity.ShadowTicks, 30);
}

TEST_F(Soak, PeersStayInStepThoughOneDropsOutAndRejoinsFromASnapshotInEachMatch) {
    Shorten(70);
    const SoakReport report =
        RunSoak({.Matches = 3, .Seed = 4, .LatencyMs = 200, .LossPercent = 15, .HasRejoins = true});
    EXPECT_THAT(Log.Errors(), testing::IsEmpty());
    EXPECT_EQ(report.Matches, 3);
    // One rejoin for each of the three matches.
    EXPECT_EQ(report.Rejoins, 3);
    EXPECT_EQ(report.Desyncs, 0);
}

TEST_F(Soak, EveryTickComesOutTheSameWhenSimulatedAgainInAFreshFrame) {
    Shorten(20);
    // With no latency or loss set, a desync here points to a tick that depends on something
    // outside its frame.
    const SoakReport report = RunSoak({.Matches = 3, .Seed = 2, .ResimulateEveryTick = true});
    EXPECT_THAT(Log.Errors(), testing::IsEmpty());
    EXPECT_EQ(report.Matches, 3);
    EXPECT_EQ(report.Desyncs, 0);
}

// Guards the other tests: a soak that could not notice a drift would pass them all.
TEST_F(Soak, ReportsPeersThatDriftApart) {
    Shorten(20);
    // Peers reach a tick one after another, so each sees another value.
    Fixed& delay = Content.Assets().All<GameConstants>().at(0)->HealthRegenStartingDelay;
    // Adds the smallest step a Fixed can hold at each damage event, so even the slightest
    // difference has to be caught.
    const Subscription tamper = EventCharacterDamaged::OnRaised.Add([&](const auto&) { delay += Fixed::EPSILON; });
    const SoakReport report = RunSoak({.Matches = 1, .Seed = 1});
    EXPECT_GT(report.Desyncs, 0);
    EXPECT_FALSE(report.IsClean());
}

} // namespace
} // namespace tussel::test
