#pragma once

#include "lockstep/physics/physics_body.h"
#include "lockstep/physics/physics_settings.h"
#include "lockstep/physics/placed_shape.h"

namespace tussel {

/// A body for the length of one step.
struct MovingBody {
    PlacedShape Shape;
    /// Where its centre was before the move.
    FixedVector2 Start;
    PhysicsBody2D* Body = nullptr;
    SurfaceValues Surface;
    /// How much further other bodies may push it in this step.
    Fixed PushLeft;
};

/// Parts the bodies of a step's solid contacts, and exchanges their impulses.
///
/// Dynamic bodies give way to each other a little in each iteration. Obstacles (static colliders and kinematic bodies)
/// do not give way at all and have the last word, so no crowd presses a body through a wall.
class ContactSolver {
public:
    void Reserve(std::size_t contacts);
    void Clear();

    /// What is added must stay in place until Solve has run.
    void AddPair(MovingBody& first, MovingBody& second, FixedVector2 normal, Fixed depth);
    /// `entered` is the fraction of the move at which the body's centre entered the obstacle, if it did.
    void AddObstacle(MovingBody& body, const PlacedShape& obstacle, FixedVector2 obstacleVelocity, Fixed depth,
                     std::optional<Fixed> entered);

    /// Something that the body does not touch, but that its centre must not be pushed into.
    void AddFence(MovingBody& body, const PlacedShape& fence) { m_fences.push_back({&body, &fence}); }

    /// Moves the shapes' centres and changes the bodies' velocities.
    void Solve(const PhysicsSettings& settings);

private:
    struct Pair {
        MovingBody* First;
        MovingBody* Second;
        FixedVector2 Normal;
        /// The distance of the centres along the normal at which the two only touch.
        Fixed Apart;
        /// The part of each correction that falls to the first.
        Fixed FirstShare;
    };

    struct Obstacle {
        MovingBody* Body;
        const PlacedShape* Shape;
        FixedVector2 Velocity;
        Fixed Entered;
        Fixed Depth;
        std::size_t Order;
    };

    struct Fence {
        MovingBody* Body;
        const PlacedShape* Shape;
    };

    /// Both answer whether they moved anything.
    static bool Resolve(const Pair& pair, const PhysicsSettings& settings);
    static bool Resolve(const Obstacle& obstacle, const PhysicsSettings& settings);

    std::vector<Pair> m_pairs;
    std::vector<Obstacle> m_obstacles;
    std::vector<Fence> m_fences;
};

} // namespace tussel
