#pragma once

/// The configuration that the publisher serves for the application, as JSON text.

#include "services/identity/identity_session_base.h"

namespace tussel::services {

class AppConfiguration : public ServiceProxy<"AppConfiguration"> {
public:
    enum class ErrorCode { ErrorSignatureMismatch, ErrorOther };
    using SuccessCallback = Handler<"SuccessCallback", void(const std::string& json)>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    explicit AppConfiguration(const IdentitySessionBase& identity)
        : ServiceProxy(New<"new", RAISE>(identity), Outcomes<SuccessCallback, ErrorCallback>()) {}

    void Fetch(const SuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"Fetch">(onSuccess, onError);
    }
    Text GetSignature() const { return Call<"GetSignature", Text>(); }
};

} // namespace tussel::services
