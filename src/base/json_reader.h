#pragma once

#include "base/json.h"

#include <span>
#include <string_view>

namespace tussel {

enum class JsonDialect {
    /// Our own data files. An unknown member is an error (it is a typo), and enumerations go by name.
    Content,
    /// Messages and stored data. Unknown members are skipped, names match in any letter case, null leaves a field as
    /// it is, and enumerations go by number.
    Wire,
};

/// A JSON value together with where it stands, so that an error can name the file and the field:
/// "sword.json: Attacks[1].Damage: expected a whole number". A reader must not outlive the one it came from.
class JsonReader {
public:
    JsonReader(const Json& value, JsonDialect dialect, std::string_view source = {})
        : m_value(&value), m_dialect(dialect), m_name(source) {}

    const Json& Value() const { return *m_value; }
    JsonDialect Dialect() const { return m_dialect; }

    // Each of these fails, naming the place, for a value of another kind.
    bool Bool() const;
    std::int64_t Int64() const;
    std::uint64_t UInt64() const;
    double Double() const;
    const std::string& String() const;
    const Json::Array& Array() const;
    const Json::Object& Object() const;

    JsonReader Element(std::size_t index) const;
    JsonReader Member(const JsonMember& member) const;
    /// Fails when the member is missing.
    JsonReader Member(std::string_view name) const;
    std::optional<JsonReader> FindMember(std::string_view name) const;
    /// Only a member of exactly that name, in either dialect.
    std::optional<JsonReader> FindExactMember(std::string_view name) const;

    /// In the Content dialect, fails for a member that is not among `known`.
    void RejectUnknownMembers(std::span<const std::string_view> known) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails for the named field of this object unless the condition holds.
    void Require(bool condition, std::string_view field, std::string_view problem) const;

private:
    std::optional<JsonReader> FindMember(std::string_view name, bool inAnyCase) const;
    JsonReader Child(const Json& value, std::string_view name, std::optional<std::size_t> index = {}) const;
    std::string FieldPath() const;
    template <class Result> Result Checked(Result (Json::*read)() const) const;

    const Json* m_value;
    JsonDialect m_dialect;
    const JsonReader* m_parent = nullptr;
    /// The member's name, or the source's at the root.
    std::string_view m_name;
    std::optional<std::size_t> m_index;
};

} // namespace tussel
