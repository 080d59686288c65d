#pragma once

#include "lockstep/navigation/nav_mesh.h"

namespace tussel {

/// Shortest paths on one navigation mesh. An answer depends only on the mesh and the two ends, and a search allocates
/// nothing.
class NavPathFinder {
public:
    /// The mesh must outlive the finder.
    explicit NavPathFinder(const NavMesh& mesh);

    /// The points (x, height, y) from the start to the target, each end snapped to the nearest point of the mesh: at
    /// least two, even for equal ends, or none when there is no way. They last until the next search.
    std::span<const FixedVector3> FindPath(FixedVector2 start, FixedVector2 target);

private:
    /// A corner at which a path might take its first or its last bend.
    struct Bend {
        /// No path by this corner is shorter.
        Fixed LowerBound;
        /// From the end of the path that it belongs to.
        Fixed Distance;
        NavMesh::CornerIndex Corner;
        /// Of a first bend, whether the start is in sight: tested only once it matters. A last bend's sight of the
        /// target is kept toward the target.
        std::optional<bool> IsInSight;
    };

    /// A corner's distance to the target and whether it is in sight of it, each worked out once it matters and kept
    /// while the target stays where it was: a walker's goal seldom moves between searches.
    struct TowardTarget {
        /// The number of the target that it is for; 0 before any.
        std::uint32_t Target = 0;
        std::optional<Fixed> Distance;
        std::optional<bool> IsInSight;
    };

    struct Route {
        NavMesh::CornerIndex First;
        NavMesh::CornerIndex Last;
    };

    /// The last point snapped at one end. A walker's goal seldom moves between searches, and snapping is a good part
    /// of a short search.
    struct Snap {
        FixedVector2 Point;
        FixedVector2 OnMesh;
        bool IsSet = false;
    };

    FixedVector2 Snapped(Snap& last, FixedVector2 point) const;
    /// Between ends on the mesh, into m_path. Answers whether there is a way.
    bool Search(FixedVector2 start, FixedVector2 target);

    void AppendRoute(Route route);
    /// For an end behind a slit so narrow that no corner is in sight of it. Answers whether there is a way.
    bool AppendWayByRim(FixedVector2 start, FixedVector2 target);
    std::optional<Route> FindRoute(FixedVector2 start, FixedVector2 target);
    /// The shortest route, if it is shorter than `limit`.
    std::optional<Route> FindRouteBelow(Fixed limit, FixedVector2 start, FixedVector2 target);
    void ListBends(Fixed limit, FixedVector2 start, FixedVector2 target);
    /// Whether the corner is in sight of the end, tested once: `kept` holds the answer.
    bool IsInSight(std::optional<bool>& kept, FixedVector2 end, NavMesh::CornerIndex corner) const;
    /// For the target of the last listing of bends.
    TowardTarget& Toward(NavMesh::CornerIndex corner);

    const NavMesh* m_mesh;
    std::vector<Bend> m_firstBends;
    std::vector<Bend> m_lastBends;
    /// By corner, for m_bendTarget, which is numbered m_bendTargetNumber.
    std::vector<TowardTarget> m_towardTarget;
    FixedVector2 m_bendTarget;
    std::uint32_t m_bendTargetNumber = 0;
    std::vector<FixedVector3> m_path;
    Snap m_start;
    Snap m_target;
    /// Whether m_path is the way between the last two ends; empty before the first search. A walker that stands
    /// still asks the same again.
    std::optional<bool> m_foundLast;
};

} // namespace tussel
