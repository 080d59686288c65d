/*
 * Turns an authored collider into the shape that collision tests use, and checks that it has a
 * layer, an outline and a place near enough to the origin.
 */
#include "lockstep/physics/static_collider.h"

#include "base/json_reader.h"

namespace tussel {

PlacedShape StaticCollider2D::Placed() const {
    // The rotation is dropped, since turning a circle changes nothing.
    if (Shape.IsCircle()) {
        return PlacedShape::Circle(Position, Shape.CircleRadius);
    }
    const FixedVector2 axis(FixedMath::CosDegrees(RotationDegrees), FixedMath::SinDegrees(RotationDegrees));
    return PlacedShape::Box(Position, Shape.BoxSize, axis);
}

void StaticCollider2D::Validate(const JsonReader& reader) const {
    reader.Require(!Layer.empty(), "Layer", "is missing");
    reader.Require(!Shape.IsEmpty(), "Shape", "needs a CircleRadius or a BoxSize");
    reader.Require(IsWithinWorld(Position), "Position", "is too far out");
}

} // namespace tussel
