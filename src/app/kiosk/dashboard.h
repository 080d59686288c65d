#pragma once

#include "app/kiosk/s3_helper.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

#include <memory>
#include <optional>
#include <set>

namespace tussel {

class DashboardUI;
struct ReplayFileWithDatabase;

/// The replay kiosk: an unattended screen that plays the recordings of a bucket one after another, for ever. Each
/// pass lists the bucket afresh; every recording is played once, newest key first, before any repeats. Whatever
/// fails shows a countdown, after which it starts over from the splash scene. It replaces the game's configuration
/// and assets with each recording's own, and has no stop but quitting.
class Dashboard final : public Singleton<Dashboard> {
public:
    enum class State {
        Initial,
        LoadingSplashScreen,
        DownloadingReplayList,
        ParsingReplayList,
        DownloadingReplayData,
        ParsingReplayData,
        ParsingGameConfig,
        LoadingGameScreen,
        ErrorDownloadingReplay,
        Running,
        Leaving,
    };

    static constexpr double LIST_DOWNLOAD_TIMEOUT = 30;
    static constexpr double REPLAY_DOWNLOAD_TIMEOUT = 30;
    static constexpr double LEAVING_TIME = 3;
    static constexpr double ERROR_RETRY_TIMEOUT = 10;
    static constexpr double MATCH_START_TIME = 10;

    WeakHandle<DashboardUI> Ui;
    /// How long a listing or a recording may take to arrive, in real time. Settable, so that a store that never
    /// answers can be shown without waiting the whole half minute.
    double ListDownloadTimeout = LIST_DOWNLOAD_TIMEOUT;
    double ReplayDownloadTimeout = REPLAY_DOWNLOAD_TIMEOUT;

    /// None before the first listing.
    const std::optional<std::vector<std::string>>& GetReplayIds() const { return m_list; }
    State CurrentState() const { return m_state; }
    const std::string& CurrentReplayId() const { return m_currentId; }

    /// Leaves the replay that plays, and goes on to the next after at least that many seconds.
    void LeaveMatch(double timeout);
    void SkipReplay() { LeaveMatch(0); }
    /// Plays that one next, even if it has been shown.
    void PlayReplay(std::string id);
    void SetForcedReplayId(std::string id) { m_forcedReplayId = std::move(id); }

    /// Of the listing, which is in ascending order: a forced one, else the last not yet shown. When all have been
    /// shown, it begins again. None for an empty listing.
    static std::optional<std::string> ChooseNext(const std::vector<std::string>& list, std::set<std::string>& shown,
                                                 std::string& forced);

private:
    void OnWake() override;
    void OnUpdate() override;

    void Step();
    void LoadSplashScreen();
    void BeginListDownload();
    void BeginReplayDownload();
    void ParseReplayData();
    void ParseGameConfig();
    void StartReplay();
    void WatchMatch();
    void CountDownError();
    /// Logs the failure, if any, and shows the countdown.
    void Fail(std::string_view failure = {});

    void ShowLoading(std::string_view text);
    void HideLoading();
    void ShowFileName(const std::string& id);
    void ShowError(bool shown, std::string_view text = {});
    void ShowWaiting(bool shown, std::string_view text = {});

    double Elapsed() const;

    std::unique_ptr<S3Helper> m_s3;
    std::optional<std::vector<std::string>> m_list;
    std::set<std::string> m_shown;
    std::string m_forcedReplayId;
    std::string m_currentId;
    std::optional<HttpTransfer> m_task;
    double m_startedAt = 0;
    std::optional<SceneLoad> m_sceneLoadOperation;
    std::shared_ptr<ReplayFileWithDatabase> m_currentReplay;
    State m_state = State::Initial;
    double m_timeLeft = 0;
    bool m_doneLeavingMatch = false;
};

} // namespace tussel
