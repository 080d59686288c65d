/*
 * Turns a placed shape and a clearance into an octagon, kept as four limits on measures taken in
 * the shape's own space. Corners and bounds are derived from those limits on demand. Covered
 * relies on Blocks to reject lines that miss, then clips the line against one pair of sides after
 * another.
 */
#include "lockstep/navigation/nav_hole.h"

namespace tussel {
namespace {

// Slightly above the true root, so the diagonal sides do not cut into the clearance.
constexpr Fixed ROOT_OF_TWO = 1.41422_fx;
constexpr Fixed ROOT_OF_HALF = 0.70711_fx;

} // namespace

NavHole::NavHole(const PlacedShape& shape, Fixed clearance)
    : m_shape(shape), m_isUpright(shape.Axis == FixedVector2::RIGHT), m_clearance(clearance) {
    const Fixed rounding = shape.Radius + clearance;
    // A half size of 2 by 1 with a rounding of 1 gives limits 3, 2 and about 4.414.
    const Fixed diagonal = shape.HalfSize.X + shape.HalfSize.Y + rounding * ROOT_OF_TWO;
    m_limits = {shape.HalfSize.X + rounding, shape.HalfSize.Y + rounding, diagonal, diagonal};
}

std::array<NavCorner, NavHole::CORNER_COUNT> NavHole::Corners() const {
    const Fixed x = m_limits[0];
    const Fixed y = m_limits[1];
    // Where a diagonal side meets a straight one: with those limits, x is 2.414 at y = 2.
    const Fixed innerX = m_limits[2] - y;
    const Fixed innerY = m_limits[2] - x;
    const std::array<FixedVector2, CORNER_COUNT / 2> positions{{{x, innerY}, {innerX, y}, {-innerX, y}, {-x, innerY}}};
    constexpr std::array<FixedVector2, CORNER_COUNT / 2 + 1> NORMALS{
        {{1, 0}, {ROOT_OF_HALF, ROOT_OF_HALF}, {0, 1}, {-ROOT_OF_HALF, ROOT_OF_HALF}, {-1, 0}}};

    std::array<NavCorner, CORNER_COUNT> corners;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const FixedVector2 offset = m_shape.ToWorld(positions[i]);
        const FixedVector2 before = m_shape.ToWorld(NORMALS[i]);
        const FixedVector2 after = m_shape.ToWorld(NORMALS[i + 1]);
        corners[i] = {m_shape.Centre + offset, {before, after}};
        // The octagon is symmetric about its centre, so the other four corners are the first four
        // negated, still in anticlockwise order.
        corners[i + positions.size()] = {m_shape.Centre - offset, {-before, -after}};
    }
    return corners;
}

Bounds2D NavHole::Bounds() const {
    Bounds2D bounds{m_shape.Centre, m_shape.Centre};
    for (const NavCorner& corner : Corners()) {
        bounds = bounds.Joined({corner.Position, corner.Position});
    }
    return bounds;
}

std::optional<LineStretch> NavHole::Covered(FixedVector2 start, FixedVector2 end) const {
    if (!Blocks(start, end)) {
        return std::nullopt;
    }
    const Measures from = Measure(start);
    const Measures to = Measure(end);
    LineStretch covered{0, 1};
    for (std::size_t i = 0; i < m_limits.size(); ++i) {
        // A line parallel to these sides sets no bounds, and Blocks has already found it between
        // them.
        if (const Fixed change = to[i] - from[i]; change != 0) {
            // From -4 to 4 with a limit of 2, the crossings are at 0.25 and 0.75. They swap when
            // the line runs the other way.
            const Fixed atLow = (-m_limits[i] - from[i]) / change;
            const Fixed atHigh = (m_limits[i] - from[i]) / change;
            covered.From = FixedMath::Max(covered.From, FixedMath::Min(atLow, atHigh));
            covered.To = FixedMath::Min(covered.To, FixedMath::Max(atLow, atHigh));
        }
    }
    // Rounding can leave nothing of a line that barely touches.
    return covered.From < covered.To ? std::optional(covered) : std::nullopt;
}

} // namespace tussel
