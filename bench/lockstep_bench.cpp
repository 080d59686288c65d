/*
 * Measures the checksum routine, the traffic and rejoining of a simulated room, and what the input
 * authority costs per tick. In the room benchmark the counters are the result: they are in
 * simulated seconds, while the reported time is only what the simulation took to run.
 */
#include "lockstep/serialization/crc64.h"
#include "support/toy_game.h"

#include <benchmark/benchmark.h>

#include <array>

namespace tussel {
namespace {

using namespace std::chrono_literals;
using test::ToyRoom;

// Takes one table lookup per byte. Entry b is Crc64 of the single byte b from 0, so the table
// follows whatever polynomial Crc64 uses. From crc 0, the byte 5 gives TABLE[5] ^ 0, which is
// Crc64 of that byte. Chaining entries like this needs a Crc64 that inverts neither its start nor
// its result.
std::uint64_t Crc64ByteByByte(std::uint64_t crc, ByteView bytes) {
    static const auto TABLE = [] {
        std::array<std::uint64_t, 256> table{};
        // The loop runs over the entries because `byte` cannot reach 256: it wraps to 0 after the
        // last one.
        for (std::uint8_t byte = 0; std::uint64_t & entry : table) {
            entry = Crc64(0, {&byte, 1});
            ++byte;
        }
        return table;
    }();
    for (const std::uint8_t byte : bytes) {
        crc = TABLE[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

void Crc64Over40Kilobytes(benchmark::State& state, std::uint64_t (*crc64)(std::uint64_t, ByteView)) {
    Bytes bytes(40 * 1024);
    Random random(1);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random.NextBits()); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(crc64(0, bytes));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
}
BENCHMARK_CAPTURE(Crc64Over40Kilobytes, Ours, Crc64);
BENCHMARK_CAPTURE(Crc64Over40Kilobytes, YardstickByteAtATime, Crc64ByteByByte);

/// A minute in which every input changes in every tick, then a client that must fetch all of it again.
void LockstepTrafficAndRejoin(benchmark::State& state) {
    constexpr Seconds MATCH = 60s;
    // IP, UDP and a transport's own header.
    constexpr int PACKET_OVERHEAD = 40;
    for (auto _ : state) {
        ToyRoom room({70ms, 20ms, 0.05F});
        for (const char* id : {"a", "b", "c", "d"}) {
            room.Join(id);
        }
        room.Run(MATCH);
        SimulatedNetwork::Connection& line = room.Peers.back().Line;
        const auto perSecond = [&](std::int64_t bytes, std::int64_t packets) {
            // For example, 1800 packets in the 60 s add 1800 * 40 / 60 = 1200 B/s to the payload.
            return static_cast<double>(bytes + packets * PACKET_OVERHEAD) / MATCH.count();
        };
        state.counters["up_B/s"] = perSecond(line.BytesSent(), line.MessagesSent());
        state.counters["down_B/s"] = perSecond(line.BytesReceived(), line.MessagesReceived());

        line.Disconnect();
        // Fixed before the rejoin, so the target stays put while the room plays on.
        const int missed = room.Network.Authority().NewestTick();
        const test::ToyGame& returned = room.Join("d").Game;
        Seconds waited{};
        // Advances by whole frames, so the wait is rounded up to the next one.
        for (; returned.VerifiedTick() < missed; waited += ToyRoom::FRAME) {
            room.Run(ToyRoom::FRAME);
        }
        state.counters["rejoin_s"] = waited.count();
    }
    state.counters["limit_B/s"] = 4096;
    state.counters["limit_s"] = 1;
}
BENCHMARK(LockstepTrafficAndRejoin)->Unit(benchmark::kMillisecond);

/// One tick of one room, without sockets: four inputs in, the tick out to all.
void InputAuthorityTick(benchmark::State& state) {
    struct Discard final : IAuthorityHost {
        void Send(int, ByteView message, Delivery) override { benchmark::DoNotOptimize(message.data()); }
    } host;
    const LockstepSessionConfig config{.PlayerCount = 4};
    InputAuthority authority(host);
    for (int actor = 1; actor <= config.PlayerCount; ++actor) {
        authority.AddPeer(actor);
        // Actors count from 1 and players from 0, hence the `player + 1` below.
        authority.Receive(actor, LockstepWire::Encode(LockstepWire::Join{std::to_string(actor), 1, 0, config}));
    }
    for (auto _ : state) {
        const int tick = authority.NewestTick() + 1;
        // The fill byte is the low 8 bits of the tick, so the input differs from one tick to the
        // next; tick 257 gives 1.
        const std::vector<Bytes> inputs(LockstepWire::REDUNDANCY, Bytes(4, static_cast<std::uint8_t>(tick)));
        for (int player = 0; player < config.PlayerCount; ++player) {
            authority.Receive(player + 1, LockstepWire::Encode(LockstepWire::Inputs{{{player, tick, inputs}}}));
        }
        // Passes exactly one tick's worth of time per iteration.
        authority.Update(Seconds(1) / config.UpdateFPS);
    }
    // Room time simulated per second of CPU time. At an UpdateFPS of 30, 6000 iterations a second
    // would make 200 rooms. Encoding the inputs is timed too, so it counts against the figure.
    state.counters["rooms_a_core"] = {static_cast<double>(state.iterations()) / config.UpdateFPS,
                                      benchmark::Counter::kIsRate};
    state.counters["aim_rooms"] = 200;
}
BENCHMARK(InputAuthorityTick);

} // namespace
} // namespace tussel
