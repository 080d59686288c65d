#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tussel {

/// Text that is not JSON, or a value that is not what its reader expects.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Whole numbers stay exact over 64 bits, and objects keep their members in order.
/// Records are mapped to and from it in base/json_mapping.h.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<JsonMember>;

    static constexpr int MAX_DEPTH = 1024;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::signed_integral Integer> Json(Integer value) : Json(Whole{}, std::int64_t{value}) {}
    template <std::unsigned_integral Integer> Json(Integer value) : Json(Whole{}, std::uint64_t{value}) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError, with the position but none of the text, which may hold secrets.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    /// A number written without a fraction or an exponent.
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these throws JsonError for a value of another kind, or one that does not fit.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null when this is no object or has no such member. Of repeated members, the last counts.
    const Json* Find(std::string_view name) const;
    /// Throws JsonError when there is no such member.
    const Json& At(std::string_view name) const;
    /// The member, added as null if it is missing. A null value becomes an object first.
    Json& operator[](std::string_view name);
    void Erase(std::string_view name);

    bool operator==(const Json& other) const;

private:
    struct Whole {};
    Json(Whole, std::int64_t value);
    Json(Whole, std::uint64_t value);

    template <class T> const T& Expect(std::string_view kind) const;

    // The unsigned alternative only holds what the signed one cannot, so equal numbers compare equal.
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> m_value;
};

struct JsonMember {
    std::string Name;
    Json Value;

    bool operator==(const JsonMember&) const = default;
};

} // namespace tussel
