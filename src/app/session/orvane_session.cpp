/*
 * Opens the player's online session, loads the assets and then lets the waiting caller go on.
 * WhenReady starts the chain: a stored session is restored or a player registered, OnOpened starts
 * the asset download, and DoneDownloadingAssets marks the session ready and runs the callback.
 * Failures are sorted in OnOpeningFailed into another way of opening, a timed retry or a final
 * message. One instance is kept across scenes, and it also follows pausing and resuming, where a
 * long absence leads back to the login screen.
 */
#include "app/session/orvane_session.h"

#include "app/login/reset_to_login.h"
#include "app/session/asset_bundle_loader.h"
#include "app/state/game_config.h"
#include "app/state/user_settings.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/widgets/delayed_component_call.h"
#include "menus/widgets/floating_text_manager.h"
#include "net/connect_settings.h"
#include "services/core/application.h"
#include "services/identity/session.h"
#include "services/marketing/ads.h"
#include "services/telemetry/analytics.h"

namespace tussel {
namespace {

using services::Application;
using ErrorCode = services::Session::ErrorCode;

constexpr const char* PUBLISHER = "Velmar";
constexpr const char* PRODUCT = "Grindel";
constexpr float RETRY_SECONDS = 1;
constexpr std::int64_t LONG_ABSENCE_SECONDS = 30;

// Parameters are built anew for each session, from the connection settings and the build's own
// version data.
std::shared_ptr<services::Session> NewSession() {
    const auto& settings = WorldLocal<ConnectSettings>();
    const services::IdentitySessionParameters parameters;
    parameters.ClientId().Set(settings.ClientId);
    parameters.ClientSecret().Set(settings.ClientSecret);
    parameters.ClientVersion().Set(GameConfig::GameVersion());
    parameters.BuildId().Set(GameConfig::Data().GitCommitCount);
    parameters.ServerUrl().Set(Application::ServerProduction());
    parameters.DistributionChannel().Set("MobileStore");
    return std::make_shared<services::Session>(parameters);
}

std::int64_t UnixNow() {
    return UnixSeconds(World::Current().GetClock().UtcNow());
}

} // namespace

// Can be called at any time: without an instance, or before the analytics exist, the event is
// dropped. The trophy count is added to what is sent and replaces a "Trophies" entry of the
// caller.
void OrvaneSession::SendAnalytics(const std::string& eventName, AnalyticsParameters parameters) {
    const OrvaneSession* owner = Instance();
    if (owner && owner->m_analytics) {
        parameters["Trophies"] = std::to_string(InventoryHelpers::GetTotalTrophyCount());
        owner->m_analytics->Log(eventName, parameters);
    }
}

void OrvaneSession::ShowReconnecting() {
    if (auto* toast = FloatingTextManager::Instance()) {
        toast->ShowNewMessage("<color=#f76d00>RECONNECTING...</color>", true);
    }
}

void OrvaneSession::OnWake() {
    m_appInForegroundStartingTime = Time::Now();
    Display.HideMessages();
    // In a scene that is entered later, the new object passes its Display to the kept one and
    // switches itself off. It returns before making a loader, so only the kept instance downloads.
    if (!ClaimKeptInstance()) {
        Instance()->Display.MoveTo(Display);
        SetEnabled(false);
        return;
    }
    m_assetBundleLoader = Owner().Add<AssetBundleLoader>(Display);
    m_assetBundleLoader->OnDoneDownloadingAssets = [this] { DoneDownloadingAssets(); };
}

void OrvaneSession::OnUpdate() {
    Application::Update();
}

void OrvaneSession::OnDestroy() {
    // An object that never opened a session must not shut down the Application, which is shared.
    if (m_session) {
        m_session->Dispose();
        Application::Destroy();
    }
}

void OrvaneSession::WhenReady(Action success) {
    // When ready, the callback runs before this returns. While an opening is under way, it takes
    // the place of the one waiting, so only the latest is called.
    if (m_ready) {
        success();
    } else if (m_session) {
        m_connectSuccessCallback = std::move(success);
    } else {
        StartSession(std::move(success));
    }
}

void OrvaneSession::StartSession(Action success) {
    m_connectSuccessCallback = std::move(success);
    // The SDK is initialized only ahead of the first session.
    if (!m_session) {
        services::QENSDK::Initialize(PUBLISHER, PRODUCT);
    }
    RestoreSessionOrCreateNewOne();
}

void OrvaneSession::RestoreSessionOrCreateNewOne() {
    // Also reached from a retry, which starts with a new session object. Until the assets are done
    // again, WhenReady has to wait.
    m_ready = false;
    m_session = NewSession();
    if (services::Session::HasRestorableSession() && !UserSettings::Get(Setting::FORCE_CREATE_NEW_USER)) {
        Open(Opening::Restore);
    } else {
        // The flag is cleared as it is used, so it does not force yet another player at the next
        // start.
        UserSettings::Set(Setting::FORCE_CREATE_NEW_USER, false);
        Open(Opening::Registration);
    }
}

void OrvaneSession::Open(Opening how) {
    // The way of opening travels with both callbacks, because the same error is handled
    // differently for restoring and registering.
    const auto opened = [this, how] { OnOpened(how); };
    const auto failed = [this, how](ErrorCode code) { OnOpeningFailed(how, static_cast<int>(code)); };
    if (how == Opening::Restore) {
        m_session->Restore(opened, failed);
    } else {
        m_session->RegisterPlayer(opened, failed);
    }
}

void OrvaneSession::OnOpened(Opening how) {
    Log::Info("Successfully {}: {}", how == Opening::Restore ? "restored session" : "registered player",
              m_session->GetCurrentPlayer()->GetPlayerId().value_or(""));
    // An open session is not yet a ready one: that comes with the loader's callback.
    m_assetBundleLoader->DownloadAssets();
    SetupOrvaneFeatures();
}

void OrvaneSession::OnOpeningFailed(Opening how, int code) {
    const auto error = static_cast<ErrorCode>(code);
    const bool restoring = how == Opening::Restore;
    Log::Warning("Failed to {}: {}", restoring ? "restore session" : "register player", NameOrNumber(error));

    switch (error) {
    case ErrorCode::ErrorPlayerNotFound:
    case ErrorCode::ErrorPlayerDeleted:
        // Only a restore can fall back on registering. If registering itself gives one of these
        // errors, it falls through to the final message.
        if (restoring) {
            Log::Warning("The stored player cannot be restored, so a new player is registered.");
            return Open(Opening::Registration);
        }
        [[fallthrough]];
    case ErrorCode::ErrorInvalidParameters:
    case ErrorCode::ErrorNotAvailable:
        if (!restoring) {
            Log::Error("A player cannot be registered: {}", EnumName(error));
        }
        return Display.ShowDeadEnd(&StartupDisplay::UnknownErrorMessage);
    case ErrorCode::ErrorNetworkFailure:
    case ErrorCode::ErrorOtherReason:
        // Nothing counts the attempts, so this repeats every second or so for as long as the
        // connection fails.
        ShowReconnecting();
        return DelayedComponentCall::DelayedCall(*this, RETRY_SECONDS, [this] { RestoreSessionOrCreateNewOne(); });
    // A restore that finds the session already there has what it wanted and counts as opened. A
    // registration switches to restoring instead.
    case ErrorCode::ErrorSessionAlreadyInitialized: return restoring ? OnOpened(how) : Open(Opening::Restore);
    case ErrorCode::ErrorBanned: return Display.ShowDeadEnd(&StartupDisplay::BannedMessage);
    }
}

void OrvaneSession::SetupOrvaneFeatures() {
    // Each service is made once and kept if this runs again; the ads session starts only together
    // with its object.
    if (!m_attribution) {
        m_attribution = std::make_shared<services::Attribution>(*m_session);
    }
    if (!m_analytics) {
        m_analytics = std::make_shared<services::Analytics>(*m_session);
    }
    if (!m_ads) {
        m_ads = std::make_shared<services::Ads>(*m_session);
        m_ads->StartSession();
    }
}

void OrvaneSession::DoneDownloadingAssets() {
    m_ready = true;
    // Unlike m_ready, this stays set when a session is opened again. Resume uses it to tell
    // whether the start-up has ever finished.
    m_initialized = true;
    // The member is emptied before the call, so the callback runs once.
    if (const Action success = std::exchange(m_connectSuccessCallback, nullptr)) {
        success();
    }
}

void OrvaneSession::OnPause(bool paused) {
    if (paused) {
        Suspend();
    } else {
        Resume();
    }
}

void OrvaneSession::Suspend() {
    Application::Suspend();
    // A second pause without a resume keeps the first time, so the absence is measured from its
    // real beginning.
    if (!m_suspendTime) {
        m_suspendTime = UnixNow();
        Log::Info("Application Suspended.");
    }
}

void OrvaneSession::Resume() {
    Application::Activate();
    // Taking the time out clears it for the next pause. A resume with no pause before it, or
    // during the first start-up, ends here without an event or a reset.
    const auto suspendTime = std::exchange(m_suspendTime, std::nullopt);
    if (!suspendTime || !m_initialized) {
        return;
    }
    // Counts from the last mark, set on waking or by the previous resume that got this far, and
    // moves the mark to now.
    const float foreground = Time::Now() - std::exchange(m_appInForegroundStartingTime, Time::Now());
    SendAnalytics("Time in foreground", {{"Length", std::to_string(static_cast<int>(foreground))}});

    const std::int64_t delta = UnixNow() - *suspendTime;
    // The absolute value also catches a clock that was set back: 29 seconds stays in the game,
    // while 30 or -40 goes to the login screen.
    if (std::abs(delta) >= LONG_ABSENCE_SECONDS) {
        Log::Info("Application Resumed (delta: {}, going to the login screen).", delta);
        MenuUtil::ResetToLoginScreen();
    } else {
        Log::Info("Application Resumed (delta: {}).", delta);
    }
}

} // namespace tussel
