/*
 * Holds one JSON value in a variant and gives checked access to it: a mismatch of kind ends in a
 * JsonError, mostly through Expect. Whole numbers are stored as int64_t if they fit and as
 * uint64_t only above that, which the conversions and the comparison rely on. An object is a
 * sequence of members that may repeat a name, so lookups search it one by one.
 */
#include "base/json.h"

#include "base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tussel {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
// Goes through the shortest decimal text that gives the float back, so 0.1f is stored as 0.1 and
// not as 0.10000000149. Plain widening is the fallback.
Json::Json(float value) : m_value(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array value) : m_value(std::move(value)) {}
Json::Json(Object value) : m_value(std::move(value)) {}
Json::Json(Whole, std::int64_t value) : m_value(value) {}
Json::Json(Whole, std::uint64_t value) : m_value(value) {
    // Makes an unsigned 5 equal to a signed 5, as the variant compares the type held before the
    // value.
    if (std::in_range<std::int64_t>(value)) {
        m_value = static_cast<std::int64_t>(value);
    }
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(m_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(m_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(m_value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(m_value) || std::holds_alternative<std::uint64_t>(m_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(m_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(m_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(m_value);
}

template <class T> const T& Json::Expect(std::string_view kind) const {
    if (const T* value = std::get_if<T>(&m_value)) {
        return *value;
    }
    throw JsonError(fmt::format("expected {}", kind));
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInt64() const {
    // Some writers give every number a fraction; 3.0 is still three.
    if (const auto* real = std::get_if<double>(&m_value);
        real && *real == std::trunc(*real) && std::abs(*real) < 0x1p53) {
        // Below 2^53 the cast is in range and exact; from there on, a double may stand for a
        // neighbouring whole number.
        return static_cast<std::int64_t>(*real);
    }
    // Throws for 2.5, for NaN and for a stored uint64_t, which is too large for the result.
    return Expect<std::int64_t>("a whole number");
}

std::uint64_t Json::AsUInt64() const {
    if (const auto* large = std::get_if<std::uint64_t>(&m_value)) {
        return *large;
    }
    // AsInt64 does the other checks as well: 3.0 passes as 3, while a text throws there.
    if (AsInt64() < 0) {
        throw JsonError("expected a number that is not negative");
    }
    return static_cast<std::uint64_t>(AsInt64());
}

double Json::AsDouble() const {
    if (const auto* whole = std::get_if<std::int64_t>(&m_value)) {
        return static_cast<double>(*whole);
    }
    // Of the whole numbers only uint64_t can get here, int64_t having returned above.
    return IsInteger() ? static_cast<double>(AsUInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    // The cast only undoes as_const: this overload runs on a non-const object, so its content may
    // be changed.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const Object& members = AsObject();
    // Searched from the back, so the last of several members with one name wins: {"a":1,"a":2}
    // gives 2.
    const auto found = std::ranges::find(members.rbegin(), members.rend(), name, &JsonMember::Name);
    return found == members.rend() ? nullptr : &found->Value;
}

const Json& Json::At(std::string_view name) const {
    if (const Json* member = Find(name)) {
        return *member;
    }
    throw JsonError(fmt::format("expected the member \"{}\"", name));
}

Json& Json::operator[](std::string_view name) {
    // Lets a fresh value be filled by assigning to its members. Any other kind that is not an
    // object finds no member below, and AsObject then throws.
    if (IsNull()) {
        m_value = Object{};
    }
    if (const Json* member = Find(name)) {
        return const_cast<Json&>(*member);
    }
    AsObject().push_back({std::string(name), {}});
    return AsObject().back().Value;
}

void Json::Erase(std::string_view name) {
    // Removes every member of that name; if only the last went, Find would bring up an earlier
    // one. A name that is not there changes nothing.
    std::erase_if(AsObject(), [name](const JsonMember& member) { return member.Name == name; });
}

bool Json::operator==(const Json& other) const {
    // The type held counts, so a whole 3 and a real 3.0 differ although AsInt64 gives 3 for both.
    // So does the order of an object's members.
    return m_value == other.m_value;
}

} // namespace tussel
