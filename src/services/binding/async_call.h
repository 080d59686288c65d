#pragma once

/// The handlers of a call that reports later, and the cookies by which the library names them.

#include "services/binding/entry.h"

#include <cstdint>
#include <memory>

namespace tussel::services {

/// Never 0, and never handed out twice, so a late callback cannot reach a newer call.
using CallbackCookie = std::uintptr_t;

/// Whether an outcome ends its call.
enum Outcome : bool { INTERIM, FINAL };

/// What a caller supplies for one kind of outcome. The name keeps kinds with the same signature apart.
template <Literal Name, class Signature, Outcome Kind = FINAL> struct Handler : std::function<Signature> {
    using std::function<Signature>::function;
    static constexpr const char* NAME = Name.Chars;
};

template <class T> constexpr bool IS_HANDLER = false;
template <Literal Name, class Signature, Outcome Kind> constexpr bool IS_HANDLER<Handler<Name, Signature, Kind>> = true;

class AsyncCallInfo {
public:
    /// Kept alive until the call is released. Empty for a persistent handler.
    std::shared_ptr<const void> Service;

    /// Throws when the handler is empty.
    template <class H> void AddHandler(const H& handler) {
        Add(H::NAME, handler ? std::make_shared<H>(handler) : nullptr);
    }
    /// Throws when the call has no handler of this kind.
    template <class H> const H& GetHandler(const char* className) const {
        return *static_cast<const H*>(Find(className, H::NAME));
    }

private:
    struct NamedHandler {
        std::string_view Name;
        std::shared_ptr<const void> Function;
    };

    void Add(std::string_view name, std::shared_ptr<const void> handler);
    const void* Find(std::string_view className, std::string_view name) const;

    std::vector<NamedHandler> m_handlers;
};

/// The calls of one service, pinned in a process-wide table that any thread may use.
class PendingCalls {
public:
    /// `className` names the service's class, whose directors alone may claim these calls.
    explicit PendingCalls(const char* className) : m_className(className) {}
    PendingCalls(const PendingCalls&) = delete;
    PendingCalls& operator=(const PendingCalls&) = delete;
    ~PendingCalls() { ReleaseAll(); }

    CallbackCookie Pin(AsyncCallInfo call) const;
    /// Pins a handler that is called until its cookie is released. An empty one gets the cookie 0.
    template <class H> CallbackCookie PinPersistent(const H& handler) const {
        if (!handler) {
            return 0;
        }
        AsyncCallInfo call;
        call.AddHandler(handler);
        return Pin(std::move(call));
    }
    /// May destroy the service, and this with it.
    void ReleaseAll() const;

    /// The call, which a final outcome also releases. When there is none, or it is a call of another class, logs a
    /// warning and gives null.
    static std::shared_ptr<const AsyncCallInfo> Claim(const char* className, CallbackCookie cookie, Outcome outcome);
    static void Release(CallbackCookie cookie);

private:
    const char* m_className;
};

} // namespace tussel::services
