#include "lockstep/physics/contact_solver.h"

#include <algorithm>
#include <tuple>

namespace tussel {
namespace {

/// How far short of an obstacle a centre that had entered it is put, to be clear of neighbouring ones as well.
constexpr Fixed BACK_OFF = 0.0625_fx;
/// An overlap this close to the allowance is rounding, and not worth another iteration.
constexpr Fixed SETTLED = Fixed::FromRaw(16);

/// The change in the first body's velocity, relative to the second's, that ends their approach.
FixedVector2 Rebound(FixedVector2 relativeVelocity, FixedVector2 normal, Fixed friction, Fixed bounce) {
    const Fixed approach = FixedVector2::Dot(relativeVelocity, normal);
    if (approach <= 0) {
        return {};
    }
    const Fixed impact = approach + approach * bounce;
    const FixedVector2 tangent = normal.Perpendicular();
    const Fixed grip = impact * friction;
    const Fixed braking = FixedMath::Clamp(FixedVector2::Dot(relativeVelocity, tangent), -grip, grip);
    return -(normal * impact + tangent * braking);
}

void Push(MovingBody& body, FixedVector2 direction, Fixed distance) {
    const Fixed allowed = FixedMath::Min(distance, body.PushLeft);
    body.Shape.Centre += direction * allowed;
    body.PushLeft -= allowed;
}

/// Takes a centre that went into an obstacle, or right through, back along its way to the side that it came from.
std::optional<LineEntry> BackOut(MovingBody& body, const PlacedShape& obstacle) {
    const auto entry = FindEntry(body.Start, body.Shape.Centre, obstacle);
    if (entry) {
        const Fixed travelled = FixedVector2::Distance(body.Start, entry->Point);
        const Fixed kept = travelled > BACK_OFF ? 1 - BACK_OFF / travelled : 0;
        body.Shape.Centre = FixedVector2::Lerp(body.Start, entry->Point, kept);
    }
    return entry;
}

} // namespace

void ContactSolver::Reserve(std::size_t contacts) {
    m_pairs.reserve(contacts);
    m_obstacles.reserve(contacts);
    m_fences.reserve(contacts);
}

void ContactSolver::Clear() {
    m_pairs.clear();
    m_obstacles.clear();
    m_fences.clear();
}

void ContactSolver::AddPair(MovingBody& first, MovingBody& second, FixedVector2 normal, Fixed depth) {
    const Fixed firstMobility = first.Body->InverseMass;
    const Fixed secondMobility = second.Body->InverseMass;
    const Fixed share =
        firstMobility == secondMobility ? Fixed::HALF : firstMobility / (firstMobility + secondMobility);
    const Fixed apart = FixedVector2::Dot(second.Shape.Centre - first.Shape.Centre, normal) + depth;
    m_pairs.push_back({&first, &second, normal, apart, share});
}

void ContactSolver::AddObstacle(MovingBody& body, const PlacedShape& obstacle, FixedVector2 obstacleVelocity,
                                Fixed depth, std::optional<Fixed> entered) {
    const Fixed fraction = entered.value_or(Fixed::MAX_VALUE);
    m_obstacles.push_back({&body, &obstacle, obstacleVelocity, fraction, depth, m_obstacles.size()});
}

void ContactSolver::Solve(const PhysicsSettings& settings) {
    // The obstacle met first, or else the deepest, usually clears the others too. That is what lets a body slide along
    // a wall of several boxes without catching on their seams.
    std::ranges::sort(m_obstacles, {}, [](const Obstacle& obstacle) {
        return std::tuple(obstacle.Entered, -obstacle.Depth, obstacle.Order);
    });

    bool moved = true;
    for (int iteration = 0; moved && iteration < settings.SolverIterations; ++iteration) {
        moved = false;
        for (const Pair& pair : m_pairs) {
            moved |= Resolve(pair, settings);
        }
        for (const Obstacle& obstacle : m_obstacles) {
            moved |= Resolve(obstacle, settings);
        }
    }

    // In a sharp corner, the push out of one wall can lead into the other.
    if (moved) {
        for (const Obstacle& obstacle : m_obstacles) {
            BackOut(*obstacle.Body, *obstacle.Shape);
        }
    }
    for (const Fence& fence : m_fences) {
        BackOut(*fence.Body, *fence.Shape);
    }
}

bool ContactSolver::Resolve(const Pair& pair, const PhysicsSettings& settings) {
    MovingBody& first = *pair.First;
    MovingBody& second = *pair.Second;

    const FixedVector2 rebound = Rebound(first.Body->Velocity - second.Body->Velocity, pair.Normal,
                                         FixedMath::Min(first.Surface.Friction, second.Surface.Friction),
                                         FixedMath::Max(first.Surface.Bounce, second.Surface.Bounce));
    const FixedVector2 firstRebound = rebound * pair.FirstShare;
    first.Body->Velocity += firstRebound;
    second.Body->Velocity -= rebound - firstRebound;

    const Fixed depth = pair.Apart - FixedVector2::Dot(second.Shape.Centre - first.Shape.Centre, pair.Normal);
    const Fixed excess = depth - settings.PenetrationAllowance;
    if (excess <= SETTLED) {
        return false;
    }
    const Fixed correction = excess * settings.PenetrationCorrection;
    const Fixed firstCorrection = correction * pair.FirstShare;
    Push(first, -pair.Normal, firstCorrection);
    Push(second, pair.Normal, correction - firstCorrection);
    return true;
}

bool ContactSolver::Resolve(const Obstacle& obstacle, const PhysicsSettings& settings) {
    MovingBody& body = *obstacle.Body;
    const auto bounceOff = [&](FixedVector2 normal) {
        FixedVector2& velocity = body.Body->Velocity;
        velocity += Rebound(velocity - obstacle.Velocity, normal, body.Surface.Friction, body.Surface.Bounce);
    };

    const auto entry = BackOut(body, *obstacle.Shape);
    if (entry) {
        bounceOff(-entry->Normal);
    }

    const auto overlap = FindOverlap(body.Shape, *obstacle.Shape);
    if (!overlap || overlap->Depth - settings.PenetrationAllowance <= SETTLED) {
        return entry.has_value();
    }
    body.Shape.Centre -= overlap->Normal * (overlap->Depth - settings.PenetrationAllowance);
    bounceOff(overlap->Normal);
    return true;
}

} // namespace tussel
