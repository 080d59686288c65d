#pragma once

/// Geometry that the rules share. The arena is the X-Y plane, and a rotation of 0 faces +Y.

#include "sim/state/records/entity.h"

namespace tussel {

namespace FPUtil {

FixedVector2 ForwardDirection(Fixed rotation);
FixedVector2 RightDirection(Fixed rotation);
/// The inverse of ForwardDirection, above -3 pi / 2 and up to pi / 2.
Fixed ForwardRotation(FixedVector2 direction);

/// (x, y, height); zero for an entity without a pose.
FixedVector3 GetPosition3D(Entity& entity);

/// Whether the heights overlap. Standing exactly on top of `b` counts, and exactly under it does not. An entity without
/// a height axis is at every height.
bool DoesCollideZ(Entity& a, Entity& b);
bool DoesCollideZ(Entity& entity, Fixed bottomZ, Fixed topZ);

} // namespace FPUtil

namespace Util {

/// A unit vector; zero when either entity has no pose, or both are in one place.
FixedVector2 GetDirection(Entity& source, Entity& target);

} // namespace Util
} // namespace tussel
