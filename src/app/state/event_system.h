#pragma once

#include "engine/scene/world.h"

#include <map>

/// Announces typed events, optionally under an id, to whoever listens. Listeners run at once, the newest first; those
/// of the id come before those of the empty id, who hear every event of their type.
namespace tussel::EventSystem {

/// Base of every event type.
struct Event {};

template <class T> using EventCallback = std::function<void(const T&)>;

namespace detail {
template <class T> struct Listeners {
    std::map<std::string, CallbackList<const T&>> ById;
};
} // namespace detail

/// Listens until the token is dropped, or given to RemoveListener.
template <std::derived_from<Event> T> Subscription AddListener(EventCallback<T> listener, const std::string& id = {}) {
    return WorldLocal<detail::Listeners<T>>().ById[id].AddFirst(std::move(listener));
}

inline void RemoveListener(Subscription& token) {
    token.Reset();
}

template <std::derived_from<Event> T> void TriggerEvent(const T& event, const std::string& id = {}) {
    auto& byId = WorldLocal<detail::Listeners<T>>().ById;
    byId[id].Invoke(event);
    if (!id.empty()) {
        byId[""].Invoke(event);
    }
}

} // namespace tussel::EventSystem
