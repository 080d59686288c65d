#pragma once

/// A proxy whose calls report later. Hold a service in a shared_ptr, and each pending call keeps it alive, so it may
/// be started and forgotten. Held any other way, it takes its pending calls with it when it goes.

#include "services/binding/async_call.h"
#include "services/binding/proxy.h"

namespace tussel::services {

/// Logs the exception in flight, which must not unwind through the library.
void LogCallbackFailure(const char* className) noexcept;

/// The function by which the library reports one kind of outcome. It runs the handler on the thread that reports.
template <Literal Class, class H> struct Director;

template <Literal Class, Literal Name, class Result, class... Args, Outcome Kind>
struct Director<Class, Handler<Name, Result(Args...), Kind>> {
    /// An outcome that carries a text, a record or a container gives way to a parked error.
    static constexpr After MARK = (std::is_class_v<std::remove_cvref_t<Args>> || ...) ? RAISE : LEAVE;

    static NativeOf<Result> Report(CallbackCookie cookie, NativeOf<Args>... args) {
        try {
            // Holds the handler and its service until the end, whatever the handler disposes.
            const auto call = PendingCalls::Claim(Class.Chars, cookie, Kind);
            if (!call) {
                return AnswerOfReleasedCall();
            }
            const auto& handler = call->template GetHandler<Handler<Name, Result(Args...), Kind>>(Class.Chars);
            Finish(MARK);
            if constexpr (std::is_void_v<Result>) {
                handler(Marshal<std::remove_cvref_t<Args>>::Lent(args)...);
            } else {
                return Marshal<Result>::Give(handler(Marshal<std::remove_cvref_t<Args>>::Lent(args)...));
            }
        } catch (...) {
            LogCallbackFailure(Class.Chars);
        }
        return NativeOf<Result>();
    }

private:
    static NativeOf<Result> AnswerOfReleasedCall() {
        if constexpr (std::is_same_v<Result, Text>) {
            return Marshal<Text>::Give("");
        } else {
            return NativeOf<Result>();
        }
    }
};

/// What services share, whoever owns their native object.
class Service : public std::enable_shared_from_this<Service> {
protected:
    /// `className` is the one that the directors of these calls name.
    explicit Service(const char* className) : m_pendingCallbacks(className) {}

    /// Calls `entry` on the object, with the call's one cookie in the place of each handler among the arguments.
    template <class... Args>
    void StartCall(const NativeObject& object, Entry& entry, After after, const Args&... args) const {
        AsyncCallInfo call;
        call.Service = weak_from_this().lock();
        (AddIfHandler(call, args), ...);
        // Whatever can refuse the call comes before it is pinned.
        const Handle handle = object.GetNativeHandle();
        entry.Address();
        Send(entry, handle, call, Prepared(args)...);
        Finish(after);
    }

    const PendingCalls& Pending() const { return m_pendingCallbacks; }

private:
    struct CookieSlot {};

    template <class T> static void AddIfHandler(AsyncCallInfo& call, const T& argument) {
        if constexpr (IS_HANDLER<T>) {
            call.AddHandler(argument);
        }
    }
    template <class T> static auto Prepared([[maybe_unused]] const T& argument) {
        if constexpr (IS_HANDLER<T>) {
            return CookieSlot{};
        } else {
            return Marshal<T>::Pass(argument);
        }
    }

    static CallbackCookie Filled(CookieSlot, CallbackCookie cookie) { return cookie; }
    template <class T> static auto Filled(const T& prepared, CallbackCookie) {
        if constexpr (std::is_class_v<T>) {
            return static_cast<Handle>(prepared);
        } else {
            return prepared;
        }
    }
    template <class... Args> void Send(Entry& entry, Handle handle, AsyncCallInfo& call, const Args&... args) const {
        const CallbackCookie cookie = m_pendingCallbacks.Pin(std::move(call));
        Invoke<void>(entry, LEAVE, handle, Filled(args, cookie)...);
    }

    PendingCalls m_pendingCallbacks;
};

template <Literal Class> class ServiceProxy : public Proxy<Class>, public Service {
public:
    // In Dispose's order: the library may still report while it deletes the object.
    ~ServiceProxy() { NativeObject::Dispose(); }

    /// No handler of an earlier call runs afterwards.
    void Dispose() {
        NativeObject::Dispose();
        Pending().ReleaseAll();
    }

protected:
    /// The kinds of outcome, in the order in which the library takes their functions.
    template <class... Handlers> struct Outcomes {};

    /// `object` is refused already when the library reported an error while making it, so such an object is never
    /// connected. An error reported while connecting refuses this one too, rather than waiting for a later call.
    template <class... Handlers>
    ServiceProxy(NativeObject object, Outcomes<Handlers...>) : Proxy<Class>(std::move(object)), Service(Class.Chars) {
        this->template Call<"director_connect", void, RAISE>(&Director<Class, Handlers>::Report...);
    }

    template <Literal Member, After Mark = LEAVE, class... Args> void Start(const Args&... args) const {
        StartCall(*this, EntryOf<Class, Member>::Get(), Mark, args...);
    }
};

} // namespace tussel::services
