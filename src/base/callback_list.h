#pragma once

#include "base/scope_exit.h"
#include "base/subscription.h"

#include <functional>
#include <list>
#include <memory>

namespace tussel {

/// Callbacks called in the order added. A callback may add, remove or destroy anything, the list included: one that
/// is removed is not called any more, and one that is added waits for the next Invoke. Not thread-safe.
template <class... Args> class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() {
        if (m_state) {
            m_state->Abandoned = true;
        }
    }

    Subscription Add(Callback callback) {
        Listen(std::move(callback));
        return TokenFor(m_state->Entries.back());
    }

    /// As Add, but it is called ahead of all the others.
    Subscription AddFirst(Callback callback) { return TokenFor(Entries().emplace_front(Entry{std::move(callback)})); }

    /// Adds a callback for as long as the list lives. For listeners that own the list, or are sure to outlive it.
    void Listen(Callback callback) { Entries().push_back({std::move(callback)}); }

    void Invoke(Args... args) const {
        InvokeEach([](const auto& call) { call(); }, args...);
    }

    /// As Invoke, but each callback is called through `through(call)`, which may guard it: then one that throws does
    /// not keep the others from being called.
    template <class Through> void InvokeEach(Through&& through, Args... args) const {
        const auto state = m_state;
        if (!state) {
            return;
        }
        ++state->Depth;
        const ScopeExit finish([&] {
            --state->Depth;
            state->Sweep();
        });
        auto entry = state->Entries.begin();
        for (auto left = state->Entries.size(); left > 0 && !state->Abandoned; --left, ++entry) {
            if (!entry->Removed) {
                through([&] { entry->Call(args...); });
            }
        }
    }

    int Count() const {
        int count = 0;
        if (m_state) {
            for (const Entry& entry : m_state->Entries) {
                count += entry.Removed ? 0 : 1;
            }
        }
        return count;
    }

private:
    struct Entry {
        Callback Call;
        bool Removed = false;
    };

    struct State {
        std::list<Entry> Entries;
        int Depth = 0;
        bool Abandoned = false;

        void Sweep() {
            if (Depth == 0) {
                Entries.remove_if([](const Entry& entry) { return entry.Removed; });
            }
        }
    };

    std::list<Entry>& Entries() {
        if (!m_state) {
            m_state = std::make_shared<State>();
        }
        return m_state->Entries;
    }

    Subscription TokenFor(Entry& entry) const {
        return Subscription([weak = std::weak_ptr(m_state), &entry] {
            if (const auto state = weak.lock()) {
                entry.Removed = true;
                state->Sweep();
            }
        });
    }

    std::shared_ptr<State> m_state;
};

} // namespace tussel
