#pragma once

/// A map, a block of bodies and their physics world, put together in code for tests and benchmarks.

#include "lockstep/math/sim_rng.h"
#include "lockstep/navigation/sim_map.h"
#include "lockstep/physics/physics_world.h"

namespace tussel::test {

template <std::size_t SLOTS> class TestArenaOf {
public:
    static constexpr Fixed TICK = Fixed::ONE / 30;
    static constexpr std::size_t SLOT_COUNT = SLOTS;

    /// Balls meet balls and walls; ghosts only walls.
    enum Layer { BALL, GHOST, WALL };

    struct Slot {
        Pose2D Pose;
        PhysicsBody2D Body;
    };

    PhysicsConfig Config;
    SimMap Map;
    /// Stands for the frame: all the state there is.
    std::array<Slot, SLOT_COUNT> Slots{};

    TestArenaOf() {
        Config.RaiseCollisionEventsForStatics = true;
        Config.Layers = {"Ball", "Ghost", "Wall"};
        Config.LayerMatrix = {{"Ball", {"Ball"}}, {"Wall", {"Ball", "Ghost"}}};
    }
    TestArenaOf(const TestArenaOf&) = delete;

    StaticCollider2D& AddStatic(ShapeConfig shape, FixedVector2 position, Fixed degrees = 0) {
        StaticCollider2D& collider = Map.StaticColliders.emplace_back();
        collider.Layer = "Wall";
        collider.Shape = shape;
        collider.Position = position;
        collider.RotationDegrees = degrees;
        return collider;
    }

    /// A regular polygon of walls about the origin, whose inner faces are `reach` away and just meet.
    void Enclose(Fixed reach, Fixed thickness = 1, int sides = 4) {
        const Fixed half = Fixed(180) / sides;
        const Fixed length = 2 * reach * FixedMath::SinDegrees(half) / FixedMath::CosDegrees(half);
        for (int side = 0; side < sides; ++side) {
            const Fixed degrees = Fixed(360) * side / sides;
            AddStatic(ShapeConfig::Box(thickness, length), Heading(degrees) * (reach + thickness / 2), degrees);
        }
    }

    /// Pillars and tilted boxes, clear of the origin.
    void Clutter(int count, Fixed reach) {
        for (int i = 0; i < count; ++i) {
            const Fixed size = Between(0.5_fx, 3);
            const Fixed distance = Between(4, reach);
            const FixedVector2 position = Heading(Between(0, 360)) * distance;
            AddStatic(i % 3 == 0 ? ShapeConfig::Circle(size / 2) : ShapeConfig::Box(size, 1), position,
                      Between(0, 180));
        }
    }

    /// Takes the first free slot.
    Slot& AddBall(FixedVector2 position, FixedVector2 velocity = {}, Fixed radius = 0.5_fx, Fixed mass = 1) {
        Slot& slot = *std::ranges::find_if(Slots, [](const Slot& candidate) { return !candidate.Body.Exists(); });
        slot = {{position, 0}, PhysicsBody2D::CreateDynamic(ShapeConfig::Circle(radius), mass)};
        slot.Body.Velocity = velocity;
        return slot;
    }

    /// Made at the first call, from the configuration and the map as they are by then.
    PhysicsWorld2D& World() {
        if (!m_world) {
            Map.Loaded();
            std::vector<PhysicsEntry> entries;
            entries.reserve(Slots.size());
            for (Slot& slot : Slots) {
                entries.push_back({reinterpret_cast<Entity*>(&slot), &slot.Pose, &slot.Body});
            }
            m_world.emplace(Config, Map.StaticColliders, std::move(entries));
        }
        return *m_world;
    }

    void Advance(int ticks, ContactListener* listener = nullptr) {
        for (int tick = 0; tick < ticks; ++tick) {
            World().Step(TICK, listener);
        }
    }

    /// The slot's index, or the collider's id negated.
    int NumberOf(const Entity* entity, const StaticColliderInfo* collider = nullptr) const {
        return entity ? static_cast<int>(reinterpret_cast<const Slot*>(entity) - Slots.data()) : -collider->ColliderId;
    }

    Fixed Between(Fixed low, Fixed high) { return m_random.Next(low, high); }
    FixedVector2 Somewhere(Fixed reach) { return {Between(-reach, reach), Between(-reach, reach)}; }
    static FixedVector2 Heading(Fixed degrees) {
        return {FixedMath::CosDegrees(degrees), FixedMath::SinDegrees(degrees)};
    }

    static PhysicsMaterial Material(Fixed drag, Fixed friction, Fixed bounce) {
        PhysicsMaterial material;
        material.Id = 1;
        material.Drag = drag;
        material.Friction = friction;
        material.Bounce = bounce;
        return material;
    }

private:
    std::optional<PhysicsWorld2D> m_world;
    SimRng m_random;
};

using TestArena = TestArenaOf<90>;

inline bool IsNear(FixedVector2 a, FixedVector2 b, Fixed tolerance = 0.005_fx) {
    return FixedVector2::Distance(a, b) <= tolerance;
}

} // namespace tussel::test
