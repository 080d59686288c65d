#include "lockstep/session/lockstep_session.h"
#include "mode_argument.h"
#include "sim/headless/bot_match.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/host/sim_game.h"
#include "support/log_capture.h"

#include <benchmark/benchmark.h>

namespace tussel::test {
namespace {

/// The second minute of a match of four bots. What the bots pressed in each tick is kept, so that the same ticks can
/// be run again by a game without brains, which takes that input as it stands in the frame.
class BotMinute {
public:
    static constexpr int LENGTH = 1800;

    explicit BotMinute(const CompetitiveMode& mode)
        : m_brains(m_ai.CreateBehaviorTree(mode.BattleType, BotDifficulty::Hard)), m_config{.PlayerCount = MAX_PLAYERS},
          m_runtimeConfig(RuntimeConfig::ToByteArray(mode.Config(1))),
          m_session(m_game, {.Config = m_config, .RuntimeConfig = m_runtimeConfig}) {
        m_game.BotTreeRunner = m_brains;
        Random random(1);
        SendBotPlayers(m_session, mode, random);
        Step(LENGTH);
        m_start = m_game.CreateFrame(m_config, m_runtimeConfig);
        m_start->CopyFrom(*m_session.VerifiedFrame());
        const Subscription recording = m_game.Callbacks.OnSimulateFinished.Add([this](const Frame& frame) {
            m_inputs.push_back({frame.Number, frame.Inputs});
            auto& pressed = m_pressed.emplace_back();
            for (int id = 0; id < std::ssize(pressed); ++id) {
                pressed[id] = frame.Global().PendingInputs[id];
            }
        });
        Step(LENGTH);
    }

    std::unique_ptr<LockstepFrame> BotFrame() { return m_game.CreateFrame(m_config, m_runtimeConfig); }
    std::unique_ptr<LockstepFrame> RecordedFrame() { return m_recorded.CreateFrame(m_config, m_runtimeConfig); }

    /// Tick 0 starts the minute over; the trees go on from where they were.
    void SimulateWithBots(LockstepFrame& frame, int tick) {
        Prepare(frame, tick);
        m_game.Simulate(frame);
        frame.Reset();
    }

    void SimulateRecorded(LockstepFrame& frame, int tick) {
        Prepare(frame, tick);
        auto& match = static_cast<Frame&>(frame);
        for (int id = 0; id < std::ssize(m_pressed[tick]); ++id) {
            match.SetPendingInput(id, m_pressed[tick][id]);
        }
        m_recorded.Simulate(frame);
        frame.Reset();
    }

private:
    void Prepare(LockstepFrame& frame, int tick) const {
        if (tick == 0) {
            frame.CopyFrom(*m_start);
        }
        frame.Number = m_inputs[tick].Tick;
        frame.Inputs = m_inputs[tick].Inputs;
    }

    void Step(int ticks) {
        for (; ticks > 0; --ticks) {
            m_session.Step();
        }
    }

    LogCapture m_quiet;
    SimContent m_content;
    AI m_ai = AI::Load();
    std::shared_ptr<BotBrains> m_brains;
    LockstepSessionConfig m_config;
    Bytes m_runtimeConfig;
    SimGame m_game;
    SimGame m_recorded;
    LockstepSession m_session;
    std::unique_ptr<LockstepFrame> m_start;
    std::vector<LockstepTickInputSet> m_inputs;
    std::vector<std::array<Input, MAX_CHARACTERS>> m_pressed;
};

/// One tick of four bots, and as the yardstick the same tick with their input recorded.
void BotsTick(benchmark::State& state, bool withBots) {
    BotMinute minute(ModeOf(state));
    const auto frame = withBots ? minute.BotFrame() : minute.RecordedFrame();
    for (int ticks = 0; auto _ : state) {
        const int tick = ticks++ % BotMinute::LENGTH;
        if (withBots) {
            minute.SimulateWithBots(*frame, tick);
        } else {
            minute.SimulateRecorded(*frame, tick);
        }
    }
}
BENCHMARK_CAPTURE(BotsTick, FourBots, true)
    ->DenseRange(0, 2)
    ->Iterations(BotMinute::LENGTH)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BotsTick, YardstickRecordedInput, false)
    ->DenseRange(0, 2)
    ->Iterations(BotMinute::LENGTH)
    ->Unit(benchmark::kMicrosecond);

/// A whole match of four bots, from the first tick to its end. The aim is at least 500 times as fast as it is played.
void BotsWholeMatch(benchmark::State& state) {
    const LogCapture quiet;
    const SimContent content;
    const AI ai = AI::Load();
    const CompetitiveMode& mode = ModeOf(state);
    int ticks = 0;
    for (int seed = 1; auto _ : state) {
        ticks += BotMatch(ai, mode, {.Seed = seed++, .Difficulty = BotDifficulty::Hard}).Play().Ticks;
    }
    state.counters["match_seconds"] = {ticks / 30.0, benchmark::Counter::kAvgIterations};
    state.counters["times_real_time"] = {ticks / 30.0, benchmark::Counter::kIsRate};
}
BENCHMARK(BotsWholeMatch)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tussel::test
