/*
 * Passes named events on to the native members behind two proxies, each built from an identity
 * session. The log calls and the post-install event report no outcome here, while a deferred deep
 * link comes back through a handler.
 */
#pragma once

/// Named events for the publisher's analytics and install attribution.

#include "services/identity/identity_session_base.h"

namespace tussel::services {

class Analytics : public Proxy<"Analytics"> {
public:
    explicit Analytics(const IdentitySessionBase& identity) : Proxy(New<"new", RAISE>(identity)) {}

    void Log(const Text& event, const TextMap& parameters) const { Call<"Log_0", void, RAISE>(event, parameters); }
    // Goes to a member of its own instead of passing an empty map to the other overload.
    void Log(const Text& event) const { Call<"Log_1", void, RAISE>(event); }
};

class Attribution : public ServiceProxy<"Attribution"> {
public:
    using DeferredDeepLinkHandler = Handler<"DeferredDeepLinkHandler", void(const std::string& deepLink)>;

    explicit Attribution(const IdentitySessionBase& identity)
        : ServiceProxy(New<"new", RAISE>(identity), Outcomes<DeferredDeepLinkHandler>()) {}

    /// The handler runs at most once.
    void SetDeferredDeepLinkHandler(const DeferredDeepLinkHandler& handler) const {
        Start<"SetDeferredDeepLinkHandler">(handler);
    }
    // Static, so it can be sent before there is an Attribution object or an identity session.
    static void SendPostInstallEvent(const Text& event) { Static<"SendPostInstallEvent", void, RAISE>(event); }
};

} // namespace tussel::services
