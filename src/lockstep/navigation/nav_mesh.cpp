/*
 * Bakes obstacles and seeds into a mesh, then answers where the nearest ground is and how to get
 * off an awkward spot. The constructor runs its stages in a fixed order: holes first, since every
 * sight test needs them, then the corners reachable from the seeds, then the rim, whose edges each
 * need a corner in sight, and last the table of routes between corners. Indices tie the stages
 * together, so holes, corners and rim edges must keep the order in which their bounds were
 * indexed.
 */
#include "lockstep/navigation/nav_mesh.h"

#include <atomic>
#include <stdexcept>

namespace tussel {
namespace {

/// Routes take the cube of the number of corners to work out.
constexpr std::size_t MOST_OBSTACLES = 512;
/// Beyond every hole, and near enough for squared distances.
constexpr Fixed WORLD_EDGE = ShapeConfig::MAX_SIZE * 4;

// Atomic, so that meshes built on several threads at once still get different serials.
std::atomic<std::uint64_t> builtMeshes = 0;

} // namespace

NavMesh::NavMesh(std::span<const PlacedShape> obstacles, Fixed clearance, std::span<const FixedVector2> seeds)
    : m_serial(++builtMeshes) {
    if (obstacles.size() + seeds.size() > MOST_OBSTACLES) {
        throw std::invalid_argument("there are more than " + std::to_string(MOST_OBSTACLES) + " obstacles and seeds");
    }
    CutHoles(obstacles, clearance);
    for (const FixedVector2 seed : seeds) {
        // A line of no length tests a single point. This needs the holes, so it comes after
        // CutHoles.
        if (!IsClear(seed, seed)) {
            throw std::invalid_argument("the seed (" + seed.X.ToString() + ", " + seed.Y.ToString() +
                                        ") is not on clear ground");
        }
    }
    FindCorners(seeds);
    TraceRim();
    WorkOutRoutes();
}

void NavMesh::CutHoles(std::span<const PlacedShape> obstacles, Fixed clearance) {
    std::vector<Bounds2D> bounds;
    for (const PlacedShape& obstacle : obstacles) {
        // The holes are stored without the margin but indexed with it, so the index also serves
        // OpenStretches, which grows them by half the margin. Positions in the index are positions
        // in m_holes.
        bounds.push_back(m_holes.emplace_back(obstacle, clearance).Grown(MARGIN).Bounds());
    }
    m_holeIndex.Rebuild(bounds);
}

void NavMesh::FindCorners(std::span<const FixedVector2> seeds) {
    std::vector<NavCorner> unseen;
    for (const NavHole& hole : m_holes) {
        for (const NavCorner& corner : hole.Grown(MARGIN).Corners()) {
            // A corner of one hole may lie inside another, where no path can bend.
            if (IsClear(corner.Position, corner.Position)) {
                unseen.push_back(corner);
            }
        }
    }

    for (const FixedVector2 seed : seeds) {
        // Seeds come first and have no sides, so their normals are zero.
        m_corners.push_back({seed, {}});
    }
    // A flood fill in which m_corners is its own queue: each corner takes the unseen ones in its
    // sight, and they are searched from in turn. What is still unseen at the end cannot be reached
    // from a seed and is dropped.
    for (std::size_t next = 0; next < m_corners.size(); ++next) {
        // The unseen corners go to the front and the returned range is the tail, now in sight. The
        // stable order keeps corner indices the same from one bake to the next.
        const auto seen = std::ranges::stable_partition(
            unseen, [&](const NavCorner& corner) { return !IsClear(m_corners[next].Position, corner.Position); });
        m_corners.insert(m_corners.end(), seen.begin(), seen.end());
        unseen.erase(seen.begin(), seen.end());
    }

    std::vector<Bounds2D> points;
    points.reserve(m_corners.size());
    for (const NavCorner& corner : m_corners) {
        points.push_back({corner.Position, corner.Position});
    }
    m_cornerIndex.Rebuild(points);
}

void NavMesh::TraceRim() {
    std::vector<Bounds2D> bounds;
    const auto addIfReachable = [&](FixedVector2 start, FixedVector2 end) {
        RimEdge edge{start, (end - start).Normalized(), FixedVector2::Distance(start, end), 0};
        // Takes the first corner that sees the middle. An edge that no corner sees belongs to
        // walled-off ground and is left out.
        while (edge.Lookout < m_corners.size() && !IsClear(m_corners[edge.Lookout].Position, edge.Middle())) {
            ++edge.Lookout;
        }
        if (edge.Lookout < m_corners.size()) {
            m_rim.push_back(edge);
            // Pushed together with the edge, so that index positions match m_rim.
            bounds.push_back(Bounds2D::Between(start, end));
        }
    };

    for (const NavHole& hole : m_holes) {
        const auto corners = hole.Grown(MARGIN).Corners();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const FixedVector2 start = corners[i].Position;
            const FixedVector2 end = corners[(i + 1) % corners.size()].Position;
            for (const LineStretch& open : OpenStretches(start, end)) {
                addIfReachable(FixedVector2::Lerp(start, end, open.From), FixedVector2::Lerp(start, end, open.To));
            }
        }
    }
    m_rimIndex.Rebuild(bounds);
}

