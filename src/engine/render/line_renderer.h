#pragma once

#include "engine/render/renderer.h"

#include <deque>

namespace tussel {

/// A ribbon that faces the camera. Widths and colours are spread evenly from its start to its end.
class RibbonRenderer : public Renderer {
public:
    RibbonRenderer();

    std::vector<float> Widths{0.1f};
    std::vector<Color> Colors{Color::WHITE};

protected:
    void AddRibbon(DrawList& list, std::span<const Vector3> worldPoints);

private:
    Mesh m_mesh;
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> Points;
    /// Otherwise the points move with the object.
    bool WorldSpace = true;

    void AddTo(DrawList& list) override;
};

/// Draws the way its object has come, starting at the object.
class TrailRenderer : public RibbonRenderer {
public:
    /// How long a point stays, in seconds.
    float Lifetime = 0.3f;
    float PointSpacing = 0.1f;
    bool Emitting = true;

    void Clear() { m_points.clear(); }
    void AddTo(DrawList& list) override;

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vector3 Position;
        float Time;
    };
    /// Newest first.
    std::deque<Point> m_points;
};

} // namespace tussel
