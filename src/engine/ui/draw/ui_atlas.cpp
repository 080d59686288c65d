/*
 * Packs the pictures of sprites and glyphs into one texture. RegionOf and PlaceOf look a picture
 * up and, when it is new, make it and pass it to Store, which uploads it to a place from Allocate.
 * When no place is left, all are dropped and packing starts anew, so regions handed out earlier no
 * longer hold. Prepare must have created the texture before the first upload.
 */
#include "engine/ui/draw/ui_atlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace tussel {
namespace {

constexpr int SIDE = 4096;
constexpr float LARGEST_SPRITE = 1024;
/// A sprite that is drawn wider than that is painted as wide as it is, up to this.
constexpr float LARGEST_ILLUSTRATION = 2048;
constexpr int SHELF_STEP = 16;
/// Sprites are painted in a few sizes only, so that one that grows is not painted anew in every frame.
constexpr float SIZES_PER_DOUBLING = 3;

int PaintedLength(float natural, float wanted) {
    constexpr float SLACK = 0.05f;
    // Rounds up to the next third of a doubling: from a natural 100, a wish for 150 takes 2 steps
    // and gives 159. The slack lets a wish for 101 stay at 100 instead of climbing a whole step.
    const float steps = std::ceil(std::log2(std::max(wanted, 1.0f) / natural) * SIZES_PER_DOUBLING - SLACK);
    return static_cast<int>(
        std::clamp(std::round(natural * std::exp2(steps / SIZES_PER_DOUBLING)), 1.0f, LARGEST_SPRITE));
}

/// Filtering reads a little beyond a region, and must find the picture's own edge there.
Picture WithRepeatedEdge(const Picture& image) {
    Picture padded(image.Width + 2, image.Height + 2);
    for (int y = 0; y < padded.Height; ++y) {
        for (int x = 0; x < padded.Width; ++x) {
            // For a picture 10 wide, the padded columns 0 and 11 repeat the picture's columns 0
            // and 9.
            padded.At(x, y) = image.At(std::clamp(x - 1, 0, image.Width - 1), std::clamp(y - 1, 0, image.Height - 1));
        }
    }
    return padded;
}

} // namespace

void UiAtlas::Prepare() {
    if (m_texture) {
        return;
    }
    m_texture.Create();
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, SIDE, SIDE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
}

void UiAtlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_texture.Get());
}

Rect UiAtlas::RegionOf(const Sprite& sprite, Vector2 pixels) {
    const float longestSide =
        sprite ? std::clamp(sprite.Size().x, LARGEST_SPRITE, LARGEST_ILLUSTRATION) : LARGEST_SPRITE;
    pixels *= std::min(1.0f, longestSide / std::max({pixels.x, pixels.y, 1.0f}));
    const int width = sprite ? PaintedLength(sprite.Size().x, pixels.x) : 1;
    const int height = sprite ? PaintedLength(sprite.Size().y, pixels.y) : 1;
    const std::tuple key(sprite.Identity(), width, height);
    if (const auto known = m_sprites.find(key); known != m_sprites.end()) {
        return known->second.Region;
    }
    RenderTexture* target = Gpu::Target();
    const Picture image = sprite ? sprite.Rasterize(width, height) : Picture(1, 1, {255, 255, 255, 255});
    // Rasterize may have set another target, and the caller's drawing must go on in its own.
    if (Gpu::Target() != target) {
        Gpu::SetTarget(target);
    }
    Rect region = Store(image);
    // Noted only after Store, whose reset would have removed the entry.
    m_sprites[key] = {sprite, region};
    return region;
}

// The reference holds until the next reset, which storing any new sprite or glyph may cause.
const UiAtlas::GlyphPlace& UiAtlas::PlaceOf(const Glyph& glyph) {
    if (const auto known = m_glyphs.find(&glyph); known != m_glyphs.end()) {
        return known->second;
    }
    const GlyphField field = glyph.Owner->RenderField(glyph);
    const Vector2 size = Vector2(field.Pixels.Width, field.Pixels.Height) / float{GlyphField::PIXELS_PER_EM};
    const Rect region = Store(field.Pixels);
    return m_glyphs[&glyph] = {region, {{field.Left, field.Bottom}, size}};
}

Rect UiAtlas::Store(const Picture& image) {
    // An empty picture becomes a single pixel, as it has no edge to repeat.
    const Picture padded = WithRepeatedEdge(image.Pixels.empty() ? Picture(1, 1) : image);
    std::optional<PixelRect> place = Allocate(padded.Width, padded.Height);
    if (!place) {
        // Called while the old regions and their pixels are still in place, for work that depends
        // on them.
        m_beforeReset();
        Reset();
        // Throws when the picture does not fit even into the emptied texture.
        place = Allocate(padded.Width, padded.Height).value();
    }
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, place->X, place->Y, padded.Width, padded.Height, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.Pixels.data());
    // The picture without its border, as fractions of the texture's side.
    return {Vector2(place->X + 1, place->Y + 1) / float{SIDE},
            Vector2(padded.Width - 2, padded.Height - 2) / float{SIDE}};
}

std::optional<PixelRect> UiAtlas::Allocate(int width, int height) {
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& open) {
        // A height of 50 is rounded up to 64 and accepts shelves from 64 to below 128, so that low
        // pictures do not use up tall shelves.
        return open.Height >= shelfHeight && open.Height < 2 * shelfHeight && open.Used + width <= SIDE;
    });
    if (shelf == m_shelves.end()) {
        const int bottom = m_shelves.empty() ? 0 : m_shelves.back().Bottom + m_shelves.back().Height;
        if (bottom + shelfHeight > SIDE || width > SIDE) {
            return std::nullopt;
        }
        shelf = m_shelves.insert(m_shelves.end(), {bottom, shelfHeight, 0});
    }
    return PixelRect{std::exchange(shelf->Used, shelf->Used + width), shelf->Bottom, width, height};
}

void UiAtlas::Reset() {
    m_shelves.clear();
    m_sprites.clear();
    m_glyphs.clear();
}

} // namespace tussel
