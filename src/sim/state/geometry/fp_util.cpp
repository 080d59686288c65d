/*
 * Converts between rotations and directions in the plane, and compares entities by place and
 * height. The entity queries fetch components by pointer and settle a missing one with a default
 * answer, so callers need no check first.
 */
#include "sim/state/geometry/fp_util.h"

namespace tussel {

FixedVector2 FPUtil::ForwardDirection(Fixed rotation) {
    return FixedVector2::UP.Rotated(rotation);
}

// A quarter turn clockwise from forward: at rotation 0, forward is +Y and this gives +X.
FixedVector2 FPUtil::RightDirection(Fixed rotation) {
    return ForwardDirection(rotation - Fixed::PI_OVER_2);
}

// Atan2 measures from +X while rotations start at +Y, hence the quarter turn taken off: +Y gives
// 0, +X gives -pi / 2.
Fixed FPUtil::ForwardRotation(FixedVector2 direction) {
    return FixedMath::Atan2(direction.Y, direction.X) - Fixed::PI_OVER_2;
}

FixedVector3 FPUtil::GetPosition3D(Entity& entity) {
    const Pose2D* pose = entity.GetTransform2D();
    if (!pose) {
        return {};
    }
    const ZAxis* height = entity.GetZAxis();
    return {pose->Position.X, pose->Position.Y, height ? height->PositionZ : Fixed::ZERO};
}

bool FPUtil::DoesCollideZ(Entity& a, Entity& b) {
    const ZAxis* height = b.GetZAxis();
    return !height || DoesCollideZ(a, height->PositionZ, height->PositionZ + height->ObjectHeight);
}

// For a span from 0 to 2, an entity at height 2 passes the first test with 2 <= 2. One of height 2
// standing at 0 under a span that starts at 2 fails the second, since 2 > 2 is false.
bool FPUtil::DoesCollideZ(Entity& entity, Fixed bottomZ, Fixed topZ) {
    const ZAxis* height = entity.GetZAxis();
    return !height || (height->PositionZ <= topZ && height->PositionZ + height->ObjectHeight > bottomZ);
}

FixedVector2 Util::GetDirection(Entity& source, Entity& target) {
    const Pose2D* from = source.GetTransform2D();
    const Pose2D* to = target.GetTransform2D();
    return from && to ? (to->Position - from->Position).Normalized() : FixedVector2::ZERO;
}

} // namespace tussel
