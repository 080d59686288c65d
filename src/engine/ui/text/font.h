#pragma once

#include "engine/render/picture.h"

#include <memory>
#include <unordered_map>

namespace tussel {

enum class Typeface {
    /// Heavy and geometric: headings, buttons and numbers.
    Display,
    /// Made for reading: sentences and small print.
    Body,
};

class Font;

/// One character of one font. Lengths are in em.
struct Glyph {
    const Font* Owner = nullptr;
    unsigned Index = 0;
    float Advance = 0;
    bool IsBlank = false;
};

/// A glyph as a distance field, from which sharp text and outlines of any size are drawn.
struct GlyphField {
    static constexpr int PIXELS_PER_EM = 64;
    /// How far from the contour the field reaches, in em. Alpha is 0 that far outside it, and 1/2 on it.
    static constexpr float REACH = 0.1875f;

    Picture Pixels;
    /// The bottom left corner from the pen's position, in em.
    float Left = 0;
    float Bottom = 0;
};

/// A typeface's measures and shapes. Needs no GL context. Fonts and their glyphs live as long as the process.
class Font {
public:
    /// Throws FileError when the font's package is not installed.
    static const Font& Get(Typeface face);
    ~Font();

    /// A character that this font lacks is taken from the body font.
    const Glyph& GlyphOf(char32_t character) const;
    float CapHeight() const { return m_capHeight; }
    GlyphField RenderField(const Glyph& glyph) const;

private:
    struct Face;
    explicit Font(const char* file);

    std::unique_ptr<Face> m_face;
    float m_capHeight = 0;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

} // namespace tussel
