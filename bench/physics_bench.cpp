#include "lockstep/navigation/nav_path_finder.h"
#include "support/allocation_counter.h"
#include "support/test_arena.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace tussel::test {
namespace {

benchmark::Counter PerIteration(double total) {
    return {total, benchmark::Counter::kAvgIterations};
}

void BuildBusyMap(TestArena& arena) {
    arena.Enclose(18, 1, 8);
    arena.Clutter(32, 18);
    arena.Map.NavMeshes["Floor"] = {};
}

constexpr Fixed REACH = 8;
constexpr Fixed RADIUS = 0.5_fx;
constexpr Fixed MASS = 1;
constexpr int WAYPOINTS = 4;
constexpr int TICKS_A_WAYPOINT = 45;
/// Near enough to a waypoint to stop there.
constexpr Fixed ARRIVED = 0.1_fx;
constexpr int WARM_UP_TICKS = 60;
/// Going back to a saved moment keeps the motion the same however long the benchmark runs.
constexpr int TICKS_A_ROUND = 1000;
/// After which the overlap of the circles is measured.
constexpr int TICKS_BEFORE_OVERLAP = 300;

/// One circle of a race: it runs straight at one of its waypoints at its own speed, and turns to the next every
/// 1.5 s, at a moment of its own.
struct Runner {
    FixedVector2 Start;
    Fixed Speed;
    std::array<FixedVector2, WAYPOINTS> Waypoints;
    int Offset = 0;

    FixedVector2 Target(int tick) const {
        return Waypoints[static_cast<std::size_t>((tick + Offset) / TICKS_A_WAYPOINT % WAYPOINTS)];
    }
};

/// What both physics steps are given: an octagon of walls, whose inner faces are 8 from the middle, and circles of
/// radius 0.5 and mass 1 that neither bounce nor rub. 30 of them cover a ninth of the floor, 90 a third, 270 all of
/// it.
template <std::size_t CIRCLES> struct Race {
    TestArenaOf<CIRCLES> Arena;
    std::vector<Runner> Runners;

    Race() {
        Arena.Enclose(REACH, 1, 8);
        for (std::size_t i = 0; i < CIRCLES; ++i) {
            Runner& runner = Runners.emplace_back();
            runner.Start = Arena.Somewhere(5);
            runner.Speed = Arena.Between(2, 6);
            for (FixedVector2& waypoint : runner.Waypoints) {
                waypoint = Arena.Somewhere(6);
            }
            runner.Offset = static_cast<int>(i * 7 % TICKS_A_WAYPOINT);
        }
    }
};

b2Vec2 ToBox2D(FixedVector2 vector) {
    return {vector.X.ToFloat(), vector.Y.ToFloat()};
}

/// How far the two circles that sink deepest into each other do so, in centimetres.
double DeepestOverlap(std::span<const b2Vec2> centres) {
    float deepest = 0;
    for (std::size_t first = 0; first < centres.size(); ++first) {
        for (std::size_t second = first + 1; second < centres.size(); ++second) {
            deepest = std::max(deepest, 2 * RADIUS.ToFloat() - b2Distance(centres[first], centres[second]));
        }
    }
    return deepest * 100.0;
}

/// Our physics step in the race.
template <std::size_t CIRCLES> class OurRace : ContactListener {
public:
    double Contacts = 0;

    OurRace() {
        const PhysicsMaterial smooth = TestArena::Material(0, 0, 0);
        for (const Runner& runner : m_race.Runners) {
            m_race.Arena.AddBall(runner.Start, {}, RADIUS, MASS).Body.SetMaterial(&smooth);
        }
    }

    void Step(int tick) {
        for (std::size_t i = 0; i < CIRCLES; ++i) {
            auto& [pose, body] = m_race.Arena.Slots[i];
            const FixedVector2 toward = m_race.Runners[i].Target(tick) - pose.Position;
            const Fixed distance = toward.Magnitude();
            body.Velocity = distance > ARRIVED ? toward * (m_race.Runners[i].Speed / distance) : FixedVector2();
        }
        m_race.Arena.Advance(1, this);
    }

    std::vector<b2Vec2> Centres() const {
        std::vector<b2Vec2> centres;
        centres.reserve(CIRCLES);
        for (const auto& slot : m_race.Arena.Slots) {
            centres.push_back(ToBox2D(slot.Pose.Position));
        }
        return centres;
    }

    void Save() { m_saved = m_race.Arena.Slots; }
    void Restore() { m_race.Arena.Slots = m_saved; }

private:
    void OnContact(ContactManifold&) override { ++Contacts; }

    Race<CIRCLES> m_race;
    decltype(m_race.Arena.Slots) m_saved{};
};

/// Box2D's steps of the same race, in floating point, with the iterations that its manual recommends (8 for
/// velocities, 3 for positions). Its circles neither spin nor sleep, as ours cannot.
template <std::size_t CIRCLES> class Box2DRace : b2ContactListener {
public:
    double Contacts = 0;

    Box2DRace() {
        for (const StaticCollider2D& collider : m_race.Arena.Map.StaticColliders) {
            AddWall(collider);
        }
        for (const Runner& runner : m_race.Runners) {
            AddCircle(runner.Start);
        }
        m_world.SetContactListener(this);
    }

    void Step(int tick) {
        for (std::size_t i = 0; i < CIRCLES; ++i) {
            const b2Vec2 toward = ToBox2D(m_race.Runners[i].Target(tick)) - m_circles[i]->GetPosition();
            const float distance = toward.Length();
            const float speed = m_race.Runners[i].Speed.ToFloat();
            m_circles[i]->SetLinearVelocity(distance > ARRIVED.ToFloat() ? (speed / distance) * toward : b2Vec2_zero);
        }
        m_world.Step(TestArena::TICK.ToFloat(), 8, 3);
    }

    std::vector<b2Vec2> Centres() const {
        std::vector<b2Vec2> centres;
        centres.reserve(CIRCLES);
        for (const b2Body* circle : m_circles) {
            centres.push_back(circle->GetPosition());
        }
        return centres;
    }

    void Save() { m_saved = Centres(); }
    void Restore() {
        for (std::size_t i = 0; i < CIRCLES; ++i) {
            m_circles[i]->SetTransform(m_saved[i], 0);
        }
    }

private:
    void AddWall(const StaticCollider2D& collider) {
        b2BodyDef definition;
        definition.position = ToBox2D(collider.Position);
        definition.angle = collider.RotationDegrees.ToFloat() * b2_pi / 180;
        b2Body* wall = m_world.CreateBody(&definition);
        if (collider.Shape.IsCircle()) {
            b2CircleShape circle;
            circle.m_radius = collider.Shape.CircleRadius.ToFloat();
            wall->CreateFixture(&circle, 0);
        } else {
            b2PolygonShape box;
            box.SetAsBox(collider.Shape.BoxSize.X.ToFloat() / 2, collider.Shape.BoxSize.Y.ToFloat() / 2);
            wall->CreateFixture(&box, 0);
        }
    }

    void AddCircle(FixedVector2 position) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = ToBox2D(position);
        definition.fixedRotation = true;
        definition.allowSleep = false;
        b2CircleShape circle;
        circle.m_radius = RADIUS.ToFloat();
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = MASS.ToFloat() / (b2_pi * circle.m_radius * circle.m_radius);
        fixture.friction = 0;
        fixture.restitution = 0;
        m_circles.push_back(m_world.CreateBody(&definition));
        m_circles.back()->CreateFixture(&fixture);
    }

