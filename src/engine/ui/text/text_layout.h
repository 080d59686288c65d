#pragma once

#include "engine/scene/color.h"
#include "engine/scene/math.h"
#include "engine/ui/text/font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tussel {

/// A place in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// (0, 0) for the bottom left, up to (1, 1) for the top right.
inline Vector2 FractionOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

struct TextFormat {
    Typeface Face = Typeface::Body;
    float Size = 36;
    Alignment Align = Alignment::Center;
    /// Breaks lines between words, and within a word that is wider than the box.
    bool Wrap = false;
    /// Text that does not fit its box is set smaller, down to this size. Without one it overflows.
    std::optional<float> MinSize;
    /// From one baseline to the next, in em.
    float LineHeight = 1.25f;
    /// Added to the width of every character, in em.
    float LetterSpacing = 0;
    /// Obeys <color=#RRGGBB> and <mspace=0.6em>, and their closing tags. Anything else in brackets is text.
    bool Tags = true;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    const Glyph* Shape = nullptr;
    /// Its origin on the baseline, from the bottom left of the box.
    Vector2 Pen{};
    /// Set by a tag.
    std::optional<Color> Tint;
};

struct TextLayout {
    /// Blanks included.
    std::vector<PlacedGlyph> Glyphs;
    /// After shrinking.
    float FontSize = 0;
    int LineCount = 0;
    /// What the lines cover, from the bottom left of the box.
    Vector2 Corner{};
    Vector2 Extent{};
};

/// Sets UTF-8 text in a box. Capitals are centred on their line, so a caption sits in the middle of its button.
TextLayout LayOutText(std::string_view text, const TextFormat& format, Vector2 box);

/// The text as it is read, without its tags.
std::string StripTags(std::string_view text);

} // namespace tussel
