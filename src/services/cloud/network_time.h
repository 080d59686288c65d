#pragma once

/// The time by the publisher's clock.

#include "services/identity/identity_session_base.h"

namespace tussel::services {

class NetworkTime : public ServiceProxy<"NetworkTime"> {
public:
    using SyncSuccessCallback = Handler<"SyncSuccessCallback", void(std::uint64_t time)>;
    using SyncErrorCallback = Handler<"SyncErrorCallback", void(int code, const std::string& message)>;

    explicit NetworkTime(const IdentitySessionBase& identity)
        : ServiceProxy(New<"new", RAISE>(identity), Outcomes<SyncSuccessCallback, SyncErrorCallback>()) {}

    void Sync(const SyncSuccessCallback& onSuccess, const SyncErrorCallback& onFailure) const {
        Start<"Sync">(onSuccess, onFailure);
    }
    std::uint64_t GetTime() const { return Call<"GetTime", std::uint64_t>(); }
    bool IsSync() const { return Call<"IsSync", bool>(); }
};

} // namespace tussel::services
