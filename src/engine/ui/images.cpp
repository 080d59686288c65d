/*
 * Draws sprites and textures as tinted quads through a UiBatch. Image::Draw chooses between tiles,
 * a sliced border, a pie and a single quad, and SpritePainter cuts the pieces to the fill and
 * finds their place in the atlas. RawImage::Draw works without the atlas: it fits the texture,
 * then builds the shape from horizontal strips so that the corners can be round.
 */
#include "engine/ui/images.h"

#include "engine/render/texture.h"
#include "engine/ui/draw/ui_batch.h"

#include <array>

namespace tussel {
namespace {

// Tiled steps by the size of a tile, so a side of zero would never reach the end.
constexpr float SMALLEST_TILE = 8;

// The smaller ratio decides: a 50 by 50 shape in a 200 by 100 rectangle grows by 2 to 100 by 100,
// centred. Only the proportions of `shape` matter, but neither side may be zero.
Rect FitAspect(const Rect& rect, Vector2 shape) {
    const Vector2 size = shape * std::min(rect.Size.x / shape.x, rect.Size.y / shape.y);
    return {rect.Center() - size / 2.0f, size};
}

/// Draws pieces of one sprite, cut to what the image's fill shows.
class SpritePainter {
public:
    // UseSprite also makes the atlas current, so a painter has to be used before another texture
    // is chosen. A horizontal fill of 0.25 on a width of 200 shows the left 50. A radial fill
    // leaves the shown part whole, because Pie does its own cutting.
    SpritePainter(UiBatch& batch, const Image& image, Rect rect, Vector2 paintedSize)
        : m_batch(batch), m_image(image), m_rect(rect), m_shown(rect),
          m_region(batch.UseSprite(image.Source, paintedSize)) {
        if (image.Fill != ImageFill::Radial) {
            m_shown.Size[image.Fill == ImageFill::Horizontal ? 0 : 1] *= Clamp01(image.FillAmount);
        }
    }

    void Whole() const { Piece(m_rect, {{0, 0}, {1, 1}}); }

    // Four lines on each axis bound the nine cells, once in the rectangle and once in fractions of
    // the sprite. A sprite 40 wide with 10 of border on both sides is cut at 0, 0.25, 0.75 and 1.
    // Only the places are scaled, not the cuts.
    void Sliced(float borderScale) const {
        const Insets border = m_image.Source.Border();
        const Vector2 low(border.Left, border.Bottom);
        const Vector2 high(border.Right, border.Top);
        const std::array places{m_rect.Min, m_rect.Min + low * borderScale, m_rect.Max() - high * borderScale,
                                m_rect.Max()};
        const std::array cuts{Vector2(0), low / m_image.Source.Size(), 1.0f - high / m_image.Source.Size(), Vector2(1)};
        const auto cell = [](const std::array<Vector2, 4>& lines, int column, int row) {
            const Vector2 min(lines[column].x, lines[row].y);
            return Rect{min, Vector2(lines[column + 1].x, lines[row + 1].y) - min};
        };
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Piece(cell(places, column, row), cell(cuts, column, row));
            }
        }
    }

    // Tiles that stick out at the right or top are trimmed by Piece.
    void Tiled(Vector2 tile) const {
        for (float y = 0; y < m_rect.Size.y; y += tile.y) {
            for (float x = 0; x < m_rect.Size.x; x += tile.x) {
                Piece({m_rect.Min + Vector2(x, y), tile}, {{0, 0}, {1, 1}});
            }
        }
    }

    // Each step is a quad whose first two corners coincide, which leaves one triangle. Steps end
    // at multiples of 45 degrees because the corners of the square lie there, so the outer side of
    // a triangle stays straight. A fill of 0.3 ends at 108 degrees, in pieces of 45, 45 and 18.
    void Pie() const {
        constexpr float OCTANT = 45;
        const auto rim = [this](float degrees) {
            // Sine for x and cosine for y make zero point up and angles run clockwise. Dividing by
            // the larger part moves the point from the circle to the square: 45 degrees lands on
            // (1, 1).
            const Vector2 direction(std::sin(ToRadians(degrees)), std::cos(ToRadians(degrees)));
            return CornerAt(0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
        };
        const UiCorner middle = CornerAt(Vector2(0.5f));
        const float end = 360 * m_image.FillAmount;
        for (float from = 0; from < end; from += OCTANT) {
            m_batch.AddQuad({middle, middle, rim(from), rim(std::min(from + OCTANT, end))});
        }
    }

private:
    // The height is measured against the whole rectangle, not the piece, so the gradient runs on
    // across slices and tiles.
    Color TintAt(float y) const {
        const Color top = m_image.Tint;
        return m_image.BottomTint ? Lerp(m_image.BottomTint->WithAlpha(m_image.BottomTint->A * top.A), top,
                                         (y - m_rect.Min.y) / m_rect.Size.y)
                                  : top;
    }

    UiCorner CornerAt(Vector2 fraction) const {
        const Vector2 position = m_rect.Min + m_rect.Size * fraction;
        return {position, m_region.Min + m_region.Size * fraction, TintAt(position.y)};
    }

    /// `source` is in fractions of the sprite.
    void Piece(const Rect& place, const Rect& source) const {
        const Rect shown = Intersection(place, m_shown);
        if (!HasArea(shown)) {
            return;
        }
        // Cutting a piece cuts its source in proportion: 25 shown of a place 100 wide takes a
        // quarter of the source. The check above also keeps places without area from being divided
        // by.
        const Vector2 rate = source.Size / place.Size;
        const Vector2 start = source.Min + (shown.Min - place.Min) * rate;
        m_batch.AddRect(shown, {m_region.Min + m_region.Size * start, m_region.Size * shown.Size * rate},
                        TintAt(shown.Min.y), TintAt(shown.Max().y));
    }

    UiBatch& m_batch;
    const Image& m_image;
    Rect m_rect;
    Rect m_shown;
    Rect m_region;
};

} // namespace

