#pragma once

/// The engine's geometry. Axes are left-handed (x right, y up, z forward), the screen's origin is at the bottom left,
/// and angles are degrees. Vectors start at zero and quaternions at no rotation.

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tussel {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 RIGHT(1, 0, 0);
inline const Vector3 UP(0, 1, 0);
inline const Vector3 FORWARD(0, 0, 1);
} // namespace Axis

struct Rect {
    Vector2 Min;
    Vector2 Size;

    Vector2 Max() const { return Min + Size; }
    Vector2 Center() const { return Min + Size * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
    }
    bool operator==(const Rect&) const = default;
};

constexpr float ToRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float ToDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes beyond its ends for `t` outside 0 to 1.
template <class T> T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}

template <class T> T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How far `value` lies from `from` to `to`, in 0 to 1; 0 when the two are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <glm::length_t N> float Length(const glm::vec<N, float>& vector) {
    return glm::length(vector);
}

template <glm::length_t N> float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N> glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N> glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float longest) {
    return Length(vector) > longest ? Normalized(vector) * longest : vector;
}

inline Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that turns z to `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::UP);
Quaternion Inverse(Quaternion rotation);
/// Takes the short way round, and clamps `t`.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
/// The same along a straight line, which is cheaper and not quite even.
Quaternion Nlerp(Quaternion from, Quaternion to, float t);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

} // namespace tussel
