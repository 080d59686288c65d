/*
 * Implements the rotation and matrix helpers on top of glm, with angles in degrees at the
 * interface. Directions too short to normalise yield no rotation instead of invalid numbers.
 */
#include "engine/scene/math.h"

#include <glm/gtc/quaternion.hpp>

namespace tussel {
namespace {

float WrapAngle(float degrees) {
    // Rounding down handles negative angles too: -90 becomes -90 + 360 = 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle can round to exactly 360, which must become 0 to stay in range.
    return wrapped < 360 ? wrapped : 0;
}

} // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::UP) * AngleAxis(degrees.x, Axis::RIGHT) * AngleAxis(degrees.z, Axis::FORWARD);
}

Vector3 ToEuler(Quaternion rotation) {
    const Vector3 right = rotation * Axis::RIGHT;
    const Vector3 up = rotation * Axis::UP;
    const Vector3 forward = rotation * Axis::FORWARD;
    const float level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll turn about the same line: all of it counts as yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = std::atan2(-forward.y, level);
    const float yaw = vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const float roll = vertical ? 0 : std::atan2(right.y, up.y);
    return {WrapAngle(ToDegrees(pitch)), WrapAngle(ToDegrees(yaw)), WrapAngle(ToDegrees(roll))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3() ? Quaternion() : glm::angleAxis(ToRadians(degrees), direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) {
        return {};
    }
    Vector3 x = Normalized(Cross(up, z));
    if (x == Vector3()) {
        // Here `up` is zero or parallel to `forward`, so another reference is needed. Looking
        // straight up, it is (0, 0, -1), which makes x point right.
        x = Normalized(Cross(std::abs(z.y) < 0.9f ? Axis::UP : Axis::FORWARD * -z.y, z));
    }
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate equals the inverse only for unit quaternions.
    return glm::conjugate(rotation);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negation are the same rotation; flipping one avoids the long way round.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, returned as -20.
    const float turn = WrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

} // namespace tussel
