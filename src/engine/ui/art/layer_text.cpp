/*
 * Turns lines of text into the layers of a drawing. Add splits a line into Words, and ReadLayer
 * takes them from left to right as joins, colours, figures or options, each reader taking the
 * values that belong to its word. A line that begins with "use " goes to Borrow instead, which
 * copies another drawing's layers, moved, scaled and recoloured. Lines build on one another
 * through the current sheet and the place for the next outline, so their order matters. A
 * malformed line throws before the drawing's layers are changed.
 */
#include "engine/ui/art/layer_text.h"

#include "base/text.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <map>
#include <stdexcept>
#include <utility>

namespace tussel::art {
namespace {

// Must stay a colour that Color::Parse accepts, as InkAround uses the result unchecked.
constexpr std::string_view INK = "#16123A";
constexpr int CURVE_STEPS = 12;
constexpr float DEGREES_PER_ARC_STEP = 6;
/// Drawings also come in the downloaded bundle, where a slip of a digit must fail the line rather than paint without
/// end: no drawing needs near this many.
constexpr int MOST_COPIES = 100;
constexpr float MOST_ARC_DEGREES = 720;
/// A use copies the other drawing, so that uses of uses would otherwise double it at each step.
constexpr std::size_t MOST_LAYERS = 2000;

// Hands out a line's words one by one. The words are views, so the text must outlive this object.
class Words {
public:
    // Dropping empty words lets a line have several spaces in a row.
    explicit Words(std::string_view line) : m_words(Split(line, ' ')) { std::erase(m_words, std::string_view()); }

    bool AtEnd() const { return m_next == m_words.size(); }
    bool AtNumber() const { return !AtEnd() && ParseNumber<float>(m_words[m_next]); }
    std::string_view Take() { return AtEnd() ? std::string_view() : m_words[m_next++]; }

    float Number() {
        const std::string_view word = Take();
        if (const auto number = ParseNumber<float>(word); number && std::isfinite(*number)) {
            return *number;
        }
        throw std::invalid_argument(fmt::format("expected a number, not \"{}\"", word));
    }

    int Count() {
        const float number = Number();
        // Tested before the cast, as converting a float beyond the range of int is undefined.
        // Negative numbers pass, and a fraction is cut off: 2.9 gives 2.
        if (std::abs(number) > MOST_COPIES) {
            throw std::invalid_argument(fmt::format("expected at most {}, not {}", MOST_COPIES, number));
        }
        return static_cast<int>(number);
    }

    Color Paint() {
        const std::string_view word = Take();
        if (const auto color = Color::Parse(word)) {
            return *color;
        }
        throw std::invalid_argument(fmt::format("expected a colour, not \"{}\"", word));
    }

    Vector2 Point() {
        const float x = Number();
        return {x, Number()};
    }

    // Reads pairs until a word is not a number. An odd count throws, as the last pair lacks its
    // second half.
    std::vector<Vector2> Points() {
        std::vector<Vector2> points{Point()};
        while (AtNumber()) {
            points.push_back(Point());
        }
        return points;
    }

    // Reads a start, then a control point and an end for each quadratic bend, whose end starts the
    // next. Two bends give 1 + 2 * 12 = 25 points. From (0, 0) by (10, 0) to (10, 10), the middle
    // point is (7.5, 2.5).
    std::vector<Vector2> Curve() {
        std::vector<Vector2> points{Point()};
        while (AtNumber()) {
            const Vector2 from = points.back();
            const Vector2 control = Point();
            const Vector2 to = Point();
            for (int step = 1; step <= CURVE_STEPS; ++step) {
                const float t = static_cast<float>(step) / CURVE_STEPS;
                points.push_back(glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t));
            }
        }
        return points;
    }

private:
    std::vector<std::string_view> m_words;
    std::size_t m_next = 0;
};

// A unit vector: 0 degrees gives (0, -1) and 90 gives (1, 0).
Vector2 Bearing(float degrees) {
    return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))};
}

Figure ReadBox(Words& words) {
    const Vector2 corner = words.Point();
    const Vector2 half = words.Point() / 2.0f;
    const float radius = words.Number();
    // The half size is stored less the radius: corner 10 20, size 40 30 and radius 5 give centre
    // (30, 35) and (15, 10).
    return {.Type = Figure::Kind::Box, .Points = {corner + half, half - radius}, .Radius = radius};
}

