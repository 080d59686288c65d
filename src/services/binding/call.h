#pragma once

/// A call into the library. Its native signature follows from the types of the arguments and the result.

#include "services/binding/entry.h"
#include "services/binding/marshal.h"
#include "services/binding/native_error.h"

#include <tuple>

namespace tussel::services {

/// What a call does about a parked error once it has returned. One that is left is raised by the next call that looks.
enum After : bool { LEAVE, RAISE };

inline void Finish(After after) {
    if (after == RAISE) {
        PendingNativeError::RaiseIfPending();
    }
}

template <class Result, class... Args> Result Invoke(Entry& entry, After after, const Args&... args) {
    const auto function = reinterpret_cast<NativeOf<Result> (*)(NativeOf<Args>...)>(entry.Address());
    // Braced, so that the arguments are prepared from left to right: when one refuses, such as a disposed object in
    // front, none after it has been built in the library.
    const std::tuple<decltype(Marshal<Args>::Pass(args))...> passed{Marshal<Args>::Pass(args)...};
    const auto call = [&] { return std::apply([&](const auto&... native) { return function(native...); }, passed); };
    if constexpr (std::is_void_v<Result>) {
        call();
        Finish(after);
    } else {
        // Taken before an error is raised, so that it is freed either way.
        Result result = Marshal<Result>::Take(call());
        Finish(after);
        return result;
    }
}

/// The class-level functions of one class of the library.
template <Literal Class> struct Stubs {
    template <Literal Member, class Result = void, After Mark = LEAVE, class... Args>
    static Result Static(const Args&... args) {
        return Invoke<Result>(EntryOf<Class, Member>::Get(), Mark, args...);
    }
};

} // namespace tussel::services
