#pragma once

/// How the module's C++ values and errors cross its C interface. Abi<T> names T's `Native` form, and has:
///
///     In(native)    an argument of an export
///     Out(value)    a result: a new object for a temporary, a borrowed one for a reference
///     Lend(value)   an argument of a callback

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace tussel::publisher {

using Text = std::optional<std::string>;
using TextList = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;

/// Thrown for an argument that an export refuses.
struct BadArgument {
    /// In the order of the client's setters.
    enum Fault { Invalid, Null, OutOfRange };

    Fault Kind;
    const char* Message;
    const char* Parameter;
};

/// Hands the exception in flight to the client's setter for its kind.
void ReportCurrentError() noexcept;

template <class T> T& Require(T* pointer) {
    if (!pointer) {
        throw BadArgument{BadArgument::Null, "The argument is null.", "argument"};
    }
    return *pointer;
}

/// A copy that the client frees.
const char* CreateString(const char* text);
/// Copies and frees a text that a callback has returned.
Text AdoptString(const char* buffer);

template <class T> struct Abi {
    using Native = void*;
    static T& In(void* handle) { return Require(static_cast<T*>(handle)); }
    static void* Out(T&& value) { return new T(std::move(value)); }
    static void* Out(const T& value) { return Lend(value); }
    static void* Lend(const T& value) { return const_cast<T*>(&value); }
};

template <class T, class NativeForm> struct AbiByCast {
    using Native = NativeForm;
    static T In(Native native) { return static_cast<T>(native); }
    static Native Out(T value) { return static_cast<Native>(value); }
    static Native Lend(T value) { return Out(value); }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Abi<T> : AbiByCast<T, T> {};

template <class T>
    requires std::is_enum_v<T>
struct Abi<T> : AbiByCast<T, std::int32_t> {};

template <> struct Abi<bool> : AbiByCast<bool, std::int32_t> {};
template <class T> struct Abi<T*> : AbiByCast<T*, std::conditional_t<std::is_class_v<T>, void*, T*>> {};

template <> struct Abi<void> {
    using Native = void;
};

template <> struct Abi<std::string> {
    using Native = const char*;
    static std::string In(Native text) { return &Require(text); }
    static Native Out(const std::string& text) { return CreateString(text.c_str()); }
    static Native Lend(const std::string& text) { return text.c_str(); }
};

template <> struct Abi<Text> {
    using Native = const char*;
    static Native Out(const Text& text) { return text ? CreateString(text->c_str()) : nullptr; }
};

template <class T> using AbiOf = Abi<std::remove_cvref_t<T>>;
template <class T> using NativeOf = typename AbiOf<T>::Native;

} // namespace tussel::publisher
