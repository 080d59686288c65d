#include "lockstep/session/lockstep_session.h"
#include "mode_argument.h"
#include "sim/headless/headless_match.h"
#include "sim/headless/random_player.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/host/sim_game.h"
#include "support/allocation_counter.h"
#include "support/log_capture.h"

#include <benchmark/benchmark.h>

namespace tussel::test {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Microseconds = std::chrono::duration<double, std::micro>;

/// The second minute of a match of four random players, by when coins and gems lie about and supers are charged.
/// Its inputs are recorded, so that running it again costs the ticks and nothing else.
class BusyMinute {
public:
    static constexpr int LENGTH = 1800;

    /// Without `isPlayed` the four only stand there.
    BusyMinute(const CompetitiveMode& mode, bool isPlayed)
        : m_session(m_game, {.Config = {.PlayerCount = MAX_PLAYERS},
                             .RuntimeConfig = RuntimeConfig::ToByteArray(mode.Config(1))}) {
        Join(mode, isPlayed);
        Step(LENGTH);
        m_start = NewFrame();
        m_start->CopyFrom(*m_session.VerifiedFrame());
        const Subscription recording = m_game.Callbacks.OnInputConfirmed.Add(
            [this](const LockstepTickInputSet& inputs) { m_inputs.push_back(inputs); });
        Step(LENGTH);
    }

    std::unique_ptr<LockstepFrame> NewFrame() {
        return m_game.CreateFrame(m_session.Config(), m_session.RuntimeConfig());
    }

    /// Tick 0 starts the minute over.
    void Simulate(LockstepFrame& frame, int tick) {
        if (tick == 0) {
            frame.CopyFrom(*m_start);
        }
        frame.Number = m_inputs[tick].Tick;
        frame.Inputs = m_inputs[tick].Inputs;
        m_game.Simulate(frame);
        frame.Reset();
    }

    /// A frame whose working space has already grown to what the minute needs.
    std::unique_ptr<LockstepFrame> WarmFrame() {
        auto frame = NewFrame();
        for (int tick = 0; tick < LENGTH; ++tick) {
            Simulate(*frame, tick);
        }
        return frame;
    }

private:
    void Join(const CompetitiveMode& mode, bool isPlayed) {
        Random random(1);
        for (int player = 0; player < MAX_PLAYERS; ++player) {
            m_session.SendPlayerData(player, RuntimePlayer::ToByteArray(mode.DrawPlayer(player, random)));
            m_players.emplace_back(player, random.NextBits());
        }
        if (isPlayed) {
            m_game.InputSource = [this](int, int player) {
                return m_players[player].NextInput(*static_cast<Frame*>(m_session.PredictedFrame()));
            };
        }
    }

    void Step(int ticks) {
        for (; ticks > 0; --ticks) {
            m_session.Step();
        }
    }

    LogCapture m_quiet;
    SimContent m_content;
    SimGame m_game;
    LockstepSession m_session;
    std::vector<RandomPlayer> m_players;
    std::unique_ptr<LockstepFrame> m_start;
    std::vector<LockstepTickInputSet> m_inputs;
};

/// The aim is a mean of 20 microseconds, and no allocation.
void MatchTick(benchmark::State& state, bool isPlayed) {
    BusyMinute minute(ModeOf(state), isPlayed);
    const auto frame = minute.WarmFrame();
    std::vector<Microseconds> times(state.max_iterations);
    const AllocationCounter allocations;
    for (int ticks = 0; auto _ : state) {
        const auto start = Stopwatch::now();
        minute.Simulate(*frame, ticks % BusyMinute::LENGTH);
        times[ticks++] = Stopwatch::now() - start;
    }
    const auto allocated = static_cast<double>(allocations.Count());
    state.counters["allocations"] = allocated;
    std::ranges::sort(times);
    state.counters["p99_us"] = times[times.size() * 99 / 100].count();
}
BENCHMARK_CAPTURE(MatchTick, Busy, true)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MatchTick, YardstickNobodyMoves, false)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

/// What a client does when a tick is confirmed: simulates it, and predicts eight ticks from there again. The aim is
/// under 2 percent of a frame at 60 Hz.
void MatchRollbackOfEightTicks(benchmark::State& state) {
    constexpr int DEPTH = 8;
    constexpr Microseconds DRAWN_FRAME = Seconds(1.0 / 60);
    BusyMinute minute(ModeOf(state), true);
    const auto verified = minute.WarmFrame();
    const auto predicted = minute.WarmFrame();
    const auto start = Stopwatch::now();
    for (int rollbacks = 0; auto _ : state) {
        const int tick = rollbacks++ % (BusyMinute::LENGTH - DEPTH);
        minute.Simulate(*verified, tick);
        predicted->CopyFrom(*verified);
        for (int ahead = 1; ahead <= DEPTH; ++ahead) {
            minute.Simulate(*predicted, tick + ahead);
        }
    }
    state.counters["percent_of_frame"] = {100 * ((Stopwatch::now() - start) / DRAWN_FRAME),
                                          benchmark::Counter::kAvgIterations};
}
BENCHMARK(MatchRollbackOfEightTicks)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tussel::test