Figure ReadStar(Words& words) {
    const Vector2 center = words.Point();
    const Vector2 radii = words.Point();
    // Two radii take turns, so 5 tips make 10 corners, 36 degrees apart, the first at the first
    // radius. Fewer than 2 tips count as 2, which also keeps the division below from zero.
    const int corners = 2 * std::max(words.Count(), 2);
    Figure star{.Type = Figure::Kind::Polygon};
    for (int i = 0; i < corners; ++i) {
        star.Points.push_back(center +
                              Bearing(360 * static_cast<float>(i) / static_cast<float>(corners)) * radii[i % 2]);
    }
    return star;
}

Figure ReadArc(Words& words) {
    Figure arc{.Type = Figure::Kind::Line, .Radius = words.Number() / 2};
    const Vector2 center = words.Point();
    const float radius = words.Number();
    const Vector2 angles = words.Point();
    if (std::abs(angles.y - angles.x) > MOST_ARC_DEGREES) {
        throw std::invalid_argument(fmt::format("an arc turns {} degrees at most", MOST_ARC_DEGREES));
    }
    // The added 1 keeps steps above zero when both angles are equal. A quarter turn gives 1 + 90 /
    // 6 = 16 steps and so 17 points.
    const int steps = 1 + static_cast<int>(std::abs(angles.y - angles.x) / DEGREES_PER_ARC_STEP);
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::mix(angles.x, angles.y, static_cast<float>(i) / static_cast<float>(steps));
        arc.Points.push_back(center + Bearing(angle) * radius);
    }
    return arc;
}

// For a name that is no figure it returns nothing and takes no words, so ReadLayer can still try
// the name as an option.
std::optional<Figure> ReadFigure(std::string_view name, Words& words) {
    if (name == "circle" || name == "ellipse") {
        const Vector2 center = words.Point();
        return Figure{.Points = {center, name == "circle" ? Vector2(words.Number()) : words.Point()}};
    }
    if (name == "poly" || name == "blob") {
        return Figure{.Type = Figure::Kind::Polygon, .Points = name == "poly" ? words.Points() : words.Curve()};
    }
    if (name == "line" || name == "curve") {
        // Read ahead because the width comes first in the text, while the initialisers below run
        // in order, with Points before Radius.
        const float radius = words.Number() / 2;
        return Figure{
            .Type = Figure::Kind::Line, .Points = name == "line" ? words.Points() : words.Curve(), .Radius = radius};
    }
    static const std::map<std::string_view, Figure (*)(Words&)> READERS{
        {"box", ReadBox}, {"star", ReadStar}, {"arc", ReadArc}};
    const auto reader = READERS.find(name);
    return reader != READERS.end() ? std::optional(reader->second(words)) : std::nullopt;
}

// Adds what only Add needs to know. Both fields are cut off when the layer is stored as a plain
// Layer.
struct WrittenLayer : Layer {
    float Edge = 0;
    bool Bare = false;
};

void ReadOption(std::string_view name, Words& words, WrittenLayer& layer) {
    static const std::map<std::string_view, float WrittenLayer::*> AMOUNTS{{"grow", &Layer::Grow},
                                                                           {"hollow", &Layer::Hollow},
                                                                           {"soft", &Layer::Soft},
                                                                           {"turn", &Layer::Turn},
                                                                           {"edge", &WrittenLayer::Edge}};
    if (const auto amount = AMOUNTS.find(name); amount != AMOUNTS.end()) {
        layer.*amount->second = words.Number();
    } else if (name == "repeat") {
        layer.Repeat = words.Count();
    } else if (name == "about") {
        layer.Center = words.Point();
    } else if (name == "mirror" || name == "bare") {
        (name == "mirror" ? layer.Mirror : layer.Bare) = true;
    } else if (name == "inside" || name == "erase") {
        layer.Mode = name == "inside" ? Layer::Blend::Inside : Layer::Blend::Erase;
    } else {
        throw std::invalid_argument(fmt::format("unknown word \"{}\"", name));
    }
}

