#pragma once

/// The kinds of field that all art formats share. Every function fails with the file and the field.

#include "base/json_reader.h"
#include "engine/scene/color.h"
#include "engine/scene/math.h"

#include <initializer_list>
#include <map>

namespace tussel::art {

float ToFloat(const JsonReader& value);
/// A list of numbers, or one number for all of them.
Vector2 ToVector2(const JsonReader& value);
Vector3 ToVector3(const JsonReader& value);

// The named field of an object, or the fallback when it is left out.
bool Flag(const JsonReader& object, std::string_view field, bool fallback = false);
float Number(const JsonReader& object, std::string_view field, float fallback = 0);
int Whole(const JsonReader& object, std::string_view field, int fallback, int lowest, int highest);
Vector2 Pair(const JsonReader& object, std::string_view field, Vector2 fallback = {});
Vector3 Triple(const JsonReader& object, std::string_view field, Vector3 fallback = {});
std::string Text(const JsonReader& object, std::string_view field, std::string_view fallback = {});
/// The place of the field's word in `words`.
int Choice(const JsonReader& object, std::string_view field, std::initializer_list<std::string_view> words,
           int fallback = 0);

void AllowOnly(const JsonReader& object, std::initializer_list<std::string_view> fields);

/// Calls visit(reader) for each entry of a list. A lone value counts as a list of one.
template <class Visit> void ForEach(const JsonReader& list, Visit&& visit) {
    if (!list.Value().IsArray()) {
        visit(list);
        return;
    }
    for (std::size_t i = 0; i < list.Array().size(); ++i) {
        visit(list.Element(i));
    }
}

template <class Visit> void ForEach(const JsonReader& object, std::string_view field, Visit&& visit) {
    if (const auto list = object.FindMember(field)) {
        ForEach(*list, visit);
    }
}

/// Calls visit(name, reader) for each member of the object that the field holds.
template <class Visit> void ForEachMember(const JsonReader& object, std::string_view field, Visit&& visit) {
    if (const auto members = object.FindMember(field)) {
        for (const JsonMember& member : members->Object()) {
            visit(member.Name, members->Member(member));
        }
    }
}

/// The name of the same bone on the other side; one in the middle keeps its own.
std::string OtherSide(std::string_view bone);
/// True when `shortName` is the whole name, or what follows its last underscore.
bool NamesBone(std::string_view shortName, std::string_view fullName);

/// The colour names in force inside one definition, on top of those in content/colors.
class Palette {
public:
    /// "name" or "#RRGGBB[AA]", then any of "+0.3" (lighter), "-0.3" (darker) and "/0.5" (opacity).
    Color Read(const JsonReader& value) const;
    /// One colour, or a list of them.
    std::vector<Color> ReadAll(const JsonReader& value) const;

    /// With the object's "Colors" in place of names already known.
    Palette Overridden(const JsonReader& object) const { return With(object, true); }
    /// With the object's "Colors" for names not yet known.
    Palette WithDefaults(const JsonReader& object) const { return With(object, false); }

private:
    Palette With(const JsonReader& object, bool replace) const;
    Color Named(std::string_view name, const JsonReader& place) const;

    std::map<std::string, Color, std::less<>> m_colors;
};

} // namespace tussel::art
