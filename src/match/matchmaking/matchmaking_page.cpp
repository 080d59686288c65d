/*
 * Takes a visit from queueing to the start of map loading, driven by callbacks and a per-frame
 * update. Online, the page enters the queue, polls until a battle is formed, connects to the relay
 * and joins its room; from then on the update watches the room's properties until the map is
 * published. A local match skips all of that. A handful of flags tell the steps how far the visit
 * has come, and entering the page resets them before anything else can read them. Failures and
 * cancels end in LeaveRoom(), which lets only the first call of a visit through.
 */
#include "match/matchmaking/matchmaking_page.h"

#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/application_state.h"
#include "app/state/cloud_config.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/video_player.h"
#include "lockstep/assets/asset_resolver.h"
#include "lockstep/navigation/sim_map.h"
#include "match/loading/match_loading_page.h"
#include "match/relay/relay_connection_helper.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/item_catalog.h"
#include "menus/widgets/floating_text_manager.h"
#include "sim/state/characters/character_spec.h"

namespace tussel {
namespace {

constexpr int SESSION_CHECKSUM_INTERVAL = 30;
constexpr float QUEUE_POLL_DELAY = 1;

RelayConnectionHelper& Relay() {
    return *RelayConnectionHelper::Instance();
}

bool IsInRoom() {
    return RelayNetwork::Client().IsInRoom();
}

// Returns a reference, so the case without a map needs a string that outlives the call; hence the
// static one.
const std::string& MapScene(const GameModeData& mode) {
    static const std::string none;
    const SimMap* map = AssetResolver::Find<SimMap>(mode.MapData);
    return map ? map->Scene : none;
}

// Null while the client is in no room. The pointer goes into the room itself, so fetch it anew for
// each use instead of keeping it.
const RelayProperties* RoomProperties() {
    const RelayRoom* room = RelayNetwork::Client().Room();
    return room ? &room->Properties : nullptr;
}

LockstepSessionConfig SessionConfig() {
    LockstepSessionConfig config;
    // An interval of 0 stands for checksums switched off in the cloud settings.
    config.ChecksumInterval = CloudConfig::Data().ChecksumsEnabled ? SESSION_CHECKSUM_INTERVAL : 0;
    return config;
}

std::string CharacterDisplayName(const std::string& characterId) {
    for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
        const CharacterSpec* spec = character.CharacterSpec.Settings();
        if (spec && spec->CharacterId == characterId) {
            return character.VisualName;
        }
    }
    return characterId;
}

} // namespace

const SimMap* MatchmakingPage::FindMapByScene(std::string_view scene) {
    for (const SimMap* map : EngineDB::Init().All<SimMap>()) {
        if (map->Scene == scene) {
            return map;
        }
    }
    return nullptr;
}

void MatchmakingPage::OnEnter() {
    if (TutorialVideo) {
        TutorialVideo->Play();
    }
    if (ForceStartButton) {
        ForceStartButton->SetActive(CloudConfig::Data().AllowForceStartMatch);
    }
    if (PlayerCountText) {
        PlayerCountText->Owner().SetActive(CloudConfig::Data().AllowForceStartMatch);
    }
    m_timeWhenEnteredQueue = Time::Now();
    OrvaneSession::SendAnalytics("Queue entered");
    if (EstimatedTime) {
        EstimatedTime->Text = "15s";
    }
    // The same page object serves many visits, so whatever the last one left must go. The mode
    // lock has to be open before UpdateGameMode(true) below, which would otherwise return without
    // choosing a mode. A forced start asked for before this point is forgotten.
    m_matchStarted = m_forceMatchmaking = m_matchCanceled = m_disallowChangeGameMode = false;
    m_matchParametersSet = m_leaving = m_queueRequestInFlight = false;
    m_messageOnLeaving.clear();
    m_timeout = 0;
    m_lastKnownPlayerCount = 0;
    EngineDB::Init();

    // The local path never asks the backend for the current mode, so SetGameMode() must have been
    // called before the page is entered.
    if (ApplicationState::Instance().IsLocalMatch()) {
        StartLocalMatch();
        return;
    }
    // Forced because SetGameMode() does not touch m_currentBattleType: another page may have set a
    // different mode while the remembered type still equals the current one, and the plain
    // comparison would then keep the wrong mode.
    UpdateGameMode(true);
    Relay().ShouldStartGame = false;
    EnterQueue();
}

