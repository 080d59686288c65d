#pragma once

#include "engine/render/gpu.h"
#include "engine/ui/art/sprite.h"
#include "engine/ui/text/font.h"

#include <map>
#include <tuple>

namespace tussel {

/// The one texture that holds every sprite and glyph in use, so that a whole page is drawn at once. Things are
/// painted into it when first asked for; when it is full it starts afresh. Regions are in texture coordinates.
class UiAtlas {
public:
    struct GlyphPlace {
        Rect Region;
        /// From the pen, in em.
        Rect Quad;
    };

    /// `beforeReset` must draw whatever still refers to the regions handed out so far.
    explicit UiAtlas(std::function<void()> beforeReset) : m_beforeReset(std::move(beforeReset)) {}

    /// Call before each canvas: the GL context may be a new one.
    void Prepare();
    void Bind() const;

    /// The sprite at about that many pixels, or a few more. An empty sprite is plain white.
    Rect RegionOf(const Sprite& sprite, Vector2 pixels);
    const GlyphPlace& PlaceOf(const Glyph& glyph);

private:
    struct Shelf {
        int Bottom;
        int Height;
        int Used;
    };
    struct PaintedSprite {
        /// Keeps the identity in the key from being reused.
        Sprite Source;
        Rect Region;
    };

    Rect Store(const Picture& image);
    std::optional<PixelRect> Allocate(int width, int height);
    void Reset();

    std::function<void()> m_beforeReset;
    GpuName m_texture{GpuName::Kind::Texture};
    std::vector<Shelf> m_shelves;
    std::map<std::tuple<const void*, int, int>, PaintedSprite> m_sprites;
    std::unordered_map<const Glyph*, GlyphPlace> m_glyphs;
};

} // namespace tussel
