#pragma once

/// The publisher's advertising, by named placements. Its handlers stay registered until they are replaced, by an empty
/// one if need be, or the service goes.

#include "base/bytes.h"
#include "services/containers/native_list.h"
#include "services/identity/identity_session_base.h"

#include <mutex>
#include <utility>

namespace tussel::services {

class Ads : public ServiceProxy<"Ads"> {
    template <Literal Name, class Result, class... Args>
    using Notice = Handler<Name, Result(const std::string& placement, Args...), INTERIM>;

public:
    enum class State { Hidden, Shown, Expanded, Ready, Failed };
    enum class EventType { Impression, Click, Available, Unavailable };
    enum class RewardResult { RewardCanceled, RewardCompleted, RewardConfirmed, RewardFailed };

    using StateChangedHandler = Notice<"StateChangedHandler", void, State>;
    /// Width and height.
    using SizeChangedHandler = Notice<"SizeChangedHandler", void, int, int>;
    using ActionInvokedHandler = Notice<"ActionInvokedHandler", bool, const std::string&>;
    /// Content type and content.
    using RendererHandler = Notice<"RendererHandler", bool, const std::string&, Bytes>;
    /// The number of new items.
    using NewContentHandler = Notice<"NewContentHandler", void, int>;
    using RewardResultHandler = Notice<"RewardResultHandler", void, RewardResult, const std::string&>;

    explicit Ads(const IdentitySessionBase& identity)
        : ServiceProxy(New<"new", RAISE>(identity),
                       Outcomes<SizeChangedHandler, ActionInvokedHandler, RendererHandler, StateChangedHandler,
                                NewContentHandler, RewardResultHandler>()) {}

    void StartSession() const { Call<"StartSession">(); }

    void AddPlacement(const Text& placement) const { Call<"AddPlacement_0", void, RAISE>(placement); }
    void AddPlacement(const Text& placement, const RendererHandler& renderer) const {
        Call<"AddPlacement_1", void, RAISE>(placement, Keep(renderer));
    }
    void AddPlacement(const Text& placement, int x, int y, int width, int height) const {
        Call<"AddPlacement_2", void, RAISE>(placement, x, y, width, height);
    }
    void AddPlacementNormalized(const Text& placement, float x, float y, float width, float height) const {
        Call<"AddPlacementNormalized", void, RAISE>(placement, x, y, width, height);
    }
    bool Show(const Text& placement) const { return Call<"Show", bool, RAISE>(placement); }
    void Hide(const Text& placement) const { Call<"Hide", void, RAISE>(placement); }
    State GetState(const Text& placement) const { return Call<"GetState", State, RAISE>(placement); }
    void HandleClick(const Text& placement) const { Call<"HandleClick", void, RAISE>(placement); }
    void RefreshNativePlacement(const Text& placement) const { Call<"RefreshNativePlacement", void, RAISE>(placement); }

    void TrackEvent(const Text& placement, EventType type) const { Call<"TrackEvent_0", void, RAISE>(placement, type); }
    void TrackEvent(const Text& placement, EventType type, const Text& id) const {
        Call<"TrackEvent_1", void, RAISE>(placement, type, id);
    }
    void SetTargetingParams(const TextMap& values) const { Call<"SetTargetingParams_0", void, RAISE>(values); }
    void SetTargetingParams(const Text& placement, const TextMap& values) const {
        Call<"SetTargetingParams_1", void, RAISE>(placement, values);
    }
    void SetTrackingParams(const Text& placement, const TextMap& values) const {
        Call<"SetTrackingParams", void, RAISE>(placement, values);
    }

    void SetStateChangedHandler(const StateChangedHandler& handler) { Replace<"SetStateChangedHandler">(handler); }
    void SetSizeChangedHandler(const SizeChangedHandler& handler) { Replace<"SetSizeChangedHandler">(handler); }
    void SetActionInvokedHandler(const ActionInvokedHandler& handler) { Replace<"SetActionInvokedHandler">(handler); }
    void SetRewardResultHandler(const RewardResultHandler& handler) { Replace<"SetRewardResultHandler">(handler); }
    void SetNewContentHandler(const NewContentHandler& handler) { Replace<"SetNewContentHandler">(handler); }

private:
    template <class H> CallbackCookie Keep(const H& handler) const {
        // Refuses a disposed service before there is a cookie that nothing would release.
        GetNativeHandle();
        return Pending().PinPersistent(handler);
    }
    template <Literal Setter, class H> void Replace(const H& handler) {
        // Held until the library has the new cookie, so that it always has the one in the field.
        const std::scoped_lock lock(m_cookiesMutex);
        const CallbackCookie cookie = Keep(handler);
        PendingCalls::Release(std::exchange(m_cookies[H::NAME], cookie));
        Call<Setter>(cookie);
    }

    // Recursive, since a notification that comes during the setter may set a handler again.
    std::recursive_mutex m_cookiesMutex;
    /// By the kind of handler.
    std::map<std::string_view, CallbackCookie> m_cookies;
};

} // namespace tussel::services
