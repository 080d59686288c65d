#pragma once

#include "app/login/terms_of_service.h"
#include "app/popups/general_message_popup.h"
#include "backend/api/tussel_api_client.h"

namespace tussel {

/// Runs the start-up chain: the publisher's session and the content, the backend's login, the terms of service, and
/// on to the tutorial, the first practice match or the main menu. Every way back to the menu leads through here.
/// What it has asked for is dropped when its scene goes.
class LoginMenu final : public Component {
public:
    using OptionalText = GeneralMessagePopup::OptionalText;

    WeakHandle<Image> SplashImage;
    /// Every visit but the first shows one of these, or one of the bundle's.
    std::vector<Sprite> Splashes;
    WeakHandle<GeneralMessagePopup> MessagePopup;

    /// Logs in to the backend.
    void SendSessionDataToServer();
    /// The same, that many seconds later, unless the menu is gone by then.
    void DelaySendSessionDataToServer(float delay);

    void ShowGeneralPopup(const OptionalText& message, const OptionalText& buttonText = {}) const;
    void ShowUpdatePopup(const OptionalText& message, const OptionalText& buttonText = {}) const;
    void ShowMaintenancePopup(const OptionalText& message, const OptionalText& buttonText = {}) const;

private:
    using LoginFailureCause = TusselApiClient::LoginFailureCause;

    void OnWake() override;
    void OnStart() override;

    void ShowRandomSplash() const;
    /// For the session's owner, which outlives this.
    std::function<void()> LoginAction();
    /// `afterReopening`: the session was reopened for this login, since the backend had refused the one before.
    void OnLoginFailed(LoginFailureCause cause, bool afterReopening);
    void OnLoggedIn(const std::string& jsonConfig);
    void MoveToMenu();

    TermsOfService m_terms{[this] { MoveToMenu(); }};
    /// The login under way follows a reopening of the session that the backend asked for.
    bool m_reopenedForLogin = false;
    bool m_credentialsRefusalLogged = false;
};

} // namespace tussel