void MatchmakingPage::OnExit() {
    if (TutorialVideo) {
        TutorialVideo->Stop();
    }
}

void MatchmakingPage::SetGameMode(const GameModeData& mode) {
    if (m_disallowChangeGameMode) {
        Log::Error("SetGameMode() should not be called at this point!");
        return;
    }
    // Stored before the widgets are filled. The widgets are optional, but later steps dereference
    // m_gameMode without a check, so one call must have come through here before queueing or
    // loading.
    m_gameMode = mode;
    if (GameModeIcon) {
        GameModeIcon->Source = mode.Icon;
    }
    if (GameModeName) {
        GameModeName->Text = ToUpper(mode.Name);
    }
    if (Rules) {
        Rules->Text = mode.Description;
    }
    if (TutorialVideo) {
        TutorialVideo->SetClip(mode.VideoTutorial);
        TutorialVideo->Play();
    }
}

void MatchmakingPage::CancelMatchSearch() {
    // Once the match loads, the page is no longer the one to end it.
    if (m_matchStarted || m_leaving) {
        return;
    }
    // The flag goes up before the disconnect, so that callbacks fired by it already see a cancel
    // and log it as such. The exchange sends the analytics event once, however often the player
    // presses.
    if (!std::exchange(m_matchCanceled, true)) {
        OrvaneSession::SendAnalytics("Queue left", {{"Time in queue", std::to_string(GetTimeSpentInQueue())}});
    }
    // A pending connect or join fails through its callback, which leaves. A queue request on its way leaves with its
    // answer, which may just have put the player in the queue. In the room nothing is pending.
    Relay().Disconnect(true);
    // With a request on its way, leaving now could miss that the player is about to be queued; its
    // answer sees the cancel flag and leaves then. If the disconnect has already led to
    // LeaveRoom(), this second call does nothing.
    if (!m_queueRequestInFlight) {
        LeaveRoom();
    }
}

int MatchmakingPage::GetTimeSpentInQueue() const {
    // Cut to whole seconds, so 12.9 seconds count as 12.
    return static_cast<int>(Time::Now() - m_timeWhenEnteredQueue);
}

void MatchmakingPage::OnUpdate() {
    if (ApplicationState::Instance().IsLocalMatch() || m_leaving) {
        return;
    }
    // A negative estimate means there is none, and the text stays as it was, at first the "15s"
    // set on entering.
    if (const int expected = MetaGameClient::Instance().ExpectedTimeLeft(); expected >= 0 && EstimatedTime) {
        EstimatedTime->Text = fmt::format("{}s", expected);
    }
    UpdateGameMode(false);
    // A timeout of 0 means not armed. It is set to START_GAME_TIMEOUT when the room is joined, and
    // if the start has not been seen by the time it runs out, the visit ends.
    if (m_timeout > 0 && !m_matchStarted) {
        m_timeout -= Time::Delta();
        if (m_timeout <= 0) {
            Log::Error("Timeout waiting for all players to join.");
            LeaveRoom();
            return;
        }
    }
    if (IsInRoom()) {
        UpdateRoomState();
    } else if (PlayerCountText) {
        PlayerCountText->Text = fmt::format("{} In Queue", m_lastKnownPlayerCount);
    }
}

