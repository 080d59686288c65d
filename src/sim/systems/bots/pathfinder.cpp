/*
 * NavigateTo turns a target into one tick of stick input: it asks the navigation mesh for a path,
 * picks a heading from its points and presses it. Running, Success and Failure turn the outcome
 * into a tree status and keep the character's counter in the frame in step with it. The straight
 * line test serves both the choice of heading and the test of arrival.
 */
#include "sim/systems/bots/pathfinder.h"

#include "base/log.h"
#include "lockstep/navigation/sim_map.h"
#include "lockstep/physics/physics_world.h"
#include "sim/systems/bots/ai_helpers.h"

namespace tussel {
namespace {

constexpr Fixed HALF_BODY_WIDTH = Fixed::HALF;
constexpr Fixed MIN_STEERING_DISTANCE_SQUARED = 1;
constexpr Fixed SAME_PLACE_SQUARED = 0.01_fx;

/// Toward the farthest point that both shoulders have a clear line to, and with none, straight on.
FixedVector2 ChooseHeading(IBotFrame& frame, const Character& bot, std::span<const FixedVector3> path) {
    const FixedVector2 position = bot.Transform2D.Position;
    const FixedVector2 forward = bot.ForwardDirection();
    // Forward turned by a quarter and cut to half a unit: facing (0, 1) gives (0.5, 0), so adding
    // and subtracting it yields the two shoulders.
    const FixedVector2 side = FixedVector2(forward.Y, -forward.X) * HALF_BODY_WIDTH;
    for (auto next = path.rbegin(); next != path.rend(); ++next) {
        const FixedVector2 point = next->XZ();
        // Points less than one unit away are passed over, so the vector normalized below is never
        // zero.
        if (FixedVector2::DistanceSquared(point, position) >= MIN_STEERING_DISTANCE_SQUARED &&
            !Pathfinder::IsStraightPathBlocked(frame, position + side, point) &&
            !Pathfinder::IsStraightPathBlocked(frame, position - side, point)) {
            return (point - position).Normalized();
        }
    }
    return forward;
}

} // namespace

TreeStatus Pathfinder::NavigateTo(IBotFrame& frame, const Character& bot, FixedVector2 target,
                                  Fixed reachDistanceSquared) {
    const int id = bot.Fields.CharacterId;
    if (!m_pathFinder && !PrepareSearch(frame.GetMap())) {
        return Failure(frame, id);
    }
    const FixedVector2 position = bot.Transform2D.Position;
    const std::span<const FixedVector3> path = m_pathFinder->FindPath(position, target);
    // This comes before the test of arrival, so a path without a leg to walk fails even when the
    // target is within reach.
    if (path.size() < 2) {
        return Failure(frame, id);
    }
    // The reach is squared: the default of 0.1 is about 0.32 units.
    if (FixedVector2::DistanceSquared(position, target) <= reachDistanceSquared &&
        !IsStraightPathBlocked(frame, position, target)) {
        return Success(frame, id);
    }
    AIHelpers::InputMovement(frame, id, ChooseHeading(frame, bot, path));
    return Running(frame, id);
}

TreeStatus Pathfinder::Failure(IBotFrame& frame, int characterId) {
    frame.SetPathFinderCounter(characterId, 0);
    return TreeStatus::Failure;
}

TreeStatus Pathfinder::Success(IBotFrame& frame, int characterId) {
    frame.SetPathFinderCounter(characterId, 0);
    return TreeStatus::Success;
}

bool Pathfinder::IsStraightPathBlocked(IBotFrame& frame, FixedVector2 position, FixedVector2 pathPoint) {
    if (FixedVector2::DistanceSquared(position, pathPoint) <= SAME_PLACE_SQUARED) {
        return false;
    }
    return frame.GetScene().LinecastHitsStatic(
        position, pathPoint, CollisionLayers::ALL,
        [](const StaticColliderInfo& collider) { return !collider.IsTrigger && collider.Tag != GOAL_LINE_TAG; });
}

bool Pathfinder::PrepareSearch(const SimMap& map) {
    // The flag also spares later calls the lookup of a mesh that was not there.
    if (!m_errorPrinted) {
        if (const NavMesh* mesh = map.FindNavMesh("NavMesh")) {
            m_pathFinder.emplace(*mesh);
        } else {
            m_errorPrinted = true;
            Log::Error("Current map does not have a navmesh.");
        }
    }
    return m_pathFinder.has_value();
}

TreeStatus Pathfinder::Running(IBotFrame& frame, int characterId) const {
    // Guards the counter's index. Such an id is not counted, so the limit below does not apply to
    // it.
    if (characterId < 0 || characterId >= MAX_CHARACTERS) {
        return TreeStatus::Running;
    }
    const int count = frame.GetPathFinderCounter(characterId) + 1;
    // With the default of 60, calls 1 to 60 store their number and answer Running. Call 61 ends
    // the navigation, which sets the counter back to 0 for the next one.
    if (count <= MaxRunningCount) {
        frame.SetPathFinderCounter(characterId, count);
        return TreeStatus::Running;
    }
    return OutOfRunningCountIsSuccess ? Success(frame, characterId) : Failure(frame, characterId);
}

} // namespace tussel