WrittenLayer ReadLayer(Words& words, Vector2 center) {
    WrittenLayer layer;
    layer.Center = center;
    std::vector<Color> colors;
    Figure::Join join = Figure::Join::Add;
    while (!words.AtEnd()) {
        const std::string_view word = words.Take();
        if (word == "-" || word == "&") {
            join = word == "-" ? Figure::Join::Subtract : Figure::Join::Intersect;
        } else if (const auto color = Color::Parse(word == "ink" ? INK : word)) {
            colors.push_back(*color);
        } else if (auto figure = ReadFigure(word, words)) {
            // A join holds for one figure: after "-" the next figure subtracts, and the one after
            // that adds again.
            figure->Joined = std::exchange(join, Figure::Join::Add);
            layer.Figures.push_back(std::move(*figure));
        } else {
            ReadOption(word, words, layer);
        }
    }
    if (layer.Figures.empty()) {
        throw std::invalid_argument("a layer needs a figure");
    }
    // One colour fills both ends. Of more than two, only the first and last count.
    layer.Top = colors.empty() ? Color::WHITE : colors.front();
    layer.Bottom = colors.empty() ? layer.Top : colors.back();
    return layer;
}

// Works on a copy, so the figures, options and sheet stay those of the layer it surrounds.
Layer InkAround(Layer layer, float width) {
    layer.Margin = width;
    layer.Top = layer.Bottom = *Color::Parse(INK);
    return layer;
}

} // namespace

void DrawingBuilder::Add(std::string_view line) {
    if (constexpr std::string_view USE = "use "; line.starts_with(USE)) {
        Borrow(line.substr(USE.size()));
        return;
    }
    Words words(line);
    WrittenLayer layer = ReadLayer(words, m_drawing.Size / 2.0f);
    layer.Sheet = m_sheet;
    std::vector<Layer>& layers = m_drawing.Layers;
    if (m_outline > 0 && !layer.Bare && layer.Mode == Layer::Blend::Over) {
        // Outlines gather ahead of the layers they belong to, so a later one does not land between
        // two layers. In an empty drawing, A and then B give outline A, outline B, A, B.
        layers.insert(layers.begin() + static_cast<std::ptrdiff_t>(m_outlineIndex++), InkAround(layer, m_outline));
    }
    // Unlike the outline, this goes directly before its own layer and so after the earlier ones.
    if (layer.Edge > 0) {
        layers.push_back(InkAround(layer, layer.Edge));
    }
    layers.push_back(layer);
}

void DrawingBuilder::Borrow(std::string_view arguments) {
    Words words(arguments);
    // Must not be the drawing being built, since the loop below adds to that one's layers while
    // reading these.
    const Drawing& other = m_lookup(words.Take());
    const Vector2 corner = words.Point();
    const float scale = words.Number();
    std::vector<std::pair<Color, Color>> swaps;
    while (!words.AtEnd()) {
        // Taken in its own statement, because the order in which a call's arguments are evaluated
        // is not fixed.
        const Color from = words.Paint();
        swaps.emplace_back(from, words.Paint());
    }
    // Each colour is looked up once, so swapping red for blue and blue for red exchanges them. The
    // first match wins.
    const auto swapped = [&](Color color) {
        const auto swap = std::ranges::find(swaps, color, &std::pair<Color, Color>::first);
        return swap == swaps.end() ? color : swap->second;
    };
    if (m_drawing.Layers.size() + other.Layers.size() > MOST_LAYERS) {
        throw std::invalid_argument(fmt::format("a drawing holds {} layers at most", MOST_LAYERS));
    }
    // Fixed before the loop, which moves m_sheet on. With m_sheet at 0, borrowed sheets 0, 0, 1
    // become 1, 1, 2, and later lines use sheet 3, apart from all of them.
    const int firstSheet = m_sheet + 1;
    for (Layer layer : other.Layers) {
        layer.Sheet += firstSheet;
        m_sheet = layer.Sheet + 1;
        layer.Top = swapped(layer.Top);
        layer.Bottom = swapped(layer.Bottom);
        // Builds on the layer's own offset and scale, so uses within uses add up: offset (10, 0)
        // at scale 0.5 and corner (100, 50) becomes (105, 50).
        layer.Offset = corner + layer.Offset * scale;
        layer.Scale *= scale;
        m_drawing.Layers.push_back(std::move(layer));
    }
    // Outlines of later lines go after the borrowed layers, not before them.
    m_outlineIndex = m_drawing.Layers.size();
}

} // namespace tussel::art