std::vector<LineStretch> NavMesh::OpenStretches(FixedVector2 start, FixedVector2 end) const {
    // With half the margin, what is left is clear of every hole, while holes whose sides line up keep both sides.
    std::vector<LineStretch> covered;
    m_holeIndex.ForEach(Bounds2D::Between(start, end), [&](std::size_t index) {
        if (const auto stretch = m_holes[index].Grown(MARGIN / 2).Covered(start, end)) {
            covered.push_back(*stretch);
        }
    });
    std::ranges::sort(covered, {}, &LineStretch::From);
    // Ends the sweep, so that the gap after the last hole is recorded too. It belongs last, which
    // it is without sorting because every covered stretch starts before 1.
    covered.push_back({1, 1});

    std::vector<LineStretch> open;
    Fixed reached = 0;
    for (const LineStretch& stretch : covered) {
        // Stretches 0.2 to 0.5 and 0.4 to 0.6 leave 0 to 0.2 and 0.6 to 1 open. The overlap adds
        // no gap, because `reached` never moves back.
        if (stretch.From > reached) {
            open.push_back({reached, stretch.From});
        }
        reached = FixedMath::Max(reached, stretch.To);
    }
    return open;
}

void NavMesh::WorkOutRoutes() {
    const std::size_t count = m_corners.size();
    // Two of these add up to 2,097,152,000, which still fits 32 signed bits and is not shorter
    // than one, so unreachable pairs stay that way. Their next corner stays 0 and means nothing.
    m_lengths.assign(count * count, static_cast<std::int32_t>(NO_ROUTE.Raw()));
    m_nextCorners.assign(count * count, 0);

    for (std::size_t from = 0; from < count; ++from) {
        for (std::size_t to = from; to < count; ++to) {
            const FixedVector2 start = m_corners[from].Position;
            const FixedVector2 end = m_corners[to].Position;
            if (IsClear(start, end)) {
                // Two corners in one place count as a step apart, or routes could circle between them.
                const Fixed length = from == to ? 0 : FixedVector2::Distance(start, end) + Fixed::EPSILON;
                m_lengths[Cell(from, to)] = m_lengths[Cell(to, from)] = static_cast<std::int32_t>(length.Raw());
                m_nextCorners[Cell(from, to)] = static_cast<CornerIndex>(to);
                m_nextCorners[Cell(to, from)] = static_cast<CornerIndex>(from);
            }
        }
    }

    // Floyd and Warshall's method, on one half of the table since lengths are the same both ways.
    for (std::size_t via = 0; via < count; ++via) {
        // The row of `via` serves for both legs, which is why every change is also written to the
        // mirrored cell.
        const std::int32_t* fromVia = &m_lengths[Cell(via, 0)];
        for (std::size_t from = 0; from < count; ++from) {
            std::int32_t* direct = &m_lengths[Cell(from, 0)];
            for (std::size_t to = from + 1; to < count; ++to) {
                if (const std::int32_t length = fromVia[from] + fromVia[to]; length < direct[to]) {
                    direct[to] = m_lengths[Cell(to, from)] = length;
                    // The first step towards `to` is now the first step towards `via`, and
                    // likewise from the other end. If 0 reaches 2 through 1, both directions store
                    // 1.
                    m_nextCorners[Cell(from, to)] = m_nextCorners[Cell(from, via)];
                    m_nextCorners[Cell(to, from)] = m_nextCorners[Cell(to, via)];
                }
            }
        }
    }
}

bool NavMesh::IsClear(FixedVector2 start, FixedVector2 end) const {
    return !m_holeIndex.Any(Bounds2D::Between(start, end),
                            [&](std::size_t index) { return m_holes[index].Blocks(start, end); });
}

FixedVector2 NavMesh::NearestPoint(FixedVector2 point) const {
    // Keeps squared distances in range. A point beyond the edge comes back moved, so Contains is
    // false for it.
    point = {FixedMath::Clamp(point.X, -WORLD_EDGE, WORLD_EDGE), FixedMath::Clamp(point.Y, -WORLD_EDGE, WORLD_EDGE)};
    if (m_rim.empty()) {
        return point;
    }
    // Ground in no hole may still be walled off from the seeds. Then a hole hides the rim from it.
    const FixedVector2 onRim = NearestRimEdge(point).NearestTo(point);
    // A point inside a hole fails this as well, since the line starts there.
    return IsClear(point, onRim) ? point : onRim;
}

NavMesh::WayOut NavMesh::FindWayOut(FixedVector2 point) const {
    const RimEdge& edge = NearestRimEdge(point);
    // The stretch between the first two points runs along one edge, and the lookout was chosen for
    // its clear view of the middle. A mesh without a rim makes NearestRimEdge throw
    // std::out_of_range.
    return {edge.NearestTo(point), edge.Middle(), edge.Lookout};
}

const NavMesh::RimEdge& NavMesh::NearestRimEdge(FixedVector2 point) const {
    constexpr Fixed FIRST_RANGE = 2;
    std::size_t nearest = 0;
    Fixed nearestSquared = Fixed::MAX_VALUE;
    const auto consider = [&](std::size_t index) {
        // Squared distances order the edges just as well and save the roots. On a tie the edge
        // visited first stays.
        const Fixed squared = FixedVector2::DistanceSquared(point, m_rim[index].NearestTo(point));
        if (squared < nearestSquared) {
            nearest = index;
            nearestSquared = squared;
        }
    };
    for (Fixed range = FIRST_RANGE; range <= WORLD_EDGE * 4; range *= 2) {
        m_rimIndex.ForEach(Bounds2D::Around(point, {range, range}), consider);
        // A square box reaches farther at its corners than at its sides. At range 2 it may find an
        // edge at (1.8, 1.8), 6.48 squared, and miss one 2.1 straight ahead, 4.41 squared. Only a
        // distance within the range rules out everything outside the box, so otherwise the range
        // doubles.
        if (nearestSquared <= range * range) {
            break;
        }
    }
    return m_rim.at(nearest);
}

} // namespace tussel
