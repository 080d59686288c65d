#pragma once

/// From the simulation's axes to the scene's. The simulation plays on (X, Y) with the height apart; in the scene that
/// plane is (x, z) and y is up.

#include "engine/scene/math.h"
#include "sim/state/records/character.h"

namespace tussel {

namespace TusselFPUtils {

inline Vector3 SimToEngineVector3(FixedVector3 point) {
    return {point.X.ToFloat(), point.Z.ToFloat(), point.Y.ToFloat()};
}

inline Vector3 SimToEngineVector3(FixedVector2 point, Fixed height = 0) {
    return SimToEngineVector3(FixedVector3{point.X, point.Y, height});
}

/// The simulation turns anticlockwise as seen from above, and the scene clockwise.
inline Quaternion HeadingToRotation(Fixed radians) {
    return AngleAxis(-ToDegrees(radians.ToFloat()), Axis::UP);
}

} // namespace TusselFPUtils

namespace CharacterExtensions {

/// Where the character's view stands.
inline Vector3 Get3DPosition(const Character& character) {
    return TusselFPUtils::SimToEngineVector3(character.Transform2D.Position, character.ZAxis.PositionZ);
}

} // namespace CharacterExtensions
} // namespace tussel
