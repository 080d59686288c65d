#include "services/binding/async_call.h"

#include "base/log.h"
#include "services/binding/native_error.h"

#include <map>
#include <mutex>
#include <optional>

namespace tussel::services {
namespace {

struct PinnedCall {
    const PendingCalls* Owner;
    std::string_view ClassName;
    std::shared_ptr<const AsyncCallInfo> Call;
};

/// Calls are always destroyed outside the lock: one may hold the last reference to a service, which comes back here.
struct PinTable {
    std::mutex Mutex;
    std::map<CallbackCookie, PinnedCall> Calls;
    CallbackCookie LastCookie = 0;
};

PinTable& Table() {
    // Never destroyed: services that are still waiting at exit must not call into a module that has shut down.
    static PinTable* table = new PinTable;
    return *table;
}

/// Only a call of `className`, when that is given: a handler of another class may take other arguments.
std::shared_ptr<const AsyncCallInfo> FindCall(CallbackCookie cookie, Outcome outcome,
                                              std::optional<std::string_view> className) {
    PinTable& table = Table();
    const std::scoped_lock lock(table.Mutex);
    const auto found = table.Calls.find(cookie);
    if (found == table.Calls.end() || (className && found->second.ClassName != *className)) {
        return nullptr;
    }
    auto call = found->second.Call;
    if (outcome == FINAL) {
        table.Calls.erase(found);
    }
    return call;
}

} // namespace

void AsyncCallInfo::Add(std::string_view name, std::shared_ptr<const void> handler) {
    if (!handler) {
        throw NativeError(ErrorKind::Argument, "handler should be a delegate");
    }
    m_handlers.push_back({name, std::move(handler)});
}

const void* AsyncCallInfo::Find(std::string_view className, std::string_view name) const {
    for (const NamedHandler& handler : m_handlers) {
        if (handler.Name == name) {
            return handler.Function.get();
        }
    }
    throw NativeError(ErrorKind::InvalidCast,
                      fmt::format("AsyncCallInfo - handler for type '{}::{}' not found.", className, name));
}

CallbackCookie PendingCalls::Pin(AsyncCallInfo call) const {
    const auto pinned = std::make_shared<const AsyncCallInfo>(std::move(call));
    PinTable& table = Table();
    const std::scoped_lock lock(table.Mutex);
    table.Calls.emplace(++table.LastCookie, PinnedCall{this, m_className, pinned});
    return table.LastCookie;
}

void PendingCalls::ReleaseAll() const {
    std::map<CallbackCookie, PinnedCall> released;
    PinTable& table = Table();
    const std::scoped_lock lock(table.Mutex);
    for (auto next = table.Calls.begin(); next != table.Calls.end();) {
        const auto current = next++;
        if (current->second.Owner == this) {
            released.insert(table.Calls.extract(current));
        }
    }
}

std::shared_ptr<const AsyncCallInfo> PendingCalls::Claim(const char* className, CallbackCookie cookie,
                                                         Outcome outcome) {
    auto call = FindCall(cookie, outcome, className);
    if (!call) {
        Log::Warning("[Qen.{}] Ignoring callback from previously disposed object instance", className);
    }
    return call;
}

void PendingCalls::Release(CallbackCookie cookie) {
    FindCall(cookie, FINAL, std::nullopt);
}

} // namespace tussel::services
