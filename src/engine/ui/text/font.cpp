#include "engine/ui/text/font.h"

#include "base/files.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace tussel {
namespace {

constexpr int OVERSAMPLING = 4;
constexpr int FINE_PIXELS_PER_EM = GlyphField::PIXELS_PER_EM * OVERSAMPLING;
constexpr int FINE_REACH = static_cast<int>(GlyphField::REACH * FINE_PIXELS_PER_EM);

/// A glyph drawn large, with room around it for the field.
class FineMask {
public:
    explicit FineMask(const FT_Bitmap& bitmap)
        : m_width(Padded(bitmap.width)), m_height(Padded(bitmap.rows)),
          m_inside(static_cast<std::size_t>(m_width * m_height)), m_run(m_inside.size()) {
        constexpr int HALF_COVERED = 128;
        const int rows = static_cast<int>(bitmap.rows);
        for (int row = 0; row < rows; ++row) {
            for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
                m_inside[Index(x + FINE_REACH, rows - 1 - row + FINE_REACH)] =
                    bitmap.buffer[row * bitmap.pitch + x] >= HALF_COVERED;
            }
        }
        for (int y = 0; y < m_height; ++y) {
            MeasureRow(y, 0, 1);
            MeasureRow(y, m_width - 1, -1);
        }
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// To the contour, positive inside.
    float Distance(int x, int y) const {
        const bool inside = m_inside[Index(x, y)];
        int nearest = FINE_REACH * FINE_REACH;
        for (int rise = 0; rise * rise < nearest; ++rise) {
            for (const int row : {y - rise, y + rise}) {
                if (row >= 0 && row < m_height) {
                    const int run = m_inside[Index(x, row)] == inside ? m_run[Index(x, row)] : 0;
                    nearest = std::min(nearest, run * run + rise * rise);
                }
            }
        }
        const float distance = std::sqrt(static_cast<float>(nearest)) - 0.5f;
        return inside ? distance : -distance;
    }

private:
    static int Padded(unsigned length) {
        return (static_cast<int>(length) + 2 * FINE_REACH + OVERSAMPLING - 1) / OVERSAMPLING * OVERSAMPLING;
    }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    void MeasureRow(int y, int from, int step) {
        int run = FINE_REACH;
        for (int x = from; x >= 0 && x < m_width; x += step) {
            const bool crossed = x != from && m_inside[Index(x, y)] != m_inside[Index(x - step, y)];
            run = crossed ? 1 : std::min(run + 1, FINE_REACH);
            int& stored = m_run[Index(x, y)];
            stored = step > 0 ? run : std::min(stored, run);
        }
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_inside;
    /// How far along its row each pixel is from one on the other side of the contour.
    std::vector<int> m_run;
};

Picture Downsample(const FineMask& mask) {
    Picture field(mask.Width() / OVERSAMPLING, mask.Height() / OVERSAMPLING);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            const int left = x * OVERSAMPLING + OVERSAMPLING / 2 - 1;
            const int bottom = y * OVERSAMPLING + OVERSAMPLING / 2 - 1;
            const float distance = (mask.Distance(left, bottom) + mask.Distance(left + 1, bottom) +
                                    mask.Distance(left, bottom + 1) + mask.Distance(left + 1, bottom + 1)) /
                                   4;
            const float level = std::clamp(0.5f + distance / (2 * FINE_REACH), 0.0f, 1.0f);
            field.At(x, y).A = static_cast<std::uint8_t>(std::lround(level * 255));
        }
    }
    return field;
}

} // namespace

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;

    ~Face() { FT_Done_FreeType(Library); }

    FT_GlyphSlot Load(unsigned index, FT_Int32 flags) const {
        FT_Load_Glyph(Handle, index, flags);
        return Handle->glyph;
    }
    float InEm(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(Handle->units_per_EM); }
};

Font::Font(const char* file) : m_face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&m_face->Library) != 0 || FT_New_Face(m_face->Library, file, 0, &m_face->Handle) != 0) {
        throw FileError(fmt::format("{}: cannot load the font", file));
    }
    FT_Set_Pixel_Sizes(m_face->Handle, 0, FINE_PIXELS_PER_EM);
    const unsigned capital = FT_Get_Char_Index(m_face->Handle, 'H');
    m_capHeight = m_face->InEm(m_face->Load(capital, FT_LOAD_NO_SCALE)->metrics.horiBearingY);
}

Font::~Font() = default;

const Font& Font::Get(Typeface face) {
    static const Font display(TUSSEL_DISPLAY_FONT);
    static const Font body(TUSSEL_BODY_FONT);
    return face == Typeface::Display ? display : body;
}

const Glyph& Font::GlyphOf(char32_t character) const {
    if (const auto known = m_glyphs.find(character); known != m_glyphs.end()) {
        return known->second;
    }
    const unsigned index = FT_Get_Char_Index(m_face->Handle, character);
    if (const Font& fallback = Get(Typeface::Body); index == 0 && this != &fallback) {
        return fallback.GlyphOf(character);
    }
    const FT_Glyph_Metrics& metrics = m_face->Load(index, FT_LOAD_NO_SCALE)->metrics;
    return m_glyphs[character] = {this, index, m_face->InEm(metrics.horiAdvance), metrics.width == 0};
}

GlyphField Font::RenderField(const Glyph& glyph) const {
    const FT_GlyphSlot slot = m_face->Load(glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    const int bottom = slot->bitmap_top - static_cast<int>(slot->bitmap.rows);
    return {.Pixels = Downsample(FineMask(slot->bitmap)),
            .Left = static_cast<float>(slot->bitmap_left - FINE_REACH) / FINE_PIXELS_PER_EM,
            .Bottom = static_cast<float>(bottom - FINE_REACH) / FINE_PIXELS_PER_EM};
}

} // namespace tussel