void MatchmakingPage::EnterQueue() {
    m_lastKnownPlayerCount = 0;
    const CharacterSpec* spec = m_characterSpec.Settings();
    const std::string characterId = spec ? spec->CharacterId : "???";
    const int subcategory = MetaGameConfig::Instance().GetCharacterSubcategoryId(characterId);
    // Raised before the request is sent, so that it is already up should the answer arrive within
    // the call. A cancel during the request is handled after success by CheckMatchmakingQueue(),
    // when the player is in the queue and has to be taken out again.
    m_queueRequestInFlight = true;
    MetaGameClient::Instance().SendMatchmakingStartRequest(m_gameMode->BattleType, subcategory, *this,
                                                           [this](bool success) {
                                                               m_queueRequestInFlight = false;
                                                               if (success) {
                                                                   Log::Info("Entered matchmaking queue.");
                                                                   CheckMatchmakingQueue();
                                                               } else {
                                                                   Log::Error("Unable to enter matchmaking queue.");
                                                                   LeaveRoom();
                                                               }
                                                           });
}

void MatchmakingPage::CheckMatchmakingQueue() {
    if (m_matchCanceled) {
        Log::Info("Matchmaking has been canceled.");
        LeaveRoom();
        return;
    }
    m_queueRequestInFlight = true;
    // The force flag is read anew at each poll, so ForceStart() takes effect with the next request
    // and not at once.
    MetaGameClient::Instance().SendMatchStartRequest(m_forceMatchmaking, *this,
                                                     [this](bool formed) { OnQueueAnswer(formed); });
}

void MatchmakingPage::OnQueueAnswer(bool formed) {
    m_queueRequestInFlight = false;
    const MetaGameClient& backend = MetaGameClient::Instance();
    // This count outlives the queue: it later decides when the room is full enough to start, and
    // is passed to the loading view. A negative answer is raised to 0.
    m_lastKnownPlayerCount = std::max(0, backend.PlayersInQueue());
    // Checked before the result, so a battle formed while the player was canceling is not joined.
    if (m_matchCanceled) {
        Log::Info("Matchmaking has been canceled.");
        LeaveRoom();
        return;
    }
    if (!formed) {
        StartRoutine([this]() -> Routine {
            co_await Wait::Seconds(QUEUE_POLL_DELAY);
            // During the wait no request is in flight, so a cancel leaves right away. This check
            // then ends the polling once the queue has been left; should the player still count as
            // queued, the cancel flag stops the next step.
            if (MetaGameClient::Instance().IsInMatchMakingQueue()) {
                CheckMatchmakingQueue();
            }
        });
        return;
    }
    const BattleType battleType = backend.BattleType().value_or(BattleType::Zozavuzevud);
    Log::Info("Matchmaking succeeded (BattleId = {}, BattleType = {}).", backend.BattleId(), EnumName(battleType));
    // The lock is opened for one change only, since both ChangeGameMode() and SetGameMode() refuse
    // while it is closed. Closing it again keeps the mode rotation, checked every frame, from
    // replacing the mode of the formed battle.
    m_disallowChangeGameMode = false;
    m_realBattleType = battleType;
    ChangeGameMode(battleType);
    m_disallowChangeGameMode = true;
    ConnectRelay();
}

void MatchmakingPage::ConnectRelay() {
    Relay().ShouldStartGame = false;
    Relay().Connect(
        [this] {
            Log::Info("Connected to the relay server.");
            Relay().JoinMatch(
                [this] {
                    Log::Info("Joined a room.");
                    // The clock for the start begins with the join, not with the connect. Clearing
                    // the flags lets this client, if it is the master, publish the map for the new
                    // room.
                    m_timeout = START_GAME_TIMEOUT;
                    m_matchParametersSet = m_matchStarted = false;
                },
                [this] {
                    LogFailure("Unable to join match. Leaving...");
                    LeaveRoom();
                });
        },
        [this] {
            LogFailure("The relay server is unreachable.");
            m_messageOnLeaving = "Connection failed!";
            LeaveRoom();
        });
}

void MatchmakingPage::LogFailure(std::string_view problem) const {
    if (m_matchCanceled) {
        Log::Info("Matchmaking has been canceled.");
    } else {
        Log::Error("{}", problem);
    }
}

