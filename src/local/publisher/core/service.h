#pragma once

/// An object that reports later, through the functions that the client has connected to it.
///
/// A report runs the client's handler, which may delete the service. So it is the last thing an outcome does, unless
/// the outcome then checks Self().

#include "local/publisher/abi/export.h"
#include "local/publisher/core/runtime.h"

namespace tussel::publisher {

using Cookie = std::uintptr_t;

template <class Signature> struct Director;

template <class Result, class... Args> struct Director<Result(Args...)> {
    using Function = NativeOf<Result> (*)(Cookie, NativeOf<Args>...);

    /// Does nothing when disconnected, or for the cookie 0.
    NativeOf<Result> operator()(Cookie cookie, const Args&... args) const {
        return Connected && cookie ? Connected(cookie, AbiOf<Args>::Lend(args)...) : NativeOf<Result>();
    }

    Function Connected = nullptr;
};

class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() {
        m_life.reset();
        Runtime::Get().CloseAbandonedDialogs();
    }

protected:
    Owner Self() const { return m_life; }

    /// Runs `work` in the next update, and `onError` if that throws.
    void Later(std::function<void()> work, std::function<void(const std::string& message)> onError) const {
        Runtime::Get().Queue(Self(), [work = std::move(work), onError = std::move(onError)] {
            try {
                work();
            } catch (const std::exception& error) {
                onError(error.what());
            }
        });
    }

private:
    std::shared_ptr<const void> m_life = std::make_shared<bool>();
};

/// An `onError` for Later that reports a code and the message.
template <class Code> auto Failing(const Director<void(Code, std::string)>& director, Cookie cookie, Code code) {
    return [&director, cookie, code](const std::string& message) { director(cookie, code, message); };
}

template <class T, auto... Directors> struct Connector {
    template <auto Member> using FunctionOf = decltype((std::declval<T>().*Member).Connected);

    static void Connect(T& service, FunctionOf<Directors>... functions) {
        (((service.*Directors).Connected = functions), ...);
    }
};

/// Takes the class's directors in the order in which the client passes their functions.
#define QEN_DIRECTORS(Class, ...) QEN_FUNCTION(Class##_director_connect, &Connector<Class, __VA_ARGS__>::Connect)

} // namespace tussel::publisher
