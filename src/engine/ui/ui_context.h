#pragma once

#include "engine/scene/math.h"

#include <glm/common.hpp>

#include <limits>

namespace tussel {

/// Maps one plane onto another.
struct PlaneTransform {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin{0};

    Vector2 Apply(Vector2 point) const { return Origin + AxisX * point.x + AxisY * point.y; }

    /// A plane that is scaled to nothing has no points: the result is then outside every rectangle.
    Vector2 Revert(Vector2 point) const {
        const float area = AxisX.x * AxisY.y - AxisX.y * AxisY.x;
        const Vector2 offset = point - Origin;
        return area == 0
                   ? Vector2(std::numeric_limits<float>::max())
                   : Vector2(offset.x * AxisY.y - offset.y * AxisY.x, offset.y * AxisX.x - offset.x * AxisX.y) / area;
    }

    Rect Bounds(const Rect& rect) const {
        const Vector2 size = glm::abs(AxisX * rect.Size.x) + glm::abs(AxisY * rect.Size.y);
        return {Apply(rect.Center()) - size / 2.0f, size};
    }

    float Scale() const { return std::max(Length(AxisX), Length(AxisY)); }

    /// `inner` first, then this.
    PlaneTransform operator*(const PlaneTransform& inner) const {
        return {AxisX * inner.AxisX.x + AxisY * inner.AxisX.y, AxisX * inner.AxisY.x + AxisY * inner.AxisY.y,
                Apply(inner.Origin)};
    }
};

/// Has no positive size when the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min, b.Min);
    return {min, glm::min(a.Max(), b.Max()) - min};
}

inline bool HasArea(const Rect& rect) {
    return rect.Size.x > 0 && rect.Size.y > 0;
}

/// What an object of a canvas inherits from those above it.
struct UiContext {
    PlaneTransform ToScreen;
    /// In pixels.
    Rect Clip{};
    float Alpha = 1;
    bool Grayscale = false;
    bool BlocksTouches = true;
};

} // namespace tussel