// Follows the mode rotation while no battle is formed, and hides the countdown once one is.
void MatchmakingPage::UpdateGameMode(bool force) {
    if (m_disallowChangeGameMode) {
        if (NextGameModeTimer) {
            NextGameModeTimer->Owner().SetActive(false);
        }
        return;
    }
    const auto current = MetaGameConfig::Instance().GetCurrentGameMode();
    if (current.BattleType != m_currentBattleType || force) {
        ChangeGameMode(current.BattleType);
    }
    const int secondsLeft = static_cast<int>(current.SecondsLeft);
    // With the threshold at 60, 59 whole seconds left is the first value shown. The text adds 1 to
    // the cut-off value, so it reads "60s" there and ends at "1s" instead of "0s".
    const bool show = secondsLeft >= 0 && secondsLeft < ThresholdToShowNextGameModeTimer;
    if (NextGameModeTimer) {
        NextGameModeTimer->Text = fmt::format("NEXT MODE IN: {}s", secondsLeft + 1);
        NextGameModeTimer->Owner().SetActive(show);
    }
}

void MatchmakingPage::ChangeGameMode(BattleType battleType) {
    MetaGameClient& backend = MetaGameClient::Instance();
    // While the old matchmaking is the active one, the mode set through SetGameMode() stays, and
    // m_currentBattleType is left alone too.
    if (m_disallowChangeGameMode || &backend.ActiveMatchmaking() == &backend.OldMatchmaking()) {
        return;
    }
    m_currentBattleType = battleType;
    const GameModeCollection& modes = GameModeCollection::Current();
    const GameModeData* mode = modes.FindByBattleType(battleType);
    // A battle type without a mode of its own falls back to the first mode, so the collection must
    // not be empty.
    const GameModeData& chosen = mode ? *mode : modes.GameModes().front();
    SetGameMode(chosen);
    if (MatchLoading) {
        MatchLoading->SetGameMode(chosen);
    }
}

void MatchmakingPage::UpdateRoomState() {
    const RelayClient& client = RelayNetwork::Client();
    // Only the master publishes, and only once the room holds at least as many players as the last
    // queue answer counted. With a count of 4, three players wait and the fourth triggers it. The
    // master then goes on below like everyone else and starts from the room's properties.
    if (client.IsMasterClient() && static_cast<int>(client.Room()->Players.size()) >= m_lastKnownPlayerCount) {
        StartMatch();
    }
    const RelayProperties* properties = RoomProperties();
    const std::string* mapScene = properties ? FindProperty<std::string>(*properties, RelayKey::GAME_MODE) : nullptr;
    if (m_matchStarted || !properties || !IsPropertyTrue(*properties, RelayKey::START) || !mapScene ||
        mapScene->empty()) {
        return;
    }
    // A mismatch here or in the map below is logged but does not stop the start. The map comes
    // from the room, while the battle type handed to the loading view still comes from the local
    // mode.
    if (m_realBattleType != m_gameMode->BattleType) {
        Log::Error("*** BAD THINGS HAPPENING *** m_realBattleType ({}) != m_gameMode.BattleType ({})",
                   EnumName(m_realBattleType), EnumName(m_gameMode->BattleType));
    }
    if (*mapScene != MapScene(*m_gameMode)) {
        Log::Error("*** BAD THINGS HAPPENING *** gameModeProperty ({}) != m_gameMode.MapData.Settings.Scene ({})",
                   *mapScene, MapScene(*m_gameMode));
    }
    const SimMap* map = FindMapByScene(*mapScene);
    if (!map) {
        Log::Error("The room's map \"{}\" is not in the content. Leaving...", *mapScene);
        LeaveRoom();
        return;
    }
    // Set before loading begins: it keeps the next frames from starting again, makes a cancel
    // ineffective and stops the timeout.
    m_matchStarted = true;
    m_timeout = 0;
    StartLoading(*map);
}

void MatchmakingPage::StartMatch() {
    // The update calls this every frame while the room is full, so the exchange lets only the
    // first call publish.
    if (std::exchange(m_matchParametersSet, true)) {
        return;
    }
    // Both properties go in one call, as the reader acts only when the start mark and a map name
    // are both there.
    RelayNetwork::Client().SetRoomProperties({{RelayKey::GAME_MODE, MapScene(*m_gameMode)}, {RelayKey::START, true}});
}

