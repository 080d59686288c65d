/*
 * Drives the login scene from waking to the next scene. OnStart either forwards to a scene asked
 * for earlier, or waits for the publisher's session and sends its token to the backend. A success
 * runs through OnLoggedIn and a chain of backend requests to MoveToMenu; a failure ends in a
 * popup, a reopened session or a delayed retry. MoveToMenu is entered again after each step of the
 * terms of service, until these are accepted.
 */
#include "app/login/login_menu.h"

#include "app/audio/tussel_audio.h"
#include "app/login/erasure_check.h"
#include "app/login/first_scene.h"
#include "app/login/start_objects.h"
#include "app/reminders/notification_manager.h"
#include "app/session/content_bundle.h"
#include "app/session/orvane_session.h"
#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "app/state/game_config.h"
#include "app/state/server_environment.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "match/specs/item_stats_parser.h"
#include "menus/widgets/delayed_component_call.h"
#include "services/identity/session.h"

namespace tussel {
namespace {

constexpr float RETRY_SECONDS = 1;

// Kept through WorldLocal and not in the menu, so that it carries over from one visit of the login
// scene to the next.
struct LoginHistory {
    bool FirstAppLoad = true;
};

// A missing response and an empty message both give nullopt, so a popup set up from this gets
// either a real text or none.
template <class Response> LoginMenu::OptionalText MessageOf(const std::optional<Response>& response) {
    return response && !response->message.empty() ? std::optional(response->message) : std::nullopt;
}

void SetUpRemindersOfNewInstall() {
    if (!UserSettings::Get(Setting::FIRST_SESSION_STARTED)) {
        NotificationManager::Instance()->SetupNotifications(false);
        UserSettings::Set(Setting::FIRST_SESSION_STARTED, true);
    }
}

} // namespace

void LoginMenu::OnWake() {
    ApplicationState& state = ApplicationState::Instance();
    state.LoginStartTime = UnixSeconds(World::Current().GetClock().UtcNow());
    // The exchange reads true once and leaves false behind, so the first visit sets IsFirstLogin
    // to true and later ones set it to false.
    state.IsFirstLogin = std::exchange(WorldLocal<LoginHistory>().FirstAppLoad, false);
    MessagePopup->Owner().SetLocalPosition({});
    MessagePopup->Owner().SetActive(false);

    if (state.IsFirstLogin) {
        // The client has to exist before the helper wakes, because the helper's OnWake subscribes
        // to the client's events.
        MetaGameClient::InitInstance(GameConfig::GetServerEnvironment().Server);
        MaintainanceModeHelper::Init();
    } else {
        ShowRandomSplash();
    }
}

void LoginMenu::ShowRandomSplash() const {
    std::vector<Sprite> all = ContentBundle::Current().Splashes();
    all.insert(all.end(), Splashes.begin(), Splashes.end());
    SplashImage->Source = World::Current().GetRandom().Pick(all);
}

void LoginMenu::OnStart() {
    SetUpRemindersOfNewInstall();
    TusselAudio::SetSoundsEnabled(UserSettings::Get(Setting::SOUNDS_ENABLED));

    if (std::string& forwardTo = ApplicationState::Instance().SceneToLoad; !forwardTo.empty()) {
        // Reading the name also empties it in ApplicationState, so the forwarding happens once.
        // After item training was chosen, for example, this visit goes on to the training room
        // without a login, and the next visit logs in.
        World::Current().LoadScene(std::exchange(forwardTo, ""));
        return;
    }
    Log::Guarded("starting the social SDK", SocialSdkHelper::Init);
    OrvaneSession::Instance()->WhenReady(LoginAction());
}

std::function<void()> LoginMenu::LoginAction() {
    // The session's owner may call this after the scene has gone. The weak handle then tests false
    // and nothing is sent.
    return [menu = WeakHandle(*this)] {
        if (menu) {
            menu->SendSessionDataToServer();
        }
    };
}

void LoginMenu::SendSessionDataToServer() {
    const services::Session& session = *OrvaneSession::Instance()->Session();
    // A missing token or player id goes out as an empty string. GitCommitCount must begin with a
    // number that fits a long long, or std::stoll throws.
    MetaGameClient::Instance().SendLoginRequest(session.GetAccessToken().GetToken().value_or(""),
                                                session.GetCurrentPlayer()->GetPlayerId().value_or(""),
                                                GameConfig::Commit(), std::stoll(GameConfig::Data().GitCommitCount),
                                                this, [this](const std::string& jsonConfig, LoginFailureCause cause) {
                                                    // Cleared by whichever answer arrives, so the flag
                                                    // counts for one login only. Left standing, it would
                                                    // make a session that expires much later look as if
                                                    // it had just been reopened.
                                                    const bool reopened = std::exchange(m_reopenedForLogin, false);
                                                    if (jsonConfig.empty()) {
                                                        OnLoginFailed(cause, reopened);
                                                    } else {
                                                        OnLoggedIn(jsonConfig);
                                                    }
                                                });
}

void LoginMenu::DelaySendSessionDataToServer(float delay) {
    DelayedComponentCall::DelayedCall(*this, delay, [this] { SendSessionDataToServer(); });
}

// Maintenance and a required update end the chain in a popup, with no retry from here. A refused
// session is reopened, and a second refusal right after that is treated like an ordinary error,
// with a retry after RETRY_SECONDS. That retry starts with the flag cleared, so a lasting refusal
// alternates: refused, reopened, refused, one second's wait, refused, reopened.
void LoginMenu::OnLoginFailed(LoginFailureCause cause, bool afterReopening) {
    switch (cause) {
    case LoginFailureCause::ServerInMaintainance:
        return ShowMaintenancePopup(MessageOf(MetaGameClient::Instance().LastDisabledResponse()));
    case LoginFailureCause::UpgradeRequired:
        return ShowUpdatePopup(MessageOf(MetaGameClient::Instance().LastMinversionResponse()));
    case LoginFailureCause::OrvaneSessionExpired:
        if (!afterReopening) {
            // Set before the session is reopened, because the answer to the login that follows
            // reads it.
            m_reopenedForLogin = true;
            return OrvaneSession::Instance()->RestoreExpiredSession(LoginAction());
        }
        // A token fresh from a new session is refused too, so another reopening would only repeat this at once.
        if (!std::exchange(m_credentialsRefusalLogged, true)) {
            // Written once in this menu's life, though the retries go on.
            Log::Error("The server refuses the game's credentials: it refused the access token of a session just "
                       "reopened. The client secret may not be the server's.");
        }
        [[fallthrough]];
    case LoginFailureCause::OtherError: OrvaneSession::ShowReconnecting(); DelaySendSessionDataToServer(RETRY_SECONDS);
    }
}

void LoginMenu::OnLoggedIn(const std::string& jsonConfig) {
    MetaGameClient& backend = MetaGameClient::Instance();
    Log::Info("Logged in with session id {}.", backend.SessionId());
    // The configuration comes first, since MoveToMenu and LoadFirstScene read it at the end of the
    // chain.
    CloudConfig::SetupDataJSON(jsonConfig);
    ItemStatsParser::ParseJSON(MetaGameConfig::Instance().ItemStatsConfig());

    // The result of the refresh is ignored, so the chain goes on either way. The three requests
    // after it are sent without a callback here; only the pending battle rewards hold up
    // MoveToMenu.
    backend.SendRefreshDataRequest(this, [this, &backend](bool) {
        backend.SendKeycapTimeoutsRequest();
        backend.QueryVideoGachaAvailability();
        backend.QueryDailyGachaAvailability();
        backend.HandlePendingBattleRewards(this, [this] { MoveToMenu(); });
    });
}

// Also the continuation of m_terms. While a step of the terms is under way, TryShowTosPopup
// returns true and no scene is loaded; the step's end calls this again. Once acceptance is stored
// it returns false, and the first scene loads.
void LoginMenu::MoveToMenu() {
    Log::SetOutputEnabled(CloudConfig::Data().DebugMode);
    if (!m_terms.TryShowTosPopup()) {
        ErasureCheck::TryShowGDPREraserPopup();
        LoadFirstScene();
    }
}

void LoginMenu::ShowGeneralPopup(const OptionalText& message, const OptionalText& buttonText) const {
    MessagePopup->SetupGeneralMessagePopup(message, buttonText);
    MessagePopup->Open();
}

void LoginMenu::ShowUpdatePopup(const OptionalText& message, const OptionalText& buttonText) const {
    MessagePopup->SetupForceUpdatePopup(message, buttonText);
    MessagePopup->Open();
}

void LoginMenu::ShowMaintenancePopup(const OptionalText& message, const OptionalText& buttonText) const {
    MessagePopup->SetupMaintenanceBreakPopup(message, buttonText);
    MessagePopup->Open();
}

} // namespace tussel
