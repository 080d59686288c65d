#pragma once

/// Registers a device for the publisher's push messages.

#include "services/identity/identity_session_base.h"

namespace tussel::services {

class PushNotifications : public ServiceProxy<"PushNotifications"> {
public:
    using SuccessCallback = Handler<"SuccessCallback", void()>;
    using ErrorCallback = Handler<"ErrorCallback", void(int code, const std::string& message)>;

    PushNotifications(const IdentitySessionBase& identity, const Text& deviceToken)
        : ServiceProxy(New<"new", RAISE>(identity, deviceToken), Outcomes<SuccessCallback, ErrorCallback>()) {}

    void RegisterDevice(const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        StartAlive<"RegisterDevice">(onSuccess, onError);
    }
    void UnregisterDevice(const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        StartAlive<"UnregisterDevice">(onSuccess, onError);
    }
    void NotificationClicked(const Text& campaignId, const SuccessCallback& onSuccess,
                             const ErrorCallback& onError) const {
        StartAlive<"NotificationClicked", RAISE>(campaignId, onSuccess, onError);
    }
    Text GetDeviceToken() const { return Call<"GetDeviceToken", Text>(); }

private:
    /// A disposed service refuses a call before its handlers are looked at, so that is the one error it gives.
    template <Literal Member, After Mark = LEAVE, class... Args> void StartAlive(const Args&... args) const {
        GetNativeHandle();
        Start<Member, Mark>(args...);
    }
};

} // namespace tussel::services
