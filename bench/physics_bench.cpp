#include "lockstep/navigation/nav_path_finder.h"
#include "support/allocation_counter.h"
#include "support/test_arena.h"

#include <benchmark/benchmark.h>

namespace tussel::test {
namespace {

struct ContactCounter : ContactListener {
    double Count = 0;

    void OnContact(ContactManifold&) override { ++Count; }
};

benchmark::Counter PerIteration(double total) {
    return {total, benchmark::Counter::kAvgIterations};
}

void BuildBusyMap(TestArena& arena) {
    arena.Enclose(18, 1, 8);
    arena.Clutter(32, 18);
    arena.Map.NavMeshes["Floor"] = {};
}

/// The aim is 9 microseconds for 30 circles and 30 for 90, the larger at most 5 times the smaller. Both have the same
/// floor, so the larger is also three times as crowded.
void PhysicsStep(benchmark::State& state) {
    TestArena arena;
    arena.Enclose(8, 1, 8);
    const PhysicsMaterial rubber = TestArena::Material(0, 0, 1);
    for (int i = 0; i < state.range(0); ++i) {
        const FixedVector2 position = arena.Somewhere(5);
        arena.AddBall(position, arena.Somewhere(8)).Body.SetMaterial(&rubber);
    }
    arena.Advance(60);

    // Going back to a saved moment keeps the motion the same however long the benchmark runs.
    constexpr int TICKS_A_ROUND = 1000;
    const auto saved = arena.Slots;
    int ticks = 0;
    ContactCounter contacts;
    const AllocationCounter allocations;
    for (auto _ : state) {
        arena.Advance(1, &contacts);
        if (++ticks % TICKS_A_ROUND == 0) {
            arena.Slots = saved;
        }
    }
    const auto allocated = static_cast<double>(allocations.Count());
    state.counters["allocations"] = PerIteration(allocated);
    state.counters["contacts"] = PerIteration(contacts.Count);
}
BENCHMARK(PhysicsStep)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond);

/// The yardstick: no more than asking of every pair of circles whether it overlaps.
void PhysicsStepYardstickAllPairs(benchmark::State& state) {
    TestArena arena;
    std::vector<PlacedShape> circles;
    circles.reserve(state.range(0));
    for (int i = 0; i < state.range(0); ++i) {
        circles.push_back(PlacedShape::Circle(arena.Somewhere(8), 0.5_fx));
    }
    for (auto _ : state) {
        for (std::size_t first = 0; first < circles.size(); ++first) {
            for (std::size_t second = first + 1; second < circles.size(); ++second) {
                benchmark::DoNotOptimize(FindOverlap(circles[first], circles[second]));
            }
        }
    }
}
BENCHMARK(PhysicsStepYardstickAllPairs)->Arg(30)->Arg(90)->Unit(benchmark::kMicrosecond);

/// Between random points of a map of 40 colliders. It is also the yardstick of FindPath.
void Linecast(benchmark::State& state) {
    TestArena arena;
    BuildBusyMap(arena);
    for (int i = 0; i < 20; ++i) {
        arena.AddBall(arena.Somewhere(12));
    }
    const PhysicsWorld2D& world = arena.World();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.Linecast(arena.Somewhere(12), arena.Somewhere(12)).size());
    }
}
BENCHMARK(Linecast)->Unit(benchmark::kMicrosecond);

void FindPath(benchmark::State& state) {
    TestArena arena;
    BuildBusyMap(arena);
    arena.Map.Loaded();
    NavPathFinder finder(*arena.Map.FindNavMesh("Floor"));
    double points = 0;
    for (auto _ : state) {
        points += static_cast<double>(finder.FindPath(arena.Somewhere(12), arena.Somewhere(12)).size());
    }
    state.counters["points"] = PerIteration(points);
}
BENCHMARK(FindPath)->Unit(benchmark::kMicrosecond);

void BakeNavMesh(benchmark::State& state) {
    TestArena arena;
    BuildBusyMap(arena);
    for (auto _ : state) {
        arena.Map.Loaded();
    }
    state.counters["corners"] = static_cast<double>(arena.Map.FindNavMesh("Floor")->Corners().size());
}
BENCHMARK(BakeNavMesh)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tussel::test
