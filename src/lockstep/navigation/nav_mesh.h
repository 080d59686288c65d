#pragma once

#include "lockstep/navigation/nav_hole.h"
#include "lockstep/physics/bounds_index.h"

namespace tussel {

/// The ground on which a walker keeps a clearance from every obstacle, and can reach one of the seed points.
///
/// It is held as the plane less one hole for each obstacle. Shortest paths bend only at the holes' corners, so baking
/// works out the route between every two corners, and a search is left with getting on and off. Baking is fixed-point
/// throughout, and a baked mesh never changes.
class NavMesh {
public:
    using CornerIndex = std::uint16_t;

    /// Corners and the rim lie this far outside the holes, so that rounding never puts them inside.
    static constexpr Fixed MARGIN = 0.03125_fx;
    /// What RouteLength gives for corners in separate parts of the mesh. Two of them can be added.
    static constexpr Fixed NO_ROUTE = 16'000;

    /// Throws std::invalid_argument when a seed lies within the clearance of an obstacle, or there are too many.
    NavMesh(std::span<const PlacedShape> obstacles, Fixed clearance, std::span<const FixedVector2> seeds);

    /// The point itself when it is on the mesh.
    FixedVector2 NearestPoint(FixedVector2 point) const;
    bool Contains(FixedVector2 point) const { return NearestPoint(point) == point; }
    /// Whether a line that starts on the mesh stays on it.
    bool IsClear(FixedVector2 start, FixedVector2 end) const;

    /// A way from a point to a corner that is clear but seldom short: to the rim, along it, and then across.
    struct WayOut {
        FixedVector2 OntoRim;
        FixedVector2 OffRim;
        CornerIndex Corner;
    };
    /// Every point of a mesh with any holes has one.
    WayOut FindWayOut(FixedVector2 point) const;

    /// Tells meshes apart for memos of their answers: no two meshes that one program builds share one.
    std::uint64_t Serial() const { return m_serial; }

    /// The seeds count among them.
    std::span<const NavCorner> Corners() const { return m_corners; }
    /// Calls visit(index) for each corner within `area`, edges included, in the order of Corners().
    template <class Visit> void ForEachCornerIn(const Bounds2D& area, Visit&& visit) const {
        m_cornerIndex.ForEach(area, std::forward<Visit>(visit));
    }
    Fixed RouteLength(CornerIndex from, CornerIndex to) const { return Fixed::FromRaw(m_lengths[Cell(from, to)]); }
    CornerIndex NextCorner(CornerIndex from, CornerIndex to) const { return m_nextCorners[Cell(from, to)]; }

private:
    /// A straight piece of the mesh's outline.
    struct RimEdge {
        FixedVector2 Start;
        FixedVector2 Direction;
        Fixed Length;
        /// A corner in sight of its middle.
        CornerIndex Lookout;

        FixedVector2 At(Fixed distance) const { return Start + Direction * distance; }
        FixedVector2 Middle() const { return At(Length / 2); }
        FixedVector2 NearestTo(FixedVector2 point) const {
            return At(FixedMath::Clamp(FixedVector2::Dot(point - Start, Direction), 0, Length));
        }
    };

    void CutHoles(std::span<const PlacedShape> obstacles, Fixed clearance);
    void FindCorners(std::span<const FixedVector2> seeds);
    void TraceRim();
    std::vector<LineStretch> OpenStretches(FixedVector2 start, FixedVector2 end) const;
    void WorkOutRoutes();

    const RimEdge& NearestRimEdge(FixedVector2 point) const;
    std::size_t Cell(std::size_t from, std::size_t to) const { return from * m_corners.size() + to; }

    std::uint64_t m_serial;
    std::vector<NavHole> m_holes;
    BoundsIndex m_holeIndex;
    std::vector<RimEdge> m_rim;
    BoundsIndex m_rimIndex;
    std::vector<NavCorner> m_corners;
    BoundsIndex m_cornerIndex;
    /// Raw lengths, at half the size of a Fixed so that the table stays in the cache.
    std::vector<std::int32_t> m_lengths;
    std::vector<CornerIndex> m_nextCorners;
};

} // namespace tussel
