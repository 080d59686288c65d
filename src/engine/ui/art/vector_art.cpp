/*
 * Paints a drawing by measuring how far points of the picture lie from a layer's border, negative
 * inside and positive outside. A point is folded back into the layer's own space and measured
 * against its figures, and the distance becomes a share of paint. Painter goes over the picture in
 * blocks, to pass quickly over empty stretches, and blends layers into the current sheet. When the
 * sheet number changes, that sheet is laid over the finished ones, so layers must come back to
 * front with those of one sheet together.
 */
#include "engine/ui/art/vector_art.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tussel::art {
namespace {

constexpr float FAR = std::numeric_limits<float>::max();
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;
/// Squares of this many pixels that no border comes near are painted without measuring each pixel.
constexpr int BLOCK = 8;
/// The distance to an ellipse is an estimate, so only this much of a distance is sure to be empty.
constexpr float TRUSTED_SHARE = 0.4f;

float EllipseDistance(Vector2 point, Vector2 radii) {
    // `level` is 1 on the border, and the slope turns the excess into a length. With radii 20 and
    // 10, the point (40, 0) has level 2 and slope 0.1, which gives 20. The slope is zero at the
    // centre, hence the fallback.
    const float level = glm::length(point / radii);
    const float slope = glm::length(point / (radii * radii));
    return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
}

float BoxDistance(Vector2 point, Vector2 halfSize) {
    const Vector2 excess = glm::abs(point) - halfSize;
    // The first term counts outside, the second inside. For half size (20, 10), the point (23, 14)
    // exceeds it by (3, 4) and is 5 away, while (15, 0) gives -5.
    return glm::length(glm::max(excess, 0.0f)) + std::min(std::max(excess.x, excess.y), 0.0f);
}

float PathDistance(Vector2 point, const std::vector<Vector2>& points, bool closed) {
    float nearest = FAR;
    bool inside = false;
    // A closed path begins with its closing edge. An open one begins with an edge of no length,
    // which the test of `length` (a square) keeps from dividing by zero. There must be at least
    // one point.
    Vector2 from = closed ? points.back() : points.front();
    for (const Vector2& to : points) {
        const Vector2 edge = to - from;
        const Vector2 offset = point - from;
        const float length = glm::dot(edge, edge);
        const Vector2 away = offset - edge * (length > 0 ? std::clamp(glm::dot(offset, edge) / length, 0.0f, 1.0f) : 0);
        nearest = std::min(nearest, glm::dot(away, away));
        // An odd number of edges crossed on one side means inside. The uneven comparison counts a
        // corner shared by two edges properly and rules out level edges, so edge.y is not zero
        // here.
        if (closed && (from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float DistanceTo(const Figure& figure, Vector2 point) {
    switch (figure.Type) {
    case Figure::Kind::Ellipse: return EllipseDistance(point - figure.Points[0], figure.Points[1]);
    case Figure::Kind::Box: return BoxDistance(point - figure.Points[0], figure.Points[1]) - figure.Radius;
    default: return PathDistance(point, figure.Points, figure.Type == Figure::Kind::Polygon) - figure.Radius;
    }
}

Vector2 Turned(Vector2 vector, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

/// The point of the layer's own figures that shows at a point of the picture.
Vector2 Fold(const Layer& layer, Vector2 point) {
    // Goes from the picture to the figures, so it undoes the last step first. Seen from the
    // figures, they are repeated, turned, mirrored, then scaled and moved.
    Vector2 offset = (point - layer.Offset) / layer.Scale - layer.Center;
    if (layer.Mirror) {
        offset.x = -std::abs(offset.x);
    }
    if (layer.Turn != 0) {
        offset = Turned(offset, -layer.Turn / 360 * FULL_TURN);
    }
    if (layer.Repeat > 1) {
        const float sector = FULL_TURN / static_cast<float>(layer.Repeat);
        // The angle runs clockwise from the top. With four copies a sector is 90 degrees, so a
        // point at 100 degrees is turned back by one sector to 10.
        offset = Turned(offset, -std::round(std::atan2(offset.x, -offset.y) / sector) * sector);
    }
    return offset + layer.Center;
}

float DistanceTo(const Layer& layer, Vector2 point) {
    point = Fold(layer, point);
    // Starting with nothing, a cut or an intersection affects just the figures before it, and a
    // layer without added figures paints nothing.
    float distance = FAR;
    for (const Figure& figure : layer.Figures) {
        const float next = DistanceTo(figure, point);
        distance = figure.Joined == Figure::Join::Add        ? std::min(distance, next)
                   : figure.Joined == Figure::Join::Subtract ? std::max(distance, -next)
                                                             : std::max(distance, next);
    }
    // The order matters: hollowing follows the grown border, and the margin then widens the band
    // on both sides. Hollow 4 with margin 1 paints from -3 to 3 around that border.
    distance -= layer.Grow;
    if (layer.Hollow > 0) {
        distance = std::abs(distance) - layer.Hollow / 2;
    }
    return (distance - layer.Margin) * layer.Scale;
}

/// The top and the bottom of the layer's figures in the picture.
Vector2 VerticalSpan(const Layer& layer) {
    Vector2 span(FAR, -FAR);
    const auto include = [&](float y, float reach) {
        span = {std::min(span.x, y - reach), std::max(span.y, y + reach)};
    };
    for (const Figure& figure : layer.Figures) {
        if (figure.Joined != Figure::Join::Add) {
            continue;
        }
        if (figure.Type == Figure::Kind::Ellipse || figure.Type == Figure::Kind::Box) {
            include(figure.Points[0].y, figure.Points[1].y + figure.Radius);
            continue;
        }
        for (const Vector2& point : figure.Points) {
            include(point.y, figure.Radius);
        }
    }
    if (layer.Repeat > 1) {
        // Copies reach as far below the centre as the top lies above it: centre 50 and top 10 give
        // a span of 10 to 90.
        include(layer.Center.y, layer.Center.y - span.x);
    }
    return span * layer.Scale + layer.Offset.y;
}

Vector4 Premultiplied(Color color) {
    return {color.R * color.A, color.G * color.A, color.B * color.A, color.A};
}

class Painter {
public:
    Painter(Vector2 pictureSize, int width, int height)
        : m_width(width), m_height(height), m_pixelSize(pictureSize / Vector2(width, height)),
          m_pixels(static_cast<std::size_t>(width * height), Vector4(0)), m_finished(m_pixels) {}

    void Paint(const Layer& layer) {
        if (layer.Sheet != m_sheet) {
            FinishSheet();
            m_sheet = layer.Sheet;
        }
        const Vector2 span = VerticalSpan(layer);
        for (int top = 0; top < m_height; top += BLOCK) {
            for (int left = 0; left < m_width;) {
                left += BLOCK * PaintBlock(layer, span, left, top);
            }
        }
    }

    Picture Finish() {
        FinishSheet();
        Picture image(m_width, m_height);
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                const glm::vec<4, std::uint8_t> bytes(m_finished[At(x, y)] * 255.0f + 0.5f);
                // The drawing counts rows from the top and the image from the bottom.
                image.At(x, m_height - 1 - y) = {bytes.r, bytes.g, bytes.b, bytes.a};
            }
        }
        return image;
    }

private:
    /// Where a pixel lies in the rows, top row first.
    std::size_t At(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    void FinishSheet() {
        // The bounds are whole blocks and may pass the picture's edge. While nothing is painted
        // they are reversed, so the loop does not run.
        for (int y = m_paintedFrom.y; y < std::min(m_paintedTo.y, m_height); ++y) {
            for (int x = m_paintedFrom.x; x < std::min(m_paintedTo.x, m_width); ++x) {
                const std::size_t i = At(x, y);
                Blend(m_finished[i], m_pixels[i], Layer::Blend::Over);
                m_pixels[i] = Vector4(0);
            }
        }
        m_paintedFrom = {m_width, m_height};
        m_paintedTo = {0, 0};
    }

    /// Returns how many blocks along the row that has settled: more than one, far from the layer.
    int PaintBlock(const Layer& layer, Vector2 span, int left, int top) {
        const float pixel = std::max(m_pixelSize.x, m_pixelSize.y);
        const float fade = std::max(layer.Soft * layer.Scale, pixel);
        const float blockDistance = DistanceTo(layer, (Vector2(left, top) + BLOCK / 2.0f) * m_pixelSize);
        // A block's corners are less than 6 pixels from its middle, so 8 pixels plus the fade
        // leaves room to treat the block as uniform.
        const bool isEven = std::abs(blockDistance) > BLOCK * pixel + fade;
        if (isEven && blockDistance > 0) {
            // With pixel and fade 1, a distance of 41 gives 0.4 * 40 / 8 = 2 blocks beyond this
            // one. The cap keeps a huge distance within the range of int.
            return 1 + static_cast<int>(std::min(TRUSTED_SHARE * (blockDistance - fade) / (BLOCK * pixel),
                                                 static_cast<float>(m_width)));
        }
        m_paintedFrom = glm::min(m_paintedFrom, {left, top});
        m_paintedTo = glm::max(m_paintedTo, {left + BLOCK, top + BLOCK});
        for (int y = top; y < std::min(top + BLOCK, m_height); ++y) {
            const float row = (static_cast<float>(y) + 0.5f) * m_pixelSize.y;
            const float depth = std::clamp((row - span.x) / std::max(span.y - span.x, pixel), 0.0f, 1.0f);
            const Vector4 paint = glm::mix(Premultiplied(layer.Top), Premultiplied(layer.Bottom), depth);
            for (int x = left; x < std::min(left + BLOCK, m_width); ++x) {
                const float column = (static_cast<float>(x) + 0.5f) * m_pixelSize.x;
                const float distance = isEven ? blockDistance : DistanceTo(layer, {column, row});
                // Half covered on the border, fully covered half a fade inside it, and bare half a
                // fade outside.
                const float cover = std::clamp(0.5f - distance / fade, 0.0f, 1.0f);
                Blend(m_pixels[At(x, y)], paint * (layer.Soft > 0 ? glm::smoothstep(0.0f, 1.0f, cover) : cover),
                      layer.Mode);
            }
        }
        return 1;
    }

    static void Blend(Vector4& pixel, Vector4 paint, Layer::Blend mode) {
        // Inside weights the paint by the alpha already there, which leaves that alpha unchanged:
        // paint of 0.4 on 0.5 gives 0.2 + 0.3. Erase adds nothing and just thins what is there.
        const float laid = mode == Layer::Blend::Over ? 1 : mode == Layer::Blend::Inside ? pixel.a : 0;
        pixel = paint * laid + pixel * (1 - paint.a);
    }

    int m_width;
    int m_height;
    Vector2 m_pixelSize;
    int m_sheet = 0;
    /// Bounds of what has been painted on the current sheet.
    glm::ivec2 m_paintedFrom{m_width, m_height};
    glm::ivec2 m_paintedTo{0, 0};
    std::vector<Vector4> m_pixels;
    std::vector<Vector4> m_finished;
};

} // namespace

Picture Rasterize(const Drawing& drawing, int width, int height) {
    Painter painter(drawing.Size, width, height);
    for (const Layer& layer : drawing.Layers) {
        painter.Paint(layer);
    }
    return painter.Finish();
}

} // namespace tussel::art
