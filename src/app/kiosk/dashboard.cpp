/*
 * Plays stored replays in an endless round: splash scene, list download, replay download, parsing,
 * arena scene, match, and back to the splash scene. OnUpdate polls the pending request and runs
 * one Step per frame, and each state prepares the request, scene load or countdown that the next
 * one waits on. Loading texts are set one frame before the parsing they announce. A failure while
 * a match is being started or watched goes through LeaveMatch; elsewhere Fail shows an error and
 * retries after a countdown.
 */
#include "app/kiosk/dashboard.h"

#include "app/kiosk/dashboard_ui.h"
#include "app/kiosk/replay_runner.h"
#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "app/state/scene_names.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/label.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "net/connect_settings.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/replay/replay_file.h"
#include "view/camera/game_camera.h"

#include <fmt/core.h>

#include <cmath>

namespace tussel {
namespace {

/// By name in any letter case, or by number; only the three modes have an arena.
BattleType ReadBattleType(std::string_view text) {
    // A number is tried first, and names are compared only if the text is not one.
    std::optional<int> number = ParseNumber<int>(Trim(text));
    if (!number) {
        ForEachEnumerator<BattleType>([&](std::string_view name, BattleType value) {
            if (EqualsIgnoreCase(name, Trim(text))) {
                number = static_cast<int>(value);
            }
        });
        // This name is looked up apart from the loop and then has to pass the same range check as
        // the others.
        if (EqualsIgnoreCase(Trim(text), "LastValue")) {
            number = static_cast<int>(BattleType::LastValue);
        }
    }
    if (!number) {
        throw std::runtime_error(fmt::format("There is no battle type \"{}\".", text));
    }
    // Applies to names as well as numbers, so 0 and 4 are refused however they were written. The
    // exception reaches OnUpdate, which turns it into a timed retry.
    if (*number < 1 || *number > 3) {
        throw std::runtime_error("Invalid battle type.");
    }
    return static_cast<BattleType>(*number);
}

const char* ArenaOf(BattleType type) {
    switch (type) {
    case BattleType::Zoduvadiz: return "ZoduvAdizGameMode";
    case BattleType::Zezovedoru: return "ZezoveDoruGameMode";
    default: return "ArenaGameMode";
    }
}

// An unset handle, or one whose object is gone, is passed over, so the round goes on without that
// part of the display.
void Show(const WeakHandle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const WeakHandle<Label>& label, std::string_view text) {
    if (label) {
        label->Text = text;
    }
}

} // namespace

// Walks the list from its end and returns the first id not yet in the shown set. Once all have
// been shown, the set is cleared and a second pass starts over: a, b, c gives c, b, a, then c
// again. An empty list yields nothing in both passes.
std::optional<std::string> Dashboard::ChooseNext(const std::vector<std::string>& list, std::set<std::string>& shown,
                                                 std::string& forced) {
    // A forced id goes ahead of the list and need not be in it. It is emptied as it is returned,
    // so it counts once, and marked as shown so that the current round does not repeat it.
    if (!forced.empty()) {
        shown.insert(forced);
        return std::exchange(forced, {});
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (auto id = list.rbegin(); id != list.rend(); ++id) {
            // The insertion both tests and marks: it succeeds only for an id that was not in the
            // set.
            if (shown.insert(*id).second) {
                return *id;
            }
        }
        shown.clear();
    }
    return std::nullopt;
}

void Dashboard::OnWake() {
    if (!ClaimKeptInstance()) {
        return;
    }
    const CloudConfig::CloudData& cloud = CloudConfig::Data();
    const ConnectSettings& connect = WorldLocal<ConnectSettings>();
    // The store's region is what the configuration calls its endpoint.
    m_s3 = std::make_unique<S3Helper>(cloud.S3BucketName, cloud.S3Endpoint, cloud.S3AccessKey, cloud.S3SecretKey,
                                      connect.ReplayStoreDomain, connect.TrustedCa, World::Current().GetClock());
}

void Dashboard::OnUpdate() {
    // Polled ahead of Step, so that the states see the request as it stands in this frame.
    if (m_task) {
        m_task->Poll();
    }
    try {
        Step();
    } catch (const std::exception& failure) {
        // In these two states the arena may be partly set up, so the match has to be left before
        // the next round. In the others it is enough to show the error and retry.
        if (m_state == State::LoadingGameScreen || m_state == State::Running) {
            Log::Exception(failure, "starting a replay");
            LeaveMatch(0);
        } else {
            Fail(failure.what());
        }
    }
}

void Dashboard::Step() {
    switch (m_state) {
    case State::Initial: LoadSplashScreen(); return;
    case State::LoadingSplashScreen:
        ShowFileName({});
        if (m_sceneLoadOperation->IsDone()) {
            BeginListDownload();
        }
        return;
    case State::DownloadingReplayList:
    case State::DownloadingReplayData: {
        const bool list = m_state == State::DownloadingReplayList;
        // Completion is tested before the time limit, so a reply that arrives in the very frame
        // the limit is reached still counts. A failed reply is done too; the parsing states check
        // its status.
        if (m_task->IsDone()) {
            ShowLoading(list ? "Parsing replay list..." : "Parsing replay data...");
            m_state = list ? State::ParsingReplayList : State::ParsingReplayData;
        } else if (Elapsed() >= (list ? ListDownloadTimeout : ReplayDownloadTimeout)) {
            Fail(list ? "The replay list took too long." : "The replay took too long.");
        }
        return;
    }
    case State::ParsingReplayList: {
        // Moving the task out leaves m_task empty, so a finished request is not polled again, even
        // if decoding throws.
        const HttpResponse response = std::exchange(m_task, std::nullopt)->Response();
        if (!response.IsSuccess()) {
            Fail(fmt::format("The replay list did not come: {} {}", response.Status, response.Failure));
            return;
        }
        m_list = S3Helper::DecodeList(response.Body);
        BeginReplayDownload();
        return;
    }
    case State::ParsingReplayData: ParseReplayData(); return;
    case State::ParsingGameConfig: ParseGameConfig(); return;
    case State::LoadingGameScreen:
        if (m_sceneLoadOperation->IsDone()) {
            StartReplay();
        }
        return;
    case State::Running: WatchMatch(); return;
    case State::Leaving:
        m_timeLeft -= Time::UnscaledDelta();
        // Both conditions must hold: the wait is over and the match has reported that it is left.
        // After LeaveMatch(0) only the report is waited for.
        if (m_timeLeft <= 0 && m_doneLeavingMatch) {
            LoadSplashScreen();
        }
        return;
    case State::ErrorDownloadingReplay: CountDownError(); return;
    }
}

void Dashboard::LoadSplashScreen() {
    ShowFileName({});
    m_sceneLoadOperation = World::Current().LoadScene(SceneNames::SPLASH_SCREEN);
    m_state = State::LoadingSplashScreen;
}

void Dashboard::BeginListDownload() {
    // The list is fetched again for each replay, so one stored during a match can already be
    // chosen in the next round.
    m_task = m_s3->AsyncGet("/");
    m_startedAt = Time::RealNow();
    ShowLoading("Downloading replay list...");
    m_state = State::DownloadingReplayList;
}

void Dashboard::BeginReplayDownload() {
    const std::optional<std::string> id = ChooseNext(*m_list, m_shown, m_forcedReplayId);
    // Happens only when the list is empty and no id was forced.
    if (!id) {
        Fail("The bucket holds no replay.");
        return;
    }
    m_currentId = *id;
    ShowFileName(*id);
    m_task = m_s3->AsyncGet("/" + *id);
    // Elapsed measures from here, so each download has its full time limit and the list's share is
    // not counted.
    m_startedAt = Time::RealNow();
    ShowLoading("Downloading replay data...");
    m_state = State::DownloadingReplayData;
}

void Dashboard::ParseReplayData() {
    const HttpResponse response = std::exchange(m_task, std::nullopt)->Response();
    if (!response.IsSuccess()) {
        Fail(fmt::format("The replay did not come: {} {}", response.Status, response.Failure));
        return;
    }
    ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Replay;
    m_currentReplay =
        std::make_shared<ReplayFileWithDatabase>(ReplaySerializer<ReplayFileWithDatabase>::Load(response.Body));
    ShowLoading("Parsing game config...");
    m_state = State::ParsingGameConfig;
}

void Dashboard::ParseGameConfig() {
    MetaGameConfig::Instance().Parse(m_currentReplay->GameConfig);
    // Read before the assets are replaced and the arena is requested: a refused type throws here
    // and leaves both untouched.
    const BattleType battleType = ReadBattleType(m_currentReplay->BattleType);
    // In place before the arena is built, so that its views and its first frame see the recording's own assets.
    WorldLocal<SimContent>().Assets() = m_currentReplay->DatabaseFile.LoadAssets();
    m_sceneLoadOperation = World::Current().LoadScene(ArenaOf(battleType));
    HideLoading();
    m_state = State::LoadingGameScreen;
}

void Dashboard::StartReplay() {
    // Cleared so that a value left by an earlier match cannot hide the waiting message too early;
    // WatchMatch waits for it to become true.
    GameCamera::MatchIsAboutToStart() = false;
    ShowWaiting(true);
    m_timeLeft = MATCH_START_TIME;
    m_state = State::Running;
    // The previous replay's players are removed and the new ones listed before the runner starts.
    // Without this object the replay still runs.
    if (PlayerInformations* players = PlayerInformations::Instance()) {
        players->ReplayedPlayers.clear();
        for (const ReplayFileWithDatabase::PlayerInfo& player : m_currentReplay->Players) {
            players->ReplayedPlayers.push_back({player.Number, player.IsBot, player.Name});
        }
    }
    World::Current().Scene().AddChild("Replay Runner").Add<ReplayRunner>().StartGame(*m_currentReplay);
}

void Dashboard::WatchMatch() {
    // Looked up anew each frame and not stored, so a runner that has disappeared counts as a
    // finished match.
    const ReplayRunner* runner = World::Current().Find<ReplayRunner>();
    if (!runner || runner->IsFinished()) {
        LeaveMatch(LEAVING_TIME);
        return;
    }
    if (GameCamera::MatchIsAboutToStart()) {
        GameCamera::MatchIsAboutToStart() = false;
        ShowWaiting(false);
        return;
    }
    // For display only; the camera's flag, not this countdown, ends the waiting message. The time
    // is rounded up, so 2.1 s reads as 3, and it stops at 0, where the text without a number takes
    // over.
    m_timeLeft = std::max(0.0, m_timeLeft - Time::UnscaledDelta());
    const int seconds = static_cast<int>(std::ceil(m_timeLeft));
    if (Ui) {
        SetText(Ui->WaitingMessageText,
                seconds > 0 ? fmt::format("Match will start soon ({})", seconds) : "Match will start soon...");
    }
}

void Dashboard::LeaveMatch(double timeout) {
    ShowWaiting(false);
    // Whatever was under way is dropped: a skip during the countdown leaves no error behind, and no download runs
    // beside the next one.
    ShowError(false);
    m_task.reset();
    // Reset before the call below: if the callback ran before that call returned, a later reset
    // would erase its report and the Leaving state would not end.
    m_doneLeavingMatch = false;
    // The weak handle makes a report that comes after the dashboard is gone do nothing.
    SimUtil::LeaveMatch([handle = WeakHandle<Dashboard>(*this)] {
        if (handle) {
            handle->m_doneLeavingMatch = true;
        }
    });
    m_timeLeft = timeout;
    m_state = State::Leaving;
}

void Dashboard::PlayReplay(std::string id) {
    // The id waits here through the splash scene and the list download until ChooseNext takes it.
    // Another call before then replaces it.
    m_forcedReplayId = std::move(id);
    LeaveMatch(0);
}

void Dashboard::Fail(std::string_view failure) {
    if (!failure.empty()) {
        Log::Warning("The kiosk failed: {}", failure);
    }
    // Dropping the request keeps a late reply from being polled during the countdown. The cause
    // goes to the log alone; CountDownError puts up a fixed text from the next frame on.
    m_task.reset();
    HideLoading();
    m_timeLeft = ERROR_RETRY_TIMEOUT;
    m_state = State::ErrorDownloadingReplay;
}

void Dashboard::CountDownError() {
    ShowError(true,
              fmt::format("Unable to download replay.\nRetrying in {}s.", static_cast<int>(std::ceil(m_timeLeft))));
    m_timeLeft -= Time::UnscaledDelta();
    // The text above is written before the time is reduced, so the full wait is shown first, and
    // 0.4 s left still reads as 1.
    if (m_timeLeft <= 0) {
        ShowError(false);
        LoadSplashScreen();
    }
}

double Dashboard::Elapsed() const {
    return Time::RealNow() - m_startedAt;
}

void Dashboard::ShowLoading(std::string_view text) {
    if (Ui) {
        Show(Ui->LoadingMessage, true);
        SetText(Ui->LoadingMessageText, text);
    }
}

void Dashboard::HideLoading() {
    if (Ui) {
        Show(Ui->LoadingMessage, false);
    }
}

void Dashboard::ShowFileName(const std::string& id) {
    if (Ui) {
        SetText(Ui->FileName, id);
        // An empty id hides the container along with clearing the name.
        Show(Ui->FileNameContainer, !id.empty());
    }
}

void Dashboard::ShowError(bool shown, std::string_view text) {
    if (Ui) {
        Show(Ui->ErrorPanel, shown);
        if (shown) {
            SetText(Ui->ErrorText, text);
        }
    }
}

void Dashboard::ShowWaiting(bool shown, std::string_view text) {
    if (Ui) {
        Show(Ui->WaitingMessage, shown);
        // Without a text the label keeps what it had; WatchMatch writes the countdown into it
        // directly.
        if (!text.empty()) {
            SetText(Ui->WaitingMessageText, text);
        }
    }
}

} // namespace tussel
