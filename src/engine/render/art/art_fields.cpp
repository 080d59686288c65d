/*
 * Reads typed values out of JSON and resolves the colours that art definitions name. The readers
 * of optional fields return the fallback when the member is absent; one that is present but unfit
 * fails instead of falling back. Failures are raised on the reader of the value at fault, and the
 * code after them counts on Fail not returning. Overriding a Palette gives a new one, so nested
 * definitions can add colours without touching their parent's.
 */
#include "engine/render/art/art_fields.h"

#include "base/text.h"
#include "engine/render/art/art_catalog.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace tussel::art {
namespace {

// A colour's name ends at the first of these, so no name can contain one.
constexpr std::string_view MODIFIERS = "+-/";
/// Darker colours lean toward this rather than black, which would muddy them.
constexpr Color DEEP_SHADE = Color::Hex(0x140F38);

template <class Vector> Vector ToVector(const JsonReader& value) {
    if (value.Value().IsNumber()) {
        return Vector(ToFloat(value));
    }
    if (!value.Value().IsArray() || std::ssize(value.Array()) != Vector::length()) {
        value.Fail(fmt::format("expected a number or a list of {}", Vector::length()));
    }
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        vector[i] = ToFloat(value.Element(i));
    }
    return vector;
}

// Opacity is multiplied, so "/0.5" takes an alpha of 0.8 to 0.4. The two blends put the old alpha
// back, so that they leave opacity alone.
Color Modified(Color color, char modifier, float amount) {
    if (modifier == '/') {
        return color.WithAlpha(color.A * amount);
    }
    return Lerp(color, modifier == '+' ? Color::WHITE : DEEP_SHADE, amount).WithAlpha(color.A);
}

} // namespace

float ToFloat(const JsonReader& value) {
    const double number = value.Double();
    // Checked while still a double, because casting a value beyond float's range, such as 1e39, is
    // undefined.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        value.Fail("too large a number");
    }
    return static_cast<float>(number);
}

Vector2 ToVector2(const JsonReader& value) {
    return ToVector<Vector2>(value);
}

Vector3 ToVector3(const JsonReader& value) {
    return ToVector<Vector3>(value);
}

bool Flag(const JsonReader& object, std::string_view field, bool fallback) {
    const auto value = object.FindMember(field);
    return value ? value->Bool() : fallback;
}

float Number(const JsonReader& object, std::string_view field, float fallback) {
    const auto value = object.FindMember(field);
    return value ? ToFloat(*value) : fallback;
}

int Whole(const JsonReader& object, std::string_view field, int fallback, int lowest, int highest) {
    const auto value = object.FindMember(field);
    // Both ends are allowed. The 64-bit value is tested before the cast can shorten it; the
    // fallback is not tested.
    if (value && (value->Int64() < lowest || value->Int64() > highest)) {
        value->Fail(fmt::format("expected {} to {}", lowest, highest));
    }
    return value ? static_cast<int>(value->Int64()) : fallback;
}

Vector2 Pair(const JsonReader& object, std::string_view field, Vector2 fallback) {
    const auto value = object.FindMember(field);
    return value ? ToVector2(*value) : fallback;
}

Vector3 Triple(const JsonReader& object, std::string_view field, Vector3 fallback) {
    const auto value = object.FindMember(field);
    return value ? ToVector3(*value) : fallback;
}

std::string Text(const JsonReader& object, std::string_view field, std::string_view fallback) {
    const auto value = object.FindMember(field);
    return value ? value->String() : std::string(fallback);
}

int Choice(const JsonReader& object, std::string_view field, std::initializer_list<std::string_view> words,
           int fallback) {
    const auto value = object.FindMember(field);
    if (!value) {
        return fallback;
    }
    const auto* found = std::ranges::find(words, value->String());
    if (found == words.end()) {
        value->Fail(fmt::format("expected one of {}", fmt::join(words, ", ")));
    }
    // Callers index arrays with this, so the order of `words` must match theirs.
    return static_cast<int>(found - words.begin());
}

void AllowOnly(const JsonReader& object, std::initializer_list<std::string_view> fields) {
    object.RejectUnknownMembers({fields.begin(), fields.size()});
}

std::string OtherSide(std::string_view bone) {
    // One replacement is chosen, as running both in turn would take "RightHand" to "LeftHand" and
    // back again.
    return Contains(bone, "Right") ? ReplaceAll(bone, "Right", "Left") : ReplaceAll(bone, "Left", "Right");
}

bool NamesBone(std::string_view shortName, std::string_view fullName) {
    // Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // compared.
    return shortName == fullName || shortName == fullName.substr(fullName.rfind('_') + 1);
}

Color Palette::Read(const JsonReader& value) const {
    const std::string_view text = value.String();
    std::size_t position = text.find_first_of(MODIFIERS);
    Color color = Named(text.substr(0, position), value);
    // Modifiers apply from left to right. In "red+0.3/0.5" the name ends at 3, the first amount
    // lies between 3 and 7, and the last runs to the end because substr shortens a count that is
    // too long.
    while (position != std::string_view::npos) {
        const std::size_t next = text.find_first_of(MODIFIERS, position + 1);
        const auto amount = ParseNumber<float>(text.substr(position + 1, next - position - 1));
        if (!amount) {
            value.Fail(fmt::format("expected a number after '{}'", text[position]));
        }
        color = Modified(color, text[position], *amount);
        position = next;
    }
    return color;
}

std::vector<Color> Palette::ReadAll(const JsonReader& value) const {
    std::vector<Color> colors;
    ForEach(value, [&](const JsonReader& entry) { colors.push_back(Read(entry)); });
    // A caller may take an index modulo the size, which must not be zero.
    if (colors.empty()) {
        value.Fail("expected at least one colour");
    }
    return colors;
}

Palette Palette::With(const JsonReader& object, bool replace) const {
    Palette result = *this;
    ForEachMember(object, "Colors", [&](const std::string& name, const JsonReader& value) {
        if (replace || !m_colors.contains(name)) {
            // Read through `result`, so an entry may build on those before it, or on the colour it
            // replaces: {"skin": "skin-0.2"} darkens the inherited one.
            const Color color = result.Read(value);
            result.m_colors[name] = color;
        }
    });
    return result;
}

// Looks in this palette first, then in the catalogue, and last takes the name as a literal colour.
// A catalogue entry's text goes straight to Color::Parse, so it is not looked up here in turn.
Color Palette::Named(std::string_view name, const JsonReader& place) const {
    if (const auto local = m_colors.find(name); local != m_colors.end()) {
        return local->second;
    }
    const auto color =
        Color::Parse(ArtCatalog::Has(ArtKind::Colors, name) ? ArtCatalog::Get(ArtKind::Colors, name).Reader().String()
                                                            : std::string(name));
    if (!color) {
        place.Fail(fmt::format("\"{}\" is neither a colour's name nor one such as \"#FBBF24\"", name));
    }
    return *color;
}

} // namespace tussel::art
