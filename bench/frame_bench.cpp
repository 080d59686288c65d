/// What a rollback pays before it simulates anything: copying a frame, and taking its checksum.

#include "lockstep/navigation/sim_map.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/host/sim_game.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace tussel {
namespace {

// Two frames from one game and one config, so that one can be copied onto the other. The order of
// the members matters: the frames are destroyed first, then the game, and the content last.
struct TwoFrames {
    SimContent Content;
    SimGame Game;
    std::unique_ptr<LockstepFrame> Source;
    std::unique_ptr<LockstepFrame> Target;

    TwoFrames() {
        // Added before the frames are created, because their config names this map.
        Content.Assets().Add<SimMap>("Empty");
        const Bytes config =
            RuntimeConfig::ToByteArray({.Map = {"Empty"}, .SimulationConfig = {SimulationConfig::DEFAULT_GUID}});
        Source = Game.CreateFrame({}, config);
        Target = Game.CreateFrame({}, config);
    }
};

void FrameCopy(benchmark::State& state) {
    const TwoFrames frames;
    for ([[maybe_unused]] auto _ : state) {
        frames.Target->CopyFrom(*frames.Source);
        // Makes the compiler treat the copied memory as read, so that it cannot drop the copy.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy);

void FrameCopyYardstickMemcpy(benchmark::State& state) {
    struct alignas(64) Block {
        // As many bytes as the entities and globals of a frame together, so the yardstick follows
        // when either type grows.
        std::uint8_t Data[sizeof(FrameEntities) + sizeof(FrameGlobals)];
    };
    const auto source = std::make_unique<Block>();
    const auto target = std::make_unique<Block>();
    // make_unique zeroes the block. Hiding its contents keeps the compiler from turning the copy
    // into a plain fill with zeros.
    benchmark::DoNotOptimize(source->Data);
    for ([[maybe_unused]] auto _ : state) {
        std::memcpy(target.get(), source.get(), sizeof(Block::Data));
        benchmark::DoNotOptimize(target->Data);
    }
}
BENCHMARK(FrameCopyYardstickMemcpy);

void FrameChecksum(benchmark::State& state) {
    const TwoFrames frames;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(frames.Source->CalculateChecksum());
    }
}
BENCHMARK(FrameChecksum);

void FrameSnapshot(benchmark::State& state) {
    const TwoFrames frames;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(frames.Source->Serialize());
    }
}
BENCHMARK(FrameSnapshot);

} // namespace
} // namespace tussel
