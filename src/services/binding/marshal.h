#pragma once

/// How values cross the library's C interface. Marshal<T> names T's `Native` form, and has those of these that apply:
///
///     Pass(value)    an argument: the native value, or a temporary that converts to it for the length of the call
///     Take(native)   a result, which becomes ours
///     Lent(native)   an argument of a callback, which stays the library's
///     Give(value)    a result of a callback, which becomes the library's

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace tussel::services {

/// An object of the library; null for none.
using Handle = void*;

/// A text that may be missing, which the library sees as a null pointer.
using Text = std::optional<std::string>;

template <class T> struct Marshal;

template <class T, class NativeForm> struct MarshalByCast {
    using Native = NativeForm;
    static Native Pass(T value) { return static_cast<Native>(value); }
    static Native Give(T value) { return Pass(value); }
    static T Take(Native native) { return static_cast<T>(native); }
    static T Lent(Native native) { return Take(native); }
};

template <class T>
    requires std::is_arithmetic_v<T> || std::is_pointer_v<T>
struct Marshal<T> : MarshalByCast<T, T> {};

template <class T>
    requires std::is_enum_v<T>
struct Marshal<T> : MarshalByCast<T, std::int32_t> {};

template <> struct Marshal<bool> : MarshalByCast<bool, std::int32_t> {};

template <> struct Marshal<void> {
    using Native = void;
};

template <> struct Marshal<Text> {
    using Native = const char*;
    static Native Pass(const Text& text) { return text ? text->c_str() : nullptr; }
    static Native Give(const Text& text);
    static Text Take(Native buffer);
    static Text Lent(Native text);
};

/// Where a text cannot be missing, a null pointer reads as the empty one.
template <> struct Marshal<std::string> {
    using Native = const char*;
    static Native Pass(const std::string& text) { return text.c_str(); }
    static std::string Take(Native buffer);
    static std::string Lent(Native text);
};

template <class T> using NativeOf = typename Marshal<std::remove_cvref_t<T>>::Native;

} // namespace tussel::services