void MatchmakingPage::StartLoading(const SimMap& map) {
    SendMatchStarting();
    SimRunner::StartParameters parameters{.RuntimeConfig = {.Map = {map.Guid}},
                                          .DeterministicConfig = SessionConfig(),
                                          .GameMode = LockstepMode::Multiplayer};
    // The view is shown before it is told to load, the same order as in a local match.
    MatchLoading->ActivateMatchLoadingView();
    MatchLoading->StartLoading(std::move(parameters), m_gameMode->BattleType, m_lastKnownPlayerCount);
}

void MatchmakingPage::StartLocalMatch() {
    // Before the loading view goes up: it outlives the menu and would stay over it.
    const SimMap* map = FindMapByScene(MapScene(*m_gameMode));
    // No queue was entered here, so leaving can go straight back to the previous page, provided
    // the backend does not still count the player as queued.
    if (!map) {
        Log::Error("The mode {} names no map.", m_gameMode->Name);
        LeaveRoom();
        return;
    }
    // From here the map loads whatever the player presses, as an online match does once it has started.
    m_matchStarted = true;
    SendMatchStarting();
    MatchLoading->ActivateMatchLoadingView();
    SimRunner::StartParameters parameters = SimUtil::GetLocalStartParameters(map->Guid);
    parameters.DeterministicConfig = SessionConfig();
    MatchLoading->StartLoading(std::move(parameters), m_gameMode->BattleType, 4);
}

void MatchmakingPage::LeaveRoom() {
    // A timeout, a failed callback and a cancel can all arrive in one visit; the first one wins.
    // The flag also stops OnUpdate() and stays up until the page is entered again.
    if (std::exchange(m_leaving, true)) {
        return;
    }
    m_lastKnownPlayerCount = 0;
    m_timeout = 0;
    m_disallowChangeGameMode = false;
    MetaGameClient& backend = MetaGameClient::Instance();
    // Leaving has two speeds: at once when not queued, else after the backend has answered the
    // cancel request. Until that answer the page stays open.
    if (!backend.IsInMatchMakingQueue()) {
        FinishLeaving();
        return;
    }
    Log::Info("Leaving matchmaking queue.");
    // The result is ignored on purpose of getting the player out: a refused cancel leads back to
    // the menu just as an accepted one does.
    backend.SendMatchmakingCancelRequest(*this, [this](bool) { FinishLeaving(); });
}

void MatchmakingPage::FinishLeaving() {
    Relay().Disconnect(true);
    MainMenuManager* menu = MainMenuManager::Instance();
    // Without a menu manager there is no page to switch to, and only the disconnect and the
    // message remain.
    MainMenuPage* target = PageToExit ? PageToExit.Get() : (menu ? menu->FirstMenu.Get() : nullptr);
    if (menu && target) {
        menu->ChangeMenu(*target);
    }
    // After the switch, which puts every toast away.
    FloatingTextManager* toast = FloatingTextManager::Instance();
    // The message is taken out of the field even when there is no toast manager to show it, so it
    // cannot turn up a second time.
    if (const std::string message = std::exchange(m_messageOnLeaving, {}); toast && !message.empty()) {
        toast->ShowNewMessage(message, true);
    }
}

// Sent by both kinds of match just before the loading view goes up. It reads the mode without a
// check, so the mode must be set by then.
void MatchmakingPage::SendMatchStarting() const {
    const bool local = ApplicationState::Instance().IsLocalMatch();
    const CharacterSpec* spec = m_characterSpec.Settings();
    const std::string characterId = spec ? spec->CharacterId : "???";
    OrvaneSession::SendAnalytics("Match starting",
                                 {{"Match type", local ? "Practice" : "Online"},
                                  {"Game mode", m_gameMode->Name},
                                  {"Time in queue", std::to_string(GetTimeSpentInQueue())},
                                  {"Selected character", CharacterDisplayName(characterId)},
                                  {"Battle id", std::to_string(MetaGameClient::Instance().BattleId())}});
}

} // namespace tussel
