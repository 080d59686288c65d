/*
 * Counts frames and unscaled time, and at least half a second apart adds a frame rate and, while a
 * runner exists, a ping to running sums that GetAverageSample divides on demand.
 */
#include "match/runner/match_stats.h"

#include "match/runner/sim_runner.h"

namespace tussel {

float MatchStats::GetAverageSample(SampleType type) const {
    const AverageSample& samples = m_averageSamples[static_cast<int>(type)];
    return samples.SampleCount == 0 ? -1 : samples.Sum / static_cast<float>(samples.SampleCount);
}

void MatchStats::OnUpdate() {
    constexpr float REFRESH_INTERVAL = 0.5f;
    ++m_frameCounter;
    m_timer += Time::UnscaledDelta();
    if (m_timer < REFRESH_INTERVAL) {
        return;
    }
    // Reading each counter also resets it for the next window. The timer is at least 0.5 here, so
    // the division is sound: 30 frames in 0.5 seconds record 60.
    Record(SampleType::FPS, static_cast<float>(std::exchange(m_frameCounter, 0)) / std::exchange(m_timer, 0));
    if (const SimRunner* runner = SimRunner::Default()) {
        Record(SampleType::Ping, static_cast<float>(runner->Session().Stats().Ping));
    }
}

void MatchStats::Record(SampleType type, float sample) {
    AverageSample& samples = m_averageSamples[static_cast<int>(type)];
    samples.Sum += sample;
    ++samples.SampleCount;
}

} // namespace tussel
