#pragma once

#include "app/session/startup_display.h"
#include "engine/scene/singleton.h"

#include <functional>
#include <map>

namespace tussel {

class AssetBundleLoader;

namespace services {
class Ads;
class Analytics;
class Attribution;
class Session;
} // namespace services

using AnalyticsParameters = std::map<std::string, std::string>;

/// Owns the connection to the publisher's services for as long as the game runs: opens the player's session, has the
/// content fetched, pumps the library, and starts the game over after a long absence. The first one is kept.
class OrvaneSession final : public Singleton<OrvaneSession> {
public:
    using Action = std::function<void()>;

    StartupDisplay Display;

    /// Adds the player's "Trophies". Until the session has opened, events are dropped without a word.
    static void SendAnalytics(const std::string& eventName, AnalyticsParameters parameters = {});
    /// Tells the player, in a scene that has a toast, that something failed and will be tried again.
    static void ShowReconnecting();

    /// Null before the first attempt to open one.
    services::Session* Session() const { return m_session.get(); }

    /// Both open a new session; `success` runs once it is open and the content is ready.
    void StartSession(Action success);
    void RestoreExpiredSession(Action success) { StartSession(std::move(success)); }
    /// Runs `success` at once if all is ready, and otherwise takes over the attempt under way or starts the first.
    void WhenReady(Action success);

private:
    enum class Opening { Restore, Registration };

    void OnWake() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void RestoreSessionOrCreateNewOne();
    void Open(Opening how);
    void OnOpened(Opening how);
    /// `code` is a services::Session::ErrorCode.
    void OnOpeningFailed(Opening how, int code);
    void SetupOrvaneFeatures();
    void DoneDownloadingAssets();
    void Suspend();
    void Resume();

    std::shared_ptr<services::Session> m_session;
    std::shared_ptr<services::Attribution> m_attribution;
    std::shared_ptr<services::Analytics> m_analytics;
    std::shared_ptr<services::Ads> m_ads;
    WeakHandle<AssetBundleLoader> m_assetBundleLoader;
    Action m_connectSuccessCallback;
    /// The current session is open, and the content ready.
    bool m_ready = false;
    /// That has been so at least once.
    bool m_initialized = false;
    /// Unix seconds, while in the background.
    std::optional<std::int64_t> m_suspendTime;
    float m_appInForegroundStartingTime = 0;
};

} // namespace tussel
