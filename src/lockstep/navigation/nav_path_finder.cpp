#include "lockstep/navigation/nav_path_finder.h"

namespace tussel {
namespace {

/// A taut path only grazes a hole, so it never bends at a corner whose sides both face, or both turn away from, the
/// point at `offset` that it comes from.
inline bool CanBendAt(const NavCorner& corner, FixedVector2 offset) {
    constexpr Fixed SLACK = NavMesh::MARGIN * 2;
    const Fixed first = FixedVector2::Dot(offset, corner.Sides[0]);
    const Fixed second = FixedVector2::Dot(offset, corner.Sides[1]);
    return FixedMath::Min(first, second) <= SLACK && FixedMath::Max(first, second) >= -SLACK;
}

/// At most the true length and at least 92% of it, without a root.
inline Fixed UnderestimatedLength(FixedVector2 vector) {
    const Fixed x = FixedMath::Abs(vector.X);
    const Fixed y = FixedMath::Abs(vector.Y);
    return FixedMath::Max(FixedMath::Max(x, y), (x + y) * 0.707_fx);
}

/// Walkers with finders of their own often snap one point in the same tick: one's start is another's goal, or two of
/// a walker's finders start where it stands. A snap depends only on the mesh and the point, so a few recent ones serve
/// every finder on a thread.
struct RecentSnap {
    std::uint64_t Mesh = 0;
    FixedVector2 Point;
    FixedVector2 OnMesh;
};
constexpr std::size_t RECENT_SNAP_COUNT = 8;
thread_local std::array<RecentSnap, RECENT_SNAP_COUNT> recentSnaps;
thread_local std::size_t nextRecentSnap = 0;

FixedVector2 RememberedNearestPoint(const NavMesh& mesh, FixedVector2 point) {
    for (const RecentSnap& snap : recentSnaps) {
        if (snap.Mesh == mesh.Serial() && snap.Point == point) {
            return snap.OnMesh;
        }
    }
    const FixedVector2 onMesh = mesh.NearestPoint(point);
    recentSnaps[nextRecentSnap] = {mesh.Serial(), point, onMesh};
    nextRecentSnap = (nextRecentSnap + 1) % RECENT_SNAP_COUNT;
    return onMesh;
}

} // namespace

NavPathFinder::NavPathFinder(const NavMesh& mesh) : m_mesh(&mesh) {
    m_firstBends.reserve(mesh.Corners().size());
    m_lastBends.reserve(mesh.Corners().size());
    m_towardTarget.resize(mesh.Corners().size());
    constexpr std::size_t MOST_POINTS_BESIDE_CORNERS = 6;
    m_path.reserve(mesh.Corners().size() + MOST_POINTS_BESIDE_CORNERS);
}

std::span<const FixedVector3> NavPathFinder::FindPath(FixedVector2 start, FixedVector2 target) {
    if (!m_foundLast || m_start.Point != start || m_target.Point != target) {
        m_foundLast = Search(Snapped(m_start, start), Snapped(m_target, target));
    }
    return *m_foundLast ? std::span<const FixedVector3>(m_path) : std::span<const FixedVector3>();
}

bool NavPathFinder::Search(FixedVector2 start, FixedVector2 target) {
    m_path.clear();
    m_path.push_back(start.XOY());
    if (!m_mesh->IsClear(start, target)) {
        if (const auto route = FindRoute(start, target)) {
            AppendRoute(*route);
        } else if (!AppendWayByRim(start, target)) {
            return false;
        }
    }
    m_path.push_back(target.XOY());
    return true;
}

FixedVector2 NavPathFinder::Snapped(Snap& last, FixedVector2 point) const {
    if (!last.IsSet || last.Point != point) {
        last = {point, RememberedNearestPoint(*m_mesh, point), true};
    }
    return last.OnMesh;
}

void NavPathFinder::AppendRoute(Route route) {
    for (auto corner = route.First; corner != route.Last; corner = m_mesh->NextCorner(corner, route.Last)) {
        m_path.push_back(m_mesh->Corners()[corner].Position.XOY());
    }
    m_path.push_back(m_mesh->Corners()[route.Last].Position.XOY());
}

bool NavPathFinder::AppendWayByRim(FixedVector2 start, FixedVector2 target) {
    const NavMesh::WayOut out = m_mesh->FindWayOut(start);
    const NavMesh::WayOut in = m_mesh->FindWayOut(target);
    if (m_mesh->RouteLength(out.Corner, in.Corner) >= NavMesh::NO_ROUTE) {
        return false;
    }
    m_path.insert(m_path.end(), {out.OntoRim.XOY(), out.OffRim.XOY()});
    AppendRoute({out.Corner, in.Corner});
    m_path.insert(m_path.end(), {in.OffRim.XOY(), in.OntoRim.XOY()});
    return true;
}

std::optional<NavPathFinder::Route> NavPathFinder::FindRoute(FixedVector2 start, FixedVector2 target) {
    // Most detours are short, and only the few corners near the straight line can be part of a short one.
    constexpr Fixed FIRST_DETOUR = 1.5_fx;
    constexpr int DETOUR_GROWTH = 4;
    const Fixed straight = FixedVector2::Distance(start, target);
    for (Fixed detour = FIRST_DETOUR;; detour *= DETOUR_GROWTH) {
        const Fixed limit = FixedMath::Min(straight + detour, NavMesh::NO_ROUTE);
        const auto route = FindRouteBelow(limit, start, target);
        if (route || limit == NavMesh::NO_ROUTE) {
            return route;
        }
    }
}

std::optional<NavPathFinder::Route> NavPathFinder::FindRouteBelow(Fixed limit, FixedVector2 start,
                                                                  FixedVector2 target) {
    ListBends(limit, start, target);

    std::optional<Route> best;
    Fixed shortest = limit;
    for (Bend& first : m_firstBends) {
        if (first.LowerBound >= shortest) {
            break;
        }
        for (Bend& last : m_lastBends) {
            if (last.LowerBound >= shortest) {
                break;
            }
            const Fixed length = first.Distance + m_mesh->RouteLength(first.Corner, last.Corner) + last.Distance;
            if (length >= shortest) {
                continue;
            }
            if (!IsInSight(first.IsInSight, start, first.Corner)) {
                break;
            }
            if (IsInSight(Toward(last.Corner).IsInSight, m_bendTarget, last.Corner)) {
                shortest = length;
                best = {first.Corner, last.Corner};
            }
        }
    }
    return best;
}

void NavPathFinder::ListBends(Fixed limit, FixedVector2 start, FixedVector2 target) {
    m_firstBends.clear();
    m_lastBends.clear();
    if (m_bendTargetNumber == 0 || target != m_bendTarget) {
        m_bendTarget = target;
        if (++m_bendTargetNumber == 0) {
            std::ranges::fill(m_towardTarget, TowardTarget{});
            m_bendTargetNumber = 1;
        }
    }
    const auto corners = m_mesh->Corners();
    const auto consider = [&](std::size_t at) {
        const auto index = static_cast<NavMesh::CornerIndex>(at);
        const FixedVector2 toStart = start - corners[index].Position;
        const FixedVector2 toTarget = target - corners[index].Position;
        if (UnderestimatedLength(toStart) + UnderestimatedLength(toTarget) >= limit) {
            return;
        }
        const bool canBeFirst = CanBendAt(corners[index], toStart);
        const bool canBeLast = CanBendAt(corners[index], toTarget);
        if (!canBeFirst && !canBeLast) {
            return;
        }
        const Fixed fromStart = toStart.Magnitude();
        std::optional<Fixed>& kept = Toward(index).Distance;
        if (!kept) {
            kept = toTarget.Magnitude();
        }
        const Fixed fromTarget = *kept;
        if (canBeFirst) {
            m_firstBends.push_back({fromStart + fromTarget, fromStart, index, std::nullopt});
        }
        if (canBeLast) {
            m_lastBends.push_back({fromStart + fromTarget, fromTarget, index, std::nullopt});
        }
    };
    // The estimate is at least the distance along either axis, so a corner whose distances to the two ends along one
    // axis already add up to the limit is no bend. That leaves a rectangle around the ends.
    const FixedVector2 span = FixedVector2(FixedMath::Abs(target.X - start.X), FixedMath::Abs(target.Y - start.Y));
    if (span.X < limit && span.Y < limit) {
        const FixedVector2 spare(Fixed::FromRaw((limit - span.X).Raw() / 2),
                                 Fixed::FromRaw((limit - span.Y).Raw() / 2));
        const Bounds2D ends = Bounds2D::Between(start, target);
        m_mesh->ForEachCornerIn({ends.Min - spare, ends.Max + spare}, consider);
    }

    const auto promise = [](const Bend& bend) { return std::pair(bend.LowerBound.Raw(), bend.Corner); };
    std::ranges::sort(m_firstBends, {}, promise);
    std::ranges::sort(m_lastBends, {}, promise);
}

NavPathFinder::TowardTarget& NavPathFinder::Toward(NavMesh::CornerIndex corner) {
    TowardTarget& toward = m_towardTarget[corner];
    if (toward.Target != m_bendTargetNumber) {
        toward = {.Target = m_bendTargetNumber};
    }
    return toward;
}

bool NavPathFinder::IsInSight(std::optional<bool>& kept, FixedVector2 end, NavMesh::CornerIndex corner) const {
    if (!kept) {
        kept = m_mesh->IsClear(end, m_mesh->Corners()[corner].Position);
    }
    return *kept;
}

} // namespace tussel
