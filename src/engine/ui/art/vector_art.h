#pragma once

#include "engine/render/picture.h"
#include "engine/scene/color.h"
#include "engine/scene/math.h"

#include <vector>

namespace tussel {

/// Pictures made of a few shapes, drawn at whatever size is asked for. Their y axis points down, as on paper.
namespace art {

/// A region, told by how far a point is from its border. Every figure is a set of points grown by a radius.
struct Figure {
    enum class Kind {
        /// Points: the centre, and the two radii.
        Ellipse,
        /// Points: the centre, and half the size.
        Box,
        Polygon,
        Line,
    };
    enum class Join { Add, Subtract, Intersect };

    Kind Type = Kind::Ellipse;
    Join Joined = Join::Add;
    std::vector<Vector2> Points;
    float Radius = 0;
};

/// One coat of paint.
struct Layer {
    enum class Blend {
        Over,
        /// Only where there is paint already: shading and highlights.
        Inside,
        Erase,
    };

    std::vector<Figure> Figures;
    float Grow = 0;
    /// Above zero, only a band this wide along the border is painted.
    float Hollow = 0;
    /// Grows the result of hollowing, for an outline on both sides of the band.
    float Margin = 0;
    /// The width over which the border fades.
    float Soft = 0;

    /// Mirroring, repeating and turning go about this point.
    Vector2 Center{};
    bool Mirror = false;
    int Repeat = 1;
    float Turn = 0;

    /// Where a layer borrowed from another picture lies in this one.
    Vector2 Offset{};
    float Scale = 1;
    /// Layers blend within their sheet, and finished sheets are laid over one another.
    int Sheet = 0;

    Blend Mode = Blend::Over;
    /// A gradient from the top of the figures to their bottom.
    Color Top{};
    Color Bottom{};
};

struct Drawing {
    Vector2 Size{};
    std::vector<Layer> Layers;
};

/// The picture, stretched over that many pixels. Its colours are multiplied by their alpha.
Picture Rasterize(const Drawing& drawing, int width, int height);

} // namespace art
} // namespace tussel