void Image::Draw(UiBatch& batch) {
    const Rect area = Area().LocalRect();
    if (!HasArea(area) || (KeepAspect && !Source)) {
        return;
    }
    if (Source && Tiled) {
        const Vector2 tile = glm::max(Source.Size() * DetailScale, SMALLEST_TILE);
        SpritePainter(batch, *this, area, tile).Tiled(tile);
        return;
    }
    if (const Insets border = Source ? Source.Border() : Insets{}; border != Insets{}) {
        // The room is how often both borders fit along each axis. Borders of 20 and 20 in a height
        // of 30 give 0.75, so each shrinks to 15. The lower limit of 1 avoids dividing by zero on
        // an axis without borders.
        const Vector2 room =
            area.Size / glm::max(Vector2(border.Left + border.Right, border.Bottom + border.Top), 1.0f);
        const float scale = std::min({DetailScale, room.x, room.y});
        SpritePainter(batch, *this, area, Source.Size() * scale).Sliced(scale);
        return;
    }
    const Rect rect = KeepAspect ? FitAspect(area, Source.Size()) : area;
    const SpritePainter painter(batch, *this, rect, rect.Size);
    if (Fill == ImageFill::Radial && FillAmount < 1) {
        painter.Pie();
    } else {
        painter.Whole();
    }
}

void RawImage::Draw(UiBatch& batch) {
    constexpr int STEPS_A_CORNER = 4;
    const Rect area = Area().LocalRect();
    if (!Source || !HasArea(area)) {
        return;
    }
    const Vector2 shape(Source->Width(), Source->Height());
    const Rect rect = Fit == TextureFit::Contain ? FitAspect(area, shape) : area;
    // Cover shrinks the source instead of the rectangle. A 200 by 100 texture in a 100 by 100
    // rectangle gets the shape (0.5, 1), so the middle half of its width is shown.
    const Rect source =
        Fit == TextureFit::Cover ? FitAspect({{0, 0}, {1, 1}}, rect.Size / shape) : Rect{{0, 0}, {1, 1}};
    const float radius = std::min({CornerRadius, rect.Size.x / 2, rect.Size.y / 2});
    const auto cornerAt = [&](float x, float y) {
        return UiCorner{rect.Center() + Vector2(x, y), source.Center() + source.Size * Vector2(x, y) / rect.Size, Tint};
    };
    // Takes half widths and heights from the centre and mirrors them left to right, so one strip
    // covers both sides.
    const auto addStrip = [&](Vector2 low, Vector2 high) {
        batch.AddQuad(
            {cornerAt(-low.x, low.y), cornerAt(low.x, low.y), cornerAt(high.x, high.y), cornerAt(-high.x, high.y)});
    };
    // A point on the top right corner's arc, from the centre of the rectangle. Step 0 is where the
    // straight right side ends, and the last step reaches the top.
    const auto rim = [&](int step) {
        const float angle = ToRadians(90) * static_cast<float>(step) / STEPS_A_CORNER;
        return rect.Size / 2.0f - radius + Vector2(std::cos(angle), std::sin(angle)) * radius;
    };

    batch.UseTexture(Source);
    const Vector2 mirrored(1, -1);
    // The middle strip spans the straight sides. With a radius of zero it is already the whole
    // rectangle, and the loop adds nothing.
    addStrip(rim(0) * mirrored, rim(0));
    for (int step = 0; radius > 0 && step < STEPS_A_CORNER; ++step) {
        addStrip(rim(step), rim(step + 1));
        addStrip(rim(step) * mirrored, rim(step + 1) * mirrored);
    }
}

} // namespace tussel
