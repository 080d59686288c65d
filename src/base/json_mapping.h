/*
 * Chooses a codec by the type of the value. Codecs for records, lists, maps and optionals call
 * back into ReadJson and ToJson, so nested data recurses down to plain values. List elements and
 * members are read through child readers that point back to their parent, which lets an error name
 * the whole path. ReadJson decides what happens to null before a codec runs. Reading fills the
 * target in place, so a JsonError can leave it partly changed.
 */
#pragma once

/// Records to and from JSON, by their field lists (base/fields.h). Include this from .cpp files only.
///
/// A missing member leaves its field at the default. A record that has `void Validate(const JsonReader&) const` is
/// asked to check itself once it has been read. One whose writer spells every name as its field list does says
/// `static constexpr bool EXACT_NAMES = true;`, and its members then match only by exact name, in either dialect.
/// Further types are added by specialising JsonCodec.

#include "base/fields.h"
#include "base/json_reader.h"
#include "base/time.h"

#include <array>
#include <limits>
#include <map>

namespace tussel {

/// static void Read(const JsonReader&, T&);  static Json Write(const T&, JsonDialect);
template <class T> struct JsonCodec;

// In the Wire dialect a null returns here with the value untouched, unless the codec declares
// TAKES_NULL. Declaring it is enough, as its value is not looked at. In the Content dialect null
// goes on to the codec, so a number or string field rejects it as the wrong kind.
template <class T> void ReadJson(const JsonReader& reader, T& value) {
    constexpr bool TAKES_NULL = requires { JsonCodec<T>::TAKES_NULL; };
    if (TAKES_NULL || !reader.Value().IsNull() || reader.Dialect() != JsonDialect::Wire) {
        JsonCodec<T>::Read(reader, value);
    }
}

// Starts from T{}, so a Wire null that the codec does not take yields that default, such as 0 for
// an int.
template <class T> T ReadJson(const JsonReader& reader) {
    T value{};
    ReadJson(reader, value);
    return value;
}

/// Throws JsonError, naming the field.
template <class T> T FromJson(const Json& json, JsonDialect dialect = JsonDialect::Wire) {
    return ReadJson<T>(JsonReader(json, dialect));
}

template <class T> Json ToJson(const T& value, JsonDialect dialect = JsonDialect::Wire) {
    return JsonCodec<T>::Write(value, dialect);
}

template <> struct JsonCodec<Json> {
    static constexpr bool TAKES_NULL = true;
    static void Read(const JsonReader& reader, Json& value) { value = reader.Value(); }
    static Json Write(const Json& value, JsonDialect) { return value; }
};

template <> struct JsonCodec<bool> {
    static void Read(const JsonReader& reader, bool& value) { value = reader.Bool(); }
    static Json Write(bool value, JsonDialect) { return value; }
};

// Reads at 64 bits, narrows, then compares. For an 8-bit unsigned field, 300 narrows to 44, which
// differs from 300 and fails. Plain bool has its own full specialisation above, which wins over
// this one.
template <std::integral T> struct JsonCodec<T> {
    static void Read(const JsonReader& reader, T& value) {
        const auto wide = [&] {
            if constexpr (std::is_signed_v<T>) {
                return reader.Int64();
            } else {
                return reader.UInt64();
            }
        }();
        value = static_cast<T>(wide);
        if (value != wide) {
            reader.Fail("is out of range");
        }
    }
    static Json Write(T value, JsonDialect) { return value; }
};

template <std::floating_point T> struct JsonCodec<T> {
    static void Read(const JsonReader& reader, T& value) {
        const double wide = reader.Double();
        // The range is checked before the cast, because converting a double outside the range of T
        // is undefined. For a float, 1e39 fails here.
        if (wide < std::numeric_limits<T>::lowest() || wide > std::numeric_limits<T>::max()) {
            reader.Fail("is out of range");
        }
        value = static_cast<T>(wide);
    }
    static Json Write(T value, JsonDialect) { return value; }
};

template <> struct JsonCodec<std::string> {
    static void Read(const JsonReader& reader, std::string& value) { value = reader.String(); }
    static Json Write(const std::string& value, JsonDialect) { return value; }
};

template <> struct JsonCodec<UtcTime> {
    static void Read(const JsonReader& reader, UtcTime& value) {
        const auto time = ParseIso8601(reader.String());
        if (!time) {
            reader.Fail("expected an ISO 8601 time");
        }
        value = *time;
    }
    static Json Write(UtcTime value, JsonDialect) { return FormatIso8601(value); }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Number = std::underlying_type_t<T>;

    // With names, Content insists on a string, while Wire takes a string or a number. An
    // enumeration without names goes by number in both dialects. The number is checked against the
    // range of the underlying type only, so the result need not be a listed enumerator.
    static void Read(const JsonReader& reader, T& value) {
        if constexpr (HasEnumNames<T>) {
            if (reader.Dialect() == JsonDialect::Content || reader.Value().IsString()) {
                const auto named = EnumFromName<T>(reader.String());
                if (!named) {
                    reader.Fail("is not one of the known names");
                }
                value = *named;
                return;
            }
        }
        value = static_cast<T>(ReadJson<Number>(reader));
    }
    static Json Write(T value, [[maybe_unused]] JsonDialect dialect) {
        if constexpr (HasEnumNames<T>) {
            if (dialect == JsonDialect::Content) {
                return EnumName(value);
            }
        }
        return static_cast<Number>(value);
    }
};

// TAKES_NULL lets null through in Wire too, where it clears the field instead of leaving it alone.
// An empty optional is written as null, so it reads back as empty.
template <class T> struct JsonCodec<std::optional<T>> {
    static constexpr bool TAKES_NULL = true;
    static void Read(const JsonReader& reader, std::optional<T>& value) {
        value.reset();
        if (!reader.Value().IsNull()) {
            value = ReadJson<T>(reader);
        }
    }
    static Json Write(const std::optional<T>& value, JsonDialect dialect) {
        return value ? ToJson(*value, dialect) : Json();
    }
};

namespace detail {
template <class List> struct JsonListWriter {
    static Json Write(const List& list, JsonDialect dialect) {
        Json::Array array;
        for (const auto& element : list) {
            array.push_back(ToJson(element, dialect));
        }
        return array;
    }
};
} // namespace detail

template <class T> struct JsonCodec<std::vector<T>> : detail::JsonListWriter<std::vector<T>> {
    static void Read(const JsonReader& reader, std::vector<T>& list) {
        // The list is replaced, not appended to, so default entries do not survive when the member
        // is present. Each element starts from T{}, which is also what a Wire null element
        // becomes.
        list.clear();
        for (std::size_t i = 0; i < reader.Array().size(); ++i) {
            list.push_back(ReadJson<T>(reader.Element(i)));
        }
    }
};

// The length must match exactly. Elements are read in place, unlike those of a vector, so a Wire
// null keeps the entry already at that index.
template <class T, std::size_t N> struct JsonCodec<std::array<T, N>> : detail::JsonListWriter<std::array<T, N>> {
    static void Read(const JsonReader& reader, std::array<T, N>& list) {
        if (reader.Array().size() != N) {
            reader.Fail("expected " + std::to_string(N) + " entries");
        }
        for (std::size_t i = 0; i < N; ++i) {
            ReadJson(reader.Element(i), list[i]);
        }
    }
};

template <class T, class Order> struct JsonCodec<std::map<std::string, T, Order>> {
    static void Read(const JsonReader& reader, std::map<std::string, T, Order>& map) {
        map.clear();
        for (const JsonMember& member : reader.Object()) {
            // A repeated name overwrites the earlier entry, so the last one counts, as it does in
            // Json::Find. Names that Order treats as equal collapse in the same way.
            map.insert_or_assign(member.Name, ReadJson<T>(reader.Member(member)));
        }
    }
    static Json Write(const std::map<std::string, T, Order>& map, JsonDialect dialect) {
        Json::Object object;
        for (const auto& [name, value] : map) {
            object.push_back({name, ToJson(value, dialect)});
        }
        return object;
    }
};

// Needs EXACT_NAMES to be true, not merely declared.
template <class T>
concept HasExactNames = requires { requires T::EXACT_NAMES; };

// Walks the field list and looks up a member for each field, so the order of members in the text
// does not matter. A record nested in a field comes back here through ReadJson with a child
// reader.
template <HasFields T> struct JsonCodec<T> {
    static void Read(const JsonReader& reader, T& record) {
        std::vector<std::string_view> names;
        ForEachField(record, [&](std::string_view name, auto& field) {
            names.push_back(name);
            if (const auto member = HasExactNames<T> ? reader.FindExactMember(name) : reader.FindMember(name)) {
                ReadJson(*member, field);
            }
        });
        // Runs after the fields, so a bad value in a known field is reported before an unknown
        // member. It also asks for an object in both dialects, which makes even a record with no
        // fields reject an array or a number.
        reader.RejectUnknownMembers(names);
        if constexpr (requires { record.Validate(reader); }) {
            // Comes last, so the check sees every field read or left at its default, and can use
            // the reader to name the field at fault.
            record.Validate(reader);
        }
    }
    // Writes all fields in field-list order, including those still at their defaults.
    static Json Write(const T& record, JsonDialect dialect) {
        Json::Object object;
        ForEachField(record, [&](std::string_view name, const auto& field) {
            object.push_back({std::string(name), ToJson(field, dialect)});
        });
        return object;
    }
};

} // namespace tussel
