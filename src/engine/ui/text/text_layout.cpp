#include "engine/ui/text/text_layout.h"

#include "base/text.h"

#include <algorithm>

namespace tussel {
namespace {

constexpr float SHRINK_STEP = 0.96f;
constexpr float FIT_TOLERANCE = 0.01f;

struct StyledCharacter {
    char32_t Character = 0;
    std::optional<Color> Tint;
    std::optional<float> FixedAdvance;
};

class TagState {
public:
    /// False when what stands between the brackets is no tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view COLOR = "color=";
        constexpr std::string_view MONOSPACE = "mspace=";
        constexpr std::string_view EM = "em";
        if (tag == "/color") {
            if (!m_colors.empty()) {
                m_colors.pop_back();
            }
            return true;
        }
        if (tag == "/mspace") {
            m_advance.reset();
            return true;
        }
        if (const auto color = tag.starts_with(COLOR) ? Color::Parse(tag.substr(COLOR.size())) : std::nullopt) {
            m_colors.push_back(*color);
            return true;
        }
        if (tag.starts_with(MONOSPACE) && tag.ends_with(EM)) {
            m_advance = ParseNumber<float>(tag.substr(MONOSPACE.size(), tag.size() - MONOSPACE.size() - EM.size()));
            return m_advance.has_value();
        }
        return false;
    }

    StyledCharacter Style(char32_t character) const {
        return {character, m_colors.empty() ? std::nullopt : std::optional(m_colors.back()), m_advance};
    }

private:
    std::vector<Color> m_colors;
    std::optional<float> m_advance;
};

std::vector<StyledCharacter> ReadCharacters(std::string_view text, bool obeyTags) {
    const std::u32string characters = DecodeUtf8(text);
    std::vector<StyledCharacter> styled;
    TagState tags;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::size_t close = obeyTags && characters[i] == '<' ? characters.find('>', i) : std::u32string::npos;
        if (close != std::u32string::npos &&
            tags.Apply(ToLowerAscii(EncodeUtf8(characters.substr(i + 1, close - i - 1))))) {
            i = close;
        } else if (characters[i] != '\r') {
            styled.push_back(tags.Style(characters[i] == '\t' ? U' ' : characters[i]));
        }
    }
    return styled;
}

/// Lengths are in em.
struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    float Width = 0;
    bool SplitsWord = false;
};

class Typesetter {
public:
    Typesetter(std::string_view text, const TextFormat& format, Vector2 box)
        : m_characters(ReadCharacters(text, format.Tags)), m_font(Font::Get(format.Face)), m_format(format), m_box(box),
          m_size(format.Size) {}

    TextLayout Set() {
        BreakLines();
        while (m_format.MinSize && m_size > std::max(*m_format.MinSize, 1.0f) && !Fits()) {
            m_size = std::max(m_size * SHRINK_STEP, *m_format.MinSize);
            BreakLines();
        }
        return Place();
    }

private:
    float AdvanceOf(const StyledCharacter& styled) const {
        return styled.FixedAdvance.value_or(m_font.GlyphOf(styled.Character).Advance + m_format.LetterSpacing);
    }

    void BreakLines() {
        m_lines.clear();
        for (std::size_t begin = 0; begin <= m_characters.size();) {
            m_lines.push_back(TakeLine(begin));
            begin = m_lines.back().End + (m_lines.back().SplitsWord ? 0 : 1);
        }
    }

    Line TakeLine(std::size_t begin) const {
        Line line{begin, begin};
        std::optional<Line> upToLastBlank;
        for (; line.End < m_characters.size() && m_characters[line.End].Character != '\n'; ++line.End) {
            const StyledCharacter& next = m_characters[line.End];
            if (next.Character == ' ') {
                upToLastBlank = line;
            }
            const float width = line.Width + AdvanceOf(next);
            if (m_format.Wrap && line.End > begin && width * m_size > m_box.x + FIT_TOLERANCE) {
                line.SplitsWord = true;
                return upToLastBlank.value_or(line);
            }
            line.Width = width;
        }
        return line;
    }

    Vector2 Extent() const {
        const float width = std::ranges::max(m_lines, {}, &Line::Width).Width;
        return Vector2(width, 1 + static_cast<float>(m_lines.size() - 1) * m_format.LineHeight) * m_size;
    }

    bool Fits() const {
        const Vector2 excess = Extent() - m_box;
        return std::max(excess.x, excess.y) <= FIT_TOLERANCE && std::ranges::none_of(m_lines, &Line::SplitsWord);
    }

    TextLayout Place() const {
        const Vector2 align = FractionOf(m_format.Align);
        TextLayout layout{.FontSize = m_size, .LineCount = static_cast<int>(m_lines.size()), .Extent = Extent()};
        layout.Corner = (m_box - layout.Extent) * align;
        float baseline = layout.Corner.y + layout.Extent.y - m_size * (1 + m_font.CapHeight()) / 2;
        for (const Line& line : m_lines) {
            float pen = (m_box.x - line.Width * m_size) * align.x;
            for (std::size_t i = line.Begin; i < line.End; ++i) {
                const Glyph& glyph = m_font.GlyphOf(m_characters[i].Character);
                const float advance = AdvanceOf(m_characters[i]);
                const float centering = (advance - glyph.Advance) / 2 * m_size;
                layout.Glyphs.push_back({&glyph, {pen + centering, baseline}, m_characters[i].Tint});
                pen += advance * m_size;
            }
            baseline -= m_format.LineHeight * m_size;
        }
        return layout;
    }

    std::vector<StyledCharacter> m_characters;
    const Font& m_font;
    const TextFormat& m_format;
    Vector2 m_box;
    float m_size;
    std::vector<Line> m_lines;
};

} // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vector2 box) {
    return Typesetter(text, format, box).Set();
}

std::string StripTags(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& styled : ReadCharacters(text, true)) {
        plain += styled.Character;
    }
    return EncodeUtf8(plain);
}

} // namespace tussel
