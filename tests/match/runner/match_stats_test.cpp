/*
 * Loads one map scene twice, first with a match type that starts nothing and then as a local
 * match, and compares the averages that MatchStats reports. The value -1 stands for "no sample".
 */
#include "app/state/application_state.h"
#include "match/runner/match_stats.h"
#include "match/runner/sim_util.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(MatchStats, AveragesTheFrameRateAndTakesThePingOnlyWhileAMatchRuns) {
    for (const bool runs : {false, true}) {
        SCOPED_TRACE(runs ? "a local match" : "no match");
        test::Stage stage;
        ApplicationState::Instance().CurrentMatchType =
            runs ? ApplicationState::MatchType::PredefinedLocal : ApplicationState::MatchType::Online;
        World::Current().LoadScene("ArenaGameMode");
        stage.Step();
        const MatchStats& stats = *World::Current().Find<MatchStats>();
        EXPECT_EQ(stats.GetAverageSample(MatchStats::SampleType::FPS), -1) << "nothing measured yet";

        stage.Run(2);
        // The host advances in fixed steps, so the expected rate is the reciprocal of one step: a
        // step of 0.02 s would give 50 frames per second.
        EXPECT_NEAR(stats.GetAverageSample(MatchStats::SampleType::FPS), 1 / OffscreenHost::STEP.count(), 0.5);
        EXPECT_EQ(SimUtil::FrameAvailable(), runs);
        if (runs) {
            EXPECT_GE(stats.GetAverageSample(MatchStats::SampleType::Ping), 0);
        } else {
            EXPECT_EQ(stats.GetAverageSample(MatchStats::SampleType::Ping), -1);
        }
    }
}

} // namespace
} // namespace tussel
