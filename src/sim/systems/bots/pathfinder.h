#pragma once

#include "lockstep/navigation/nav_path_finder.h"
#include "sim/state/bot_frame.h"
#include "sim/systems/trees/tree_task.h"

namespace tussel {

/// Steers a bot along the map's navigation mesh, one tick at a time. It keeps nothing that a later tick depends on:
/// the count of running ticks is the frame's, one for each character, so an abandoned navigation passes it to the next.
class Pathfinder {
public:
    static constexpr Fixed DEFAULT_REACH_SQUARED = 0.1_fx;
    /// A collider with this tag is in nobody's way.
    static constexpr std::string_view GOAL_LINE_TAG = "GoalLineCollider";

    /// How many times in a row a navigation may answer Running.
    int MaxRunningCount = 60;
    bool OutOfRunningCountIsSuccess = false;

    /// Success, and no stick, once the target is within reach with no wall between. Failure when there is no way.
    TreeStatus NavigateTo(IBotFrame& frame, const Character& bot, FixedVector2 target,
                          Fixed reachDistanceSquared = DEFAULT_REACH_SQUARED);

    // Both end the character's navigation.
    static TreeStatus Failure(IBotFrame& frame, int characterId);
    static TreeStatus Success(IBotFrame& frame, int characterId);

    /// Only solid static colliders block.
    static bool IsStraightPathBlocked(IBotFrame& frame, FixedVector2 position, FixedVector2 pathPoint);

private:
    /// Builds the search, which a finder lacks until its first walk, from the map's mesh; a map without one is logged
    /// once.
    bool PrepareSearch(const SimMap& map);
    TreeStatus Running(IBotFrame& frame, int characterId) const;

    std::optional<NavPathFinder> m_pathFinder;
    bool m_errorPrinted = false;
};

} // namespace tussel
