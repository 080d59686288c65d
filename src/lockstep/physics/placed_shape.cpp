/*
 * Works out how deep two shapes overlap and where a line first enters one, in fixed point and
 * without keeping any state. FindOverlap and FindEntry choose a routine by the kind of shape. A
 * box met by a circle or a line is handled in the box's own space, where its sides are upright,
 * and the result is turned back; two boxes are compared along their axes instead. Cheap
 * comparisons turn misses away before a root is taken.
 */
#include "lockstep/physics/placed_shape.h"

namespace tussel {
namespace {

using FixedMath::Abs;

/// Two raw values multiplied without rounding, so that short lengths compare correctly. Wraps as Fixed does.
Fixed ExactSquare(Fixed value) {
    return value * value.Raw();
}

// Each part is compared first, because the squares of a far offset could wrap and look small. The
// test is strict: (3, 4) against 5 ends in 25 < 25, so circles that just touch stay apart.
bool IsShorter(FixedVector2 vector, Fixed length) {
    return Abs(vector.X) < length && Abs(vector.Y) < length &&
           ExactSquare(vector.X) + ExactSquare(vector.Y) < ExactSquare(length);
}

Fixed WithSignOf(Fixed value, Fixed sign) {
    return sign < 0 ? -value : value;
}

FixedVector2 ClampToBox(FixedVector2 local, FixedVector2 halfSize) {
    return {FixedMath::Clamp(local.X, -halfSize.X, halfSize.X), FixedMath::Clamp(local.Y, -halfSize.Y, halfSize.Y)};
}

struct Heading {
    FixedVector2 Direction;
    Fixed Length;
};

// A zero offset takes the first branch and gives direction (1, 0) with length 0, so callers need
// no case for shared centres.
Heading HeadingOf(FixedVector2 offset) {
    // Along an axis, as against any wall's face, no root is needed.
    if (offset.Y == 0) {
        return {{WithSignOf(1, offset.X), 0}, Abs(offset.X)};
    }
    if (offset.X == 0) {
        return {{0, WithSignOf(1, offset.Y)}, Abs(offset.Y)};
    }
    // The rounded length of a very short offset is too coarse to divide by.
    constexpr Fixed SHORT = 0.125_fx;
    const Fixed length = offset.Magnitude();
    return {length < SHORT ? offset.Normalized() : offset / length, length};
}

std::optional<ShapeOverlap> OverlapCircles(const PlacedShape& first, const PlacedShape& second) {
    const FixedVector2 offset = second.Centre - first.Centre;
    const Fixed reach = first.Radius + second.Radius;
    if (!IsShorter(offset, reach)) {
        return std::nullopt;
    }
    const auto [normal, distance] = HeadingOf(offset);
    // The point goes no further than the first centre when the second circle reaches beyond it.
    // Centres 3 apart with radii of 2 give depth 4 - 3 = 1.
    return ShapeOverlap{second.Centre - normal * FixedMath::Min(second.Radius, distance), normal, reach - distance};
}

std::optional<ShapeOverlap> OverlapCircleAndBox(const PlacedShape& circle, const PlacedShape& box) {
    const FixedVector2 centre = box.ToLocal(circle.Centre - box.Centre);
    const FixedVector2 nearest = ClampToBox(centre, box.HalfSize);
    // A centre within the box gives no direction to its nearest point, so the circle leaves by the
    // closer face, a Y face on a tie. With half size (2, 1), a centre at (1.5, 0) has insets (0.5,
    // 1): the way out is +X, and radius 0.5 gives depth 1.
    if (nearest == centre) {
        const FixedVector2 inset = box.HalfSize - FixedVector2(Abs(centre.X), Abs(centre.Y));
        const FixedVector2 wayOut =
            inset.X < inset.Y ? FixedVector2(WithSignOf(1, centre.X), 0) : FixedVector2(0, WithSignOf(1, centre.Y));
        return ShapeOverlap{circle.Centre, -box.ToWorld(wayOut), circle.Radius + FixedMath::Min(inset.X, inset.Y)};
    }
    if (!IsShorter(nearest - centre, circle.Radius)) {
        return std::nullopt;
    }
    const auto [normal, distance] = HeadingOf(nearest - centre);
    return ShapeOverlap{box.Centre + box.ToWorld(nearest), box.ToWorld(normal), circle.Radius - distance};
}

// One axis with a gap proves the boxes apart; otherwise the axis of least depth gives the normal.
// Only a smaller depth replaces the one held, so on a tie the second box's axes win over the
// first's.
std::optional<ShapeOverlap> OverlapBoxes(const PlacedShape& first, const PlacedShape& second) {
    const FixedVector2 offset = second.Centre - first.Centre;
    ShapeOverlap shallowest{.Depth = Fixed::MAX_VALUE};
    for (const FixedVector2 axis : {second.Axis, second.Axis.Perpendicular(), first.Axis, first.Axis.Perpendicular()}) {
        const Fixed distance = FixedVector2::Dot(offset, axis);
        const Fixed depth = first.Reach(axis) + second.Reach(axis) - Abs(distance);
        if (depth <= 0) {
            return std::nullopt;
        }
        if (depth < shallowest.Depth) {
            shallowest.Depth = depth;
            shallowest.Normal = distance < 0 ? -axis : axis;
        }
    }
    shallowest.Point = second.Centre + second.ToWorld(ClampToBox(second.ToLocal(-offset), second.HalfSize));
    return shallowest;
}

// From (0, 0) to (10, 0) past a circle of radius 5 at (5, 3): the centre lies 3 aside, half the
// chord is 4, so the line enters at 5 - 4 = 1, which is fraction 0.1.
std::optional<LineEntry> EnterCircle(FixedVector2 start, FixedVector2 end, const PlacedShape& circle) {
    const FixedVector2 toCentre = circle.Centre - start;
    const FixedVector2 line = end - start;
    // The width of the line's band is overestimated here, which turns most circles away without a root.
    const Fixed band = circle.Radius * (Abs(line.X) + Abs(line.Y));
    // A line without length has a dot product of 0 and is turned away here, so the later division
    // by length never meets zero.
    if (FixedVector2::Dot(toCentre, line) <= 0 || Abs(FixedVector2::Cross(line, toCentre)) > band ||
        !circle.Bounds().Touches(Bounds2D::Between(start, end)) || IsShorter(toCentre, circle.Radius)) {
        return std::nullopt;
    }
    const auto [direction, length] = HeadingOf(line);
    const Fixed aside = FixedVector2::Cross(direction, toCentre);
    if (Abs(aside) > circle.Radius) {
        return std::nullopt;
    }
    const Fixed halfChord = FixedMath::Sqrt(circle.Radius * circle.Radius - aside * aside);
    const Fixed distance = FixedMath::Max(FixedVector2::Dot(direction, toCentre) - halfChord, 0);
    if (distance > length) {
        return std::nullopt;
    }
    const FixedVector2 point = start + direction * distance;
    return LineEntry{point, HeadingOf(point - circle.Centre).Direction, distance / length};
}

/// Where a line crosses the one of a box's two X faces that looks at its start, all in the box's own space.
std::optional<LineEntry> EnterFace(FixedVector2 start, FixedVector2 line, FixedVector2 halfSize) {
    // Without slack, rounding lets a line in through the very corner.
    constexpr Fixed SLACK = Fixed::FromRaw(8);
    // Turns away a start between the two faces, a line parallel to them and one that leads away.
    // Past this, line.X is not zero and has the sign of the gap, so the fraction cannot be
    // negative.
    if (Abs(start.X) < halfSize.X || line.X == 0 || (line.X < 0) == (start.X < 0)) {
        return std::nullopt;
    }
    const Fixed face = WithSignOf(halfSize.X, start.X);
    const Fixed gap = face - start.X;
    if (Abs(gap) > Abs(line.X)) {
        return std::nullopt;
    }
    // Multiplies before dividing, so that the ratio is not rounded first. From (-5, 0) along (10,
    // 2) to the face at -1, the gap is 4 and the crossing lies at 2 * 4 / 10 = 0.8.
    const Fixed along = start.Y + line.Y * gap.Raw() / line.X.Raw();
    if (Abs(along) > halfSize.Y + SLACK) {
        return std::nullopt;
    }
    return LineEntry{{face, along}, {WithSignOf(1, face), 0}, gap / line.X};
}

FixedVector2 Swapped(FixedVector2 vector) {
    return {vector.Y, vector.X};
}

// The Y faces are tried by swapping the axes and swapping the answer back. A start inside the box
// lies between both pairs of faces, so neither try succeeds.
std::optional<LineEntry> EnterBox(FixedVector2 start, FixedVector2 end, const PlacedShape& box) {
    const FixedVector2 from = box.ToLocal(start - box.Centre);
    const FixedVector2 line = box.ToLocal(end - box.Centre) - from;
    if (const auto entry = EnterFace(from, line, box.HalfSize)) {
        return LineEntry{box.Centre + box.ToWorld(entry->Point), box.ToWorld(entry->Normal), entry->Fraction};
    }
    if (const auto entry = EnterFace(Swapped(from), Swapped(line), Swapped(box.HalfSize))) {
        return LineEntry{box.Centre + box.ToWorld(Swapped(entry->Point)), box.ToWorld(Swapped(entry->Normal)),
                         entry->Fraction};
    }
    return std::nullopt;
}

} // namespace

std::optional<ShapeOverlap> FindOverlap(const PlacedShape& first, const PlacedShape& second) {
    if (first.IsCircle()) {
        return second.IsCircle() ? OverlapCircles(first, second) : OverlapCircleAndBox(first, second);
    }
    if (!second.IsCircle()) {
        return OverlapBoxes(first, second);
    }
    // The helper wants the circle first, so its answer runs from circle to box. The normal is
    // turned round, and the point moves to the circle's rim, since the circle is the second shape
    // here.
    auto overlap = OverlapCircleAndBox(second, first);
    if (overlap) {
        overlap->Normal = -overlap->Normal;
        overlap->Point = second.Centre - overlap->Normal * second.Radius;
    }
    return overlap;
}

std::optional<LineEntry> FindEntry(FixedVector2 start, FixedVector2 end, const PlacedShape& shape) {
    return shape.IsCircle() ? EnterCircle(start, end, shape) : EnterBox(start, end, shape);
}

} // namespace tussel
