#pragma once

#include "lockstep/physics/placed_shape.h"

#include <array>

namespace tussel {

/// A point at which a path may bend around a hole.
struct NavCorner {
    FixedVector2 Position;
    /// The outward normals of the two sides that meet here.
    std::array<FixedVector2, 2> Sides;
};

/// A stretch of a line, in fractions of its length.
struct LineStretch {
    Fixed From;
    Fixed To;
};

/// The ground that a shape takes out of a navigation mesh: the tightest octagon, turned as the shape is, that holds
/// every point within a clearance of it.
class NavHole {
public:
    static constexpr std::size_t CORNER_COUNT = 8;

    NavHole(const PlacedShape& shape, Fixed clearance);

    NavHole Grown(Fixed margin) const { return {m_shape, m_clearance + margin}; }
    /// Anticlockwise.
    std::array<NavCorner, CORNER_COUNT> Corners() const;
    Bounds2D Bounds() const;

    /// Whether any point of the line, which may have no length, lies inside.
    bool Blocks(FixedVector2 start, FixedVector2 end) const;
    std::optional<LineStretch> Covered(FixedVector2 start, FixedVector2 end) const;

private:
    /// A place in the shape's own space, measured across the octagon's four pairs of sides: x, y, x + y and x - y.
    using Measures = std::array<Fixed, 4>;

    Measures Measure(FixedVector2 point) const;

    PlacedShape m_shape;
    /// Lined up with the world's axes, so that turning into the shape's own space changes nothing and is skipped.
    bool m_isUpright;
    Fixed m_clearance;
    /// The inside is where each measure is smaller than its limit, sign aside.
    Measures m_limits;
};

// In the header, since every test of a line on the mesh asks it of each hole near the line.

inline NavHole::Measures NavHole::Measure(FixedVector2 point) const {
    const FixedVector2 offset = point - m_shape.Centre;
    const FixedVector2 local = m_isUpright ? offset : m_shape.ToLocal(offset);
    return {local.X, local.Y, local.X + local.Y, local.X - local.Y};
}

inline bool NavHole::Blocks(FixedVector2 start, FixedVector2 end) const {
    const Measures from = Measure(start);
    const Measures to = Measure(end);

    // First whether the whole octagon lies to one side of the line. Raw factors keep this exact for short lines.
    const std::int64_t alongX = (to[0] - from[0]).Raw();
    const std::int64_t alongY = (to[1] - from[1]).Raw();
    const Fixed aside = FixedMath::Abs(from[1] * alongX - from[0] * alongY);
    const std::int64_t weightOfX = std::abs(alongY);
    const std::int64_t weightOfY = std::abs(alongX);
    const Fixed reach = FixedMath::Max(m_limits[0] * weightOfX + (m_limits[2] - m_limits[0]) * weightOfY,
                                       m_limits[1] * weightOfY + (m_limits[2] - m_limits[1]) * weightOfX);
    if (aside > reach) {
        return false;
    }
    for (std::size_t i = 0; i < m_limits.size(); ++i) {
        if (FixedMath::Min(from[i], to[i]) >= m_limits[i] || FixedMath::Max(from[i], to[i]) <= -m_limits[i]) {
            return false;
        }
    }
    return true;
}

} // namespace tussel
