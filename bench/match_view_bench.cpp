#include "app/state/application_state.h"
#include "base/files.h"
#include "engine/host/offscreen_host.h"
#include "engine/render/gpu.h"
#include "match/runner/sim_util.h"
#include "net/connect_settings.h"
#include "scenes/game.h"
#include "sim/systems/bots/ai.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace tussel {
namespace {

/// The resident memory of this process, in megabytes.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

/// Four bots fight for the coins in the real arena, seen through the game's own camera and HUD.
class BusyMatch {
public:
    BusyMatch() {
        SetUpGame({});
        ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
        AI::FirstPlayerIsBot = true;
        World::Current().LoadScene("ArenaGameMode");
        // Past the intro, into the fighting.
        m_host.Run(Seconds(12));
    }
    ~BusyMatch() { AI::FirstPlayerIsBot = false; }

    OffscreenHost& Host() { return m_host; }

private:
    test::TempDir m_data;
    OffscreenHost m_host{HostOptions{m_data.Root(), WindowOfSize("1280x720")}};
};

/// Each frame drawn and read back, as a screenshot does: the yardstick is 33 ms, 30 frames a second on the software
/// renderer, at most 300 draw calls and 300 MB.
void DrawABusyMatch(benchmark::State& state) {
    BusyMatch match;
    if (const char* shot = std::getenv("TUSSEL_BENCH_SHOT")) {
        match.Host().Screenshot().SavePng(shot);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(match.Host().Screenshot());
    }
    state.counters["draw_calls"] = Gpu::Counters().DrawCalls;
    state.counters["triangles"] = Gpu::Counters().Triangles;
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["yardstick_ms"] = 33;
}
BENCHMARK(DrawABusyMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// The frames without drawing: the game's own work, outside the graphics driver. The yardstick is 4 ms.
void UpdateABusyMatch(benchmark::State& state) {
    BusyMatch match;
    for (auto _ : state) {
        match.Host().Step();
    }
    state.counters["yardstick_ms"] = 4;
}
BENCHMARK(UpdateABusyMatch)->Unit(benchmark::kMillisecond);

/// Match after match in one process: the resident memory after each should stay level.
void MatchAfterMatch(benchmark::State& state) {
    std::vector<double> resident;
    for (auto _ : state) {
        {
            BusyMatch match;
            match.Host().Run(Seconds(20));
            SimUtil::LeaveMatch([] {});
            match.Host().Run(Seconds(1));
        }
        resident.push_back(ResidentMegabytes());
    }
    state.counters["first_mb"] = resident.front();
    state.counters["last_mb"] = resident.back();
}
BENCHMARK(MatchAfterMatch)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
} // namespace tussel
