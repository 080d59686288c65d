/*
 * Shows the terms of service and reports whether the player has accepted them. Initialize and Show
 * each deliver a TosState to their success or dismissal handler, and GetTosState reads it without
 * a handler. The three public constructors differ in what they give the library and share one
 * private constructor.
 */
#pragma once

/// The publisher's terms-of-service dialog. One object may be shown any number of times.

#include "base/fields.h"
#include "services/legal/consents.h"

namespace tussel::services {

class TosDialog : public ServiceProxy<"TosDialog"> {
public:
    enum class TosState { TosStateUnknown, TosStateNotAccepted, TosStateAccepted };
    enum class ErrorCode { NetworkError, OtherError };
    using InitSuccessCallback = Handler<"InitSuccessCallback", void(TosState)>;
    using DialogDismissedCallback = Handler<"DialogDismissedCallback", void(TosState)>;
    using ErrorCallback = Handler<"ErrorCallback", void(ErrorCode, const std::string& message)>;

    TosDialog(const IdentitySessionBase& session, const Text& locale)
        : TosDialog(New<"new_0", RAISE>(session, locale)) {}
    explicit TosDialog(const IdentitySessionBase& session) : TosDialog(New<"new_1", RAISE>(session)) {}
    // Takes a Consent record, such as one delivered by Consents::GetConsents, in place of a
    // locale.
    TosDialog(const IdentitySessionBase& session, const Consents::Consent& tosConsent)
        : TosDialog(New<"new_2", RAISE>(session, tosConsent)) {}

    void Initialize(const InitSuccessCallback& onSuccess, const ErrorCallback& onError) const {
        Start<"Initialize">(onSuccess, onError);
    }
    // Has no error handler; the state at dismissal is all that it reports.
    void Show(const DialogDismissedCallback& onDismissed) const { Start<"Show">(onDismissed); }
    TosState GetTosState() const { return Call<"GetTosState", TosState>(); }
    // Static, so the identifier is available without a dialog or a session.
    static Text TosConsentIdentifier() { return Static<"TosConsentIdentifier", Text>(); }
    static bool IsSupported() { return Static<"IsSupported", bool>(); }

private:
    explicit TosDialog(NativeObject object)
        : ServiceProxy(std::move(object), Outcomes<InitSuccessCallback, DialogDismissedCallback, ErrorCallback>()) {}
};

TUSSEL_ENUM_NAMES(TosDialog::TosState, TosStateUnknown, TosStateNotAccepted, TosStateAccepted)

} // namespace tussel::services
