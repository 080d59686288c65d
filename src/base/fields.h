#pragma once

/// One field list a record, written once beside it, serves every mapping: JSON, bit streams, hashes, tools.
///
///     struct Reward { std::string Name; int Count = 1; };
///     TUSSEL_FIELDS(Reward, Name, Count)

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// All three stand in the namespace of the type, after it.
#define TUSSEL_FIELDS(Record, ...) BOOST_DESCRIBE_STRUCT(Record, (), (__VA_ARGS__))
#define TUSSEL_DERIVED_FIELDS(Record, Base, ...) BOOST_DESCRIBE_STRUCT(Record, (Base), (__VA_ARGS__))
#define TUSSEL_ENUM_NAMES(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

namespace tussel {

template <class T>
concept HasFields = boost::describe::has_describe_members<std::remove_cvref_t<T>>::value;
template <class T>
concept HasEnumNames = boost::describe::has_describe_enumerators<T>::value;

namespace detail {
template <template <class...> class List, class... Descriptors, class Visit>
constexpr void ForEachDescriptor(List<Descriptors...>, [[maybe_unused]] Visit&& visit) {
    (visit(Descriptors{}), ...);
}
} // namespace detail

/// Calls visit(name, field) for each listed field, those of the base first.
template <HasFields Record, class Visit> constexpr void ForEachField(Record& record, Visit&& visit) {
    using namespace boost::describe;
    detail::ForEachDescriptor(describe_members<std::remove_cv_t<Record>, mod_public | mod_inherited>{},
                              [&](auto member) { visit(std::string_view(member.name), record.*member.pointer); });
}

/// Calls visit(name, value) for each listed enumerator.
template <HasEnumNames Enum, class Visit> constexpr void ForEachEnumerator(Visit&& visit) {
    detail::ForEachDescriptor(boost::describe::describe_enumerators<Enum>{},
                              [&](auto entry) { visit(std::string_view(entry.name), Enum{entry.value}); });
}

/// Empty for a value that has no name.
template <HasEnumNames Enum> constexpr std::string_view EnumName(Enum value) {
    std::string_view found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum candidate) {
        if (candidate == value && found.empty()) {
            found = name;
        }
    });
    return found;
}

/// The number, for a value that has no name: a peer may send one that this build does not know.
template <HasEnumNames Enum> std::string NameOrNumber(Enum value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

template <HasEnumNames Enum> constexpr std::optional<Enum> EnumFromName(std::string_view wanted) {
    std::optional<Enum> found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
        if (name == wanted) {
            found = value;
        }
    });
    return found;
}

} // namespace tussel
