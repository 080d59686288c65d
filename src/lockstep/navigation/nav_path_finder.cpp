#include "lockstep/navigation/nav_path_finder.h"

namespace tussel {
namespace {

/// A taut path only grazes a hole, so it never bends at a corner that faces it squarely or turns its back on it.
bool CanBendAt(const NavCorner& corner, FixedVector2 from) {
    constexpr Fixed SLACK = NavMesh::MARGIN * 2;
    const FixedVector2 offset = from - corner.Position;
    const Fixed first = FixedVector2::Dot(offset, corner.Sides[0]);
    const Fixed second = FixedVector2::Dot(offset, corner.Sides[1]);
    return FixedMath::Min(first, second) <= SLACK && FixedMath::Max(first, second) >= -SLACK;
}

} // namespace

NavPathFinder::NavPathFinder(const NavMesh& mesh) : m_mesh(&mesh) {
    m_firstBends.reserve(mesh.Corners().size());
    m_lastBends.reserve(mesh.Corners().size());
    m_path.reserve(mesh.Corners().size() + 2);
}

std::span<const FixedVector3> NavPathFinder::FindPath(FixedVector2 start, FixedVector2 target) {
    start = m_mesh->NearestPoint(start);
    target = m_mesh->NearestPoint(target);

    m_path.clear();
    m_path.push_back(start.XOY());
    if (!m_mesh->IsClear(start, target)) {
        const auto route = FindRoute(start, target);
        if (!route) {
            return {};
        }
        for (auto corner = route->First; corner != route->Last; corner = m_mesh->NextCorner(corner, route->Last)) {
            m_path.push_back(m_mesh->Corners()[corner].Position.XOY());
        }
        m_path.push_back(m_mesh->Corners()[route->Last].Position.XOY());
    }
    m_path.push_back(target.XOY());
    return m_path;
}

std::optional<NavPathFinder::Route> NavPathFinder::FindRoute(FixedVector2 start, FixedVector2 target) {
    ListBends(start, target, m_firstBends);
    ListBends(target, start, m_lastBends);

    std::optional<Route> best;
    Fixed shortest = NavMesh::NO_ROUTE;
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
            if (!IsInSight(first, start)) {
                break;
            }
            if (IsInSight(last, target)) {
                shortest = length;
                best = {first.Corner, last.Corner};
            }
        }
    }
    return best;
}

void NavPathFinder::ListBends(FixedVector2 end, FixedVector2 otherEnd, std::vector<Bend>& bends) const {
    bends.clear();
    const auto corners = m_mesh->Corners();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        if (CanBendAt(corners[index], end)) {
            const Fixed distance = FixedVector2::Distance(end, corners[index].Position);
            const Fixed onward = FixedVector2::Distance(corners[index].Position, otherEnd);
            bends.push_back({distance + onward, distance, static_cast<NavMesh::CornerIndex>(index), std::nullopt});
        }
    }
    std::ranges::sort(bends, {}, [](const Bend& bend) { return std::pair(bend.LowerBound.Raw(), bend.Corner); });
}

bool NavPathFinder::IsInSight(Bend& bend, FixedVector2 end) const {
    if (!bend.IsInSight) {
        bend.IsInSight = m_mesh->IsClear(end, m_mesh->Corners()[bend.Corner].Position);
    }
    return *bend.IsInSight;
}

} // namespace tussel
