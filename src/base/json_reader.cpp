/*
 * Wraps Json's accessors and lookups so that a failure carries its place. Child builds each nested
 * reader with a pointer to its parent, and Fail follows those pointers to the root to put together
 * the source name and field path. No path text is built unless something fails.
 */
#include "base/json_reader.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace tussel {

// Calls the given accessor and turns its JsonError into one that names the place. For strings,
// arrays and objects Result is a reference, so nothing is copied. Fail does not return, so the
// catch needs no result.
template <class Result> Result JsonReader::Checked(Result (Json::*read)() const) const {
    try {
        return (m_value->*read)();
    } catch (const JsonError& error) {
        Fail(error.what());
    }
}

bool JsonReader::Bool() const {
    return Checked(&Json::AsBool);
}

std::int64_t JsonReader::Int64() const {
    return Checked(&Json::AsInt64);
}

std::uint64_t JsonReader::UInt64() const {
    return Checked(&Json::AsUInt64);
}

double JsonReader::Double() const {
    return Checked(&Json::AsDouble);
}

const std::string& JsonReader::String() const {
    return Checked(&Json::AsString);
}

const Json::Array& JsonReader::Array() const {
    return Checked<const Json::Array&>(&Json::AsArray);
}

const Json::Object& JsonReader::Object() const {
    return Checked<const Json::Object&>(&Json::AsObject);
}

JsonReader JsonReader::Element(std::size_t index) const {
    if (index >= Array().size()) {
        // The error stands at the array itself: index 2 in a list of two asks for at least 3
        // entries.
        Fail(fmt::format("expected at least {} entries", index + 1));
    }
    return Child(Array()[index], {}, index);
}

JsonReader JsonReader::Member(const JsonMember& member) const {
    return Child(member.Value, member.Name);
}

JsonReader JsonReader::Member(std::string_view name) const {
    const auto member = FindMember(name);
    // Throws when the member is absent, so the dereference below always has a value.
    Require(member.has_value(), name, "is missing");
    return *member;
}

std::optional<JsonReader> JsonReader::FindMember(std::string_view name) const {
    return FindMember(name, m_dialect == JsonDialect::Wire);
}

std::optional<JsonReader> JsonReader::FindExactMember(std::string_view name) const {
    return FindMember(name, false);
}

// An exact match beats one that differs in case, wherever it stands. The loop runs to the end so
// that the last of repeated members counts.
std::optional<JsonReader> JsonReader::FindMember(std::string_view name, bool inAnyCase) const {
    const JsonMember* exact = nullptr;
    const JsonMember* similar = nullptr;
    for (const JsonMember& member : Object()) {
        if (member.Name == name) {
            exact = &member;
        } else if (inAnyCase && EqualsIgnoreCase(member.Name, name)) {
            similar = &member;
        }
    }
    const JsonMember* found = exact ? exact : similar;
    return found ? std::optional(Member(*found)) : std::nullopt;
}

void JsonReader::RejectUnknownMembers(std::span<const std::string_view> known) const {
    for (const JsonMember& member : Object()) {
        // The comparison is by exact spelling. Wire passes every member, but Object() still fails
        // for a value that is no object.
        Require(m_dialect != JsonDialect::Content || std::ranges::find(known, member.Name) != known.end(), member.Name,
                "is not a known field");
    }
}

void JsonReader::Fail(std::string_view problem) const {
    const JsonReader* root = this;
    // The root's name is the source, which FieldPath leaves out, so it is fetched separately.
    // Either part is skipped when empty.
    while (root->m_parent) {
        root = root->m_parent;
    }
    std::string message;
    for (const std::string& place : {std::string(root->m_name), FieldPath()}) {
        if (!place.empty()) {
            message += place + ": ";
        }
    }
    throw JsonError(message.append(problem));
}

void JsonReader::Require(bool condition, std::string_view field, std::string_view problem) const {
    if (!condition) {
        // The child only lends its name to the path, so the error points at the field even when no
        // such member exists.
        Child(*m_value, field).Fail(problem);
    }
}

JsonReader JsonReader::Child(const Json& value, std::string_view name, std::optional<std::size_t> index) const {
    JsonReader child(value, m_dialect, name);
    child.m_parent = this;
    child.m_index = index;
    return child;
}

// Builds from the root outwards: "Attacks", then "Attacks[1]", then "Attacks[1].Damage". The dot
// is dropped when nothing precedes it.
std::string JsonReader::FieldPath() const {
    if (!m_parent) {
        return {};
    }
    const std::string outer = m_parent->FieldPath();
    return m_index ? fmt::format("{}[{}]", outer, *m_index)
                   : fmt::format("{}{}{}", outer, outer.empty() ? "" : ".", m_name);
}

} // namespace tussel
