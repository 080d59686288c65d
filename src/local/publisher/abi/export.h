#pragma once

/// Exports a C++ function or method as a flat entry point, in one line. Its C signature follows from the C++ one, and
/// whatever it throws is reported to the client.

#include "local/publisher/abi/abi.h"

namespace tussel::publisher {

template <class Result, class... Args> struct Flat {
    template <auto Target> static NativeOf<Result> Call(NativeOf<Args>... args) {
        try {
            if constexpr (std::is_void_v<Result>) {
                return Apply<Target>(AbiOf<Args>::In(args)...);
            } else {
                return AbiOf<Result>::Out(Apply<Target>(AbiOf<Args>::In(args)...));
            }
        } catch (...) {
            ReportCurrentError();
            return NativeOf<Result>();
        }
    }

private:
    template <auto Target, class... Values> static Result Apply(Values&&... values) {
        if constexpr (std::is_member_pointer_v<decltype(Target)>) {
            return [](auto& self, auto&... rest) -> Result { return (self.*Target)(rest...); }(values...);
        } else {
            return Target(values...);
        }
    }
};

// A method takes its object as the first argument. `Self` is given, since the method may be an inherited one.
template <class Self, class R, class... Args> Flat<R, Args...> FlatOf(R (*)(Args...));
template <class Self, class R, class C, class... Args> Flat<R, Self&, Args...> FlatOf(R (C::*)(Args...));
template <class Self, class R, class C, class... Args> Flat<R, Self&, Args...> FlatOf(R (C::*)(Args...) const);

template <class Target> constexpr auto AsPointer(Target target) {
    if constexpr (std::is_class_v<Target>) {
        return +target;
    } else {
        return target;
    }
}

template <class T, class Signature> struct Constructor;
template <class T, class... Args> struct Constructor<T, void(Args...)> {
    static T* New(const Args&... args) { return new T{args...}; }
};

template <class T> void Delete(T* object) {
    delete object;
}

template <class T, auto Field> const auto& GetField(const T& record) {
    return record.*Field;
}

template <class T, auto Field> void SetField(T& record, const std::remove_cvref_t<decltype(record.*Field)>& value) {
    record.*Field = value;
}

using AnyFunction = void (*)();

/// A macro cannot spell out the parameters of a function that it has only the name of. So the symbol is an indirect
/// function, for which the loader hands out the instance of Flat::Call.
#define QEN_SYMBOL(Symbol, Self, ...)                                                                                  \
    constexpr auto Target_##Symbol = AsPointer(__VA_ARGS__);                                                           \
    extern "C" AnyFunction Resolve_##Symbol() {                                                                        \
        return reinterpret_cast<AnyFunction>(&decltype(FlatOf<Self>(Target_##Symbol))::Call<Target_##Symbol>);         \
    }                                                                                                                  \
    extern "C" [[gnu::visibility("default"), gnu::ifunc("Resolve_" #Symbol)]] void Symbol()

/// Qen_Name is a function or a lambda.
#define QEN_FUNCTION(Name, ...) QEN_SYMBOL(Qen_##Name, void, __VA_ARGS__)
/// Qen_Class_Entry is a method, static or not.
#define QEN_METHOD_AS(Class, Entry, Method) QEN_SYMBOL(Qen_##Class##_##Entry, Class, &Class::Method)
#define QEN_METHOD(Class, Method) QEN_METHOD_AS(Class, Method, Method)
/// Qen_Class_Entry reads a field.
#define QEN_GETTER(Class, Entry, Field) QEN_FUNCTION(Class##_##Entry, &GetField<Class, &Class::Field>)
#define QEN_SETTER(Class, Entry, Field) QEN_FUNCTION(Class##_##Entry, &SetField<Class, &Class::Field>)
#define QEN_PROPERTY(Class, Field)                                                                                     \
    QEN_GETTER(Class, Field##_get, Field);                                                                             \
    QEN_SETTER(Class, Field##_set, Field)
/// The constructor that takes these types, and the same as one of several, numbered.
#define QEN_NEW(Class, ...) QEN_FUNCTION(new_##Class, &Constructor<Class, void(__VA_ARGS__)>::New)
#define QEN_NEW_N(Class, Number, ...) QEN_FUNCTION(new_##Class##_##Number, &Constructor<Class, void(__VA_ARGS__)>::New)
#define QEN_DELETE(Class) QEN_FUNCTION(delete_##Class, &Delete<Class>)

} // namespace tussel::publisher