    void PreSolve(b2Contact*, const b2Manifold*) override { ++Contacts; }

    Race<CIRCLES> m_race;
    b2World m_world{{0, 0}};
    std::vector<b2Body*> m_circles;
    std::vector<b2Vec2> m_saved;
};

/// Steps a race, and then measures how deep its circles sink into each other after ten seconds of a fresh one.
template <class Racer> void RunRace(benchmark::State& state) {
    Racer racer;
    for (int tick = 0; tick < WARM_UP_TICKS; ++tick) {
        racer.Step(tick);
    }
    racer.Save();
    racer.Contacts = 0;
    int tick = WARM_UP_TICKS;
    const AllocationCounter allocations;
    for (auto _ : state) {
        racer.Step(tick);
        if (++tick == WARM_UP_TICKS + TICKS_A_ROUND) {
            tick = WARM_UP_TICKS;
            racer.Restore();
        }
    }
    state.counters["allocations"] = PerIteration(static_cast<double>(allocations.Count()));
    state.counters["contacts"] = PerIteration(racer.Contacts);

    Racer fresh;
    for (tick = 0; tick < WARM_UP_TICKS + TICKS_BEFORE_OVERLAP; ++tick) {
        fresh.Step(tick);
    }
    state.counters["overlap_cm"] = DeepestOverlap(fresh.Centres());
}

/// The aim is 9 microseconds for 30 circles and 30 for 90, the larger at most 5 times the smaller.
template <std::size_t CIRCLES> void PhysicsStep(benchmark::State& state) {
    RunRace<OurRace<CIRCLES>>(state);
}
BENCHMARK_TEMPLATE(PhysicsStep, 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(PhysicsStep, 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(PhysicsStep, 270)->Unit(benchmark::kMicrosecond);

/// The yardstick: Box2D, a general-purpose physics library, in the same race.
template <std::size_t CIRCLES> void PhysicsStepYardstickBox2D(benchmark::State& state) {
    RunRace<Box2DRace<CIRCLES>>(state);
}
BENCHMARK_TEMPLATE(PhysicsStepYardstickBox2D, 30)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(PhysicsStepYardstickBox2D, 90)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(PhysicsStepYardstickBox2D, 270)->Unit(benchmark::kMicrosecond);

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
