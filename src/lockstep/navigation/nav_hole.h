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

} // namespace tussel
