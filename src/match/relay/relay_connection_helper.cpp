/*
 * Moves the relay client toward a target state through requests, relay notifications and a
 * periodic check. A request stores its callbacks and starts an operation; a later notification
 * takes the callbacks out and runs one. The check repairs in order the connection, the room and
 * the match, each step waiting for the one before. When a connection fails, the runner's verified
 * frame is kept, and the match restarts from it once the client is back in a room. The retry
 * counters and the joining flag are shared between the check and the notifications, which reset
 * them.
 */
#include "match/relay/relay_connection_helper.h"

#include "app/session/orvane_session.h"
#include "app/state/cloud_config.h"
#include "app/state/game_config.h"
#include "app/state/server_environment.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "match/runner/sim_util.h"
#include "menus/widgets/floating_text_manager.h"
#include "net/connect_settings.h"
#include "services/identity/player.h"
#include "services/identity/session.h"

namespace tussel {
namespace {

constexpr RelayRoomOptions MATCH_ROOM{
    .MaxPlayers = 4, .PlayerTtlMilliseconds = 3000, .EmptyRoomTtlMilliseconds = 60'000};

void ShowReconnectingToast() {
    if (FloatingTextManager* toast = FloatingTextManager::Instance()) {
        toast->ShowNewMessage("<color=#f76d00>RECONNECTING...</color>", true);
    }
}

// "Test" is used when there is no signed-in player; a player without a customer id gets an empty
// name.
std::string NickName() {
    const OrvaneSession* owner = OrvaneSession::Instance();
    const auto player = owner && owner->Session() ? owner->Session()->GetCurrentPlayer() : nullptr;
    return player ? player->GetCustomerId().value_or("") : "Test";
}

std::string ChooseAppId() {
    if (const std::string& replacement = CloudConfig::Data().SimAppIdOverride; !replacement.empty()) {
        Log::Warning("Using the relay application id of the remote configuration.");
        return replacement;
    }
    const GameConfig::ServerEnvironment& environment = GameConfig::GetServerEnvironment();
    Log::Info("Connecting to the relay for the environment {}.", environment.Id);
    return environment.SimAppId;
}

// The remote address counts only as a whole: a host with port 0 is ignored, and both values come
// from the stored settings.
std::pair<std::string, int> ChooseAddress() {
    const CloudConfig::CloudData& remote = CloudConfig::Data();
    if (!remote.SimHostOverride.empty() && remote.SimPortOverride > 0) {
        Log::Warning("Connecting directly to the relay at {}:{}.", remote.SimHostOverride, remote.SimPortOverride);
        return {remote.SimHostOverride, remote.SimPortOverride};
    }
    Log::Info("Using the relay's cloud service.");
    const RelaySettings& stored = WorldLocal<ConnectSettings>().Relay;
    return {stored.Host, stored.Port};
}

// Clients meet because they build the same name: environment "dev" and battle 42 give
// Battle_dev_42.
std::string MatchRoomName() {
    return fmt::format("Battle_{}_{}", GameConfig::GetServerEnvironment().Id, MetaGameClient::Instance().BattleId());
}

} // namespace

bool RelayConnectionHelper::Outcome::Invoke(bool success) {
    // Both callbacks are taken out before one runs, so a callback may store a new request here
    // without losing it, and a second Invoke finds nothing.
    const Outcome taken = std::exchange(*this, {});
    const Callback& callback = success ? taken.OnSuccess : taken.OnFailure;
    if (callback) {
        callback();
    }
    return static_cast<bool>(callback);
}

// Pending callbacks are not touched here; Disconnect(true) fails them itself after this call.
void RelayConnectionHelper::SetTargetConnectionState(TargetState state) {
    m_targetState = state;
    if (state == TargetState::Disconnected) {
        m_matchRestartPending = false;
        m_reconnectData = {};
        m_connectRetryCounter = 0;
        m_joinRoomRetryCounter = 0;
    }
}

void RelayConnectionHelper::Connect(Callback onSuccess, Callback onFailure) {
    RelayClient& client = RelayNetwork::Client();
    if (client.IsConnected()) {
        // A temporary pair answers this caller, which leaves a stored request alone.
        Outcome{.OnSuccess = std::move(onSuccess)}.Invoke(true);
        return;
    }
    m_connectOutcome = {std::move(onSuccess), std::move(onFailure)};
    // Relies on the order of the enumerators. Disconnected rises to Connected, but a reconnect
    // during InMatch keeps InMatch, so that the room and the match are restored afterwards.
    m_targetState = std::max(m_targetState, TargetState::Connected);

    client.SetNickName(NickName());
    std::string appId = ChooseAppId();
    const auto [host, port] = ChooseAddress();
    client.Connect(host, port, std::move(appId), GameConfig::Commit());
}

void RelayConnectionHelper::JoinMatch(Callback onSuccess, Callback onFailure) {
    if (!RelayNetwork::Client().IsInRoom()) {
        m_joinMatchOutcome = {std::move(onSuccess), std::move(onFailure)};
        // The first attempt is a full join. Its answer arrives in OnJoinedRoom or
        // HandleRoomJoinFail, and errors that can be retried leave the callbacks pending.
        JoinMatchInternal(false);
    }
}

// The target state is not lowered here. While it is InRoom or higher, the watchdog joins again
// after the leave, so a caller who wants to stay out has to lower it too.
void RelayConnectionHelper::LeaveRoom(Callback onLeft) {
    RelayClient& client = RelayNetwork::Client();
    if (client.IsInRoom()) {
        m_leaveRoomCallback = std::move(onLeft);
        client.LeaveRoom(true);
    } else if (onLeft) {
        onLeft();
    }
}

void RelayConnectionHelper::Disconnect(bool setState) {
    Log::Info("Disconnecting from the relay.");
    RelayNetwork::Client().Disconnect();
    if (setState) {
        // Comes before the callbacks, so that one which calls Connect again raises the target anew
        // and is not overruled.
        SetTargetConnectionState(TargetState::Disconnected);
        InvokeJoinMatchCallback(false);
        InvokeConnectCallback(false);
    }
}

void RelayConnectionHelper::OnWake() {
    ClaimKeptInstance();
    m_events = RelayNetwork::Client().EventReceived.Add([this](const RelayEvent& event) { OnRelayEvent(event); });
}

void RelayConnectionHelper::OnUpdate() {
    m_connectionCheckTimer -= Time::Delta();
    if (m_connectionCheckTimer <= 0) {
        // Restarts at the full interval without carrying the overshoot, so a long frame causes one
        // check and not several.
        m_connectionCheckTimer = CONNECTION_CHECK_INTERVAL;
        UpdateReconnectingState();
        UpdateRoomReJoinState();
        UpdateMatchRejoinState();
    }
}

void RelayConnectionHelper::UpdateReconnectingState() {
    const RelayClient& client = RelayNetwork::Client();
    if (m_targetState == TargetState::Disconnected) {
        if (client.IsConnected()) {
            Disconnect(true);
        }
        return;
    }
    // An attempt still under way is not counted, so the counter below measures attempts and not
    // seconds.
    if (client.IsConnected() || client.IsConnecting()) {
        return;
    }
    // Counts 1 to 10 each start an attempt, and the 11th gives up. OnConnectedToMaster sets the
    // count back to 0.
    if (++m_connectRetryCounter <= MAX_CONNECT_RETRIES) {
        ShowReconnectingToast();
        // The parameters are taken by value, so the callbacks are copied before Connect overwrites
        // the pair, and the first caller is still answered by a later attempt.
        Connect(m_connectOutcome.OnSuccess, m_connectOutcome.OnFailure);
        return;
    }
    // Has to be read before Disconnect(true), which empties the pair. A caller with a failure
    // callback deals with the loss itself; otherwise the match is left here.
    const bool somebodyWaits = static_cast<bool>(m_connectOutcome.OnFailure);
    Disconnect(true);
    if (!somebodyWaits) {
        SimUtil::LeaveMatchAndReturnToLogin();
    }
}

void RelayConnectionHelper::UpdateRoomReJoinState() {
    const RelayClient& client = RelayNetwork::Client();
    // The joining flag holds back a second join while the first is unanswered.
    if (m_targetState < TargetState::InRoom || !client.IsConnectedAndReady() || client.IsInRoom() || m_joiningRoom) {
        return;
    }
    ShowReconnectingToast();
    // Counter values 0 to 20 each allow an attempt, so 21 go out before the next check leaves the
    // match.
    if (m_joinRoomRetryCounter > MAX_ROOM_REJOIN_RETRIES) {
        Log::Error("Max room rejoin tries, leaving match...");
        m_joinRoomRetryCounter = 0;
        SimUtil::LeaveMatchAndReturnToLogin();
        return;
    }
    // Even counts rejoin and odd ones join in full: 0 rejoins, 1 joins, 2 rejoins. A failure that
    // calls for the other kind thus gets it within two checks.
    JoinMatchInternal(m_joinRoomRetryCounter % 2 == 0);
    ++m_joinRoomRetryCounter;
}

void RelayConnectionHelper::UpdateMatchRejoinState() {
    const RelayClient& client = RelayNetwork::Client();
    if (m_targetState == TargetState::InMatch && client.IsConnectedAndReady() && client.IsInRoom() &&
        m_matchRestartPending) {
        // The frame number is -1 and the data empty when the lost runner had no verified frame.
        // Clearing the flag afterwards keeps this to one restart for each loss.
        SimUtil::StartGameReconnect(m_reconnectData.LastVerifiedFrame, m_reconnectData.FrameData);
        m_matchRestartPending = false;
    }
}

void RelayConnectionHelper::JoinMatchInternal(bool quickRejoin) {
    // Cleared by a join, a failure, a leave or a disconnect. If it stayed set, the watchdog would
    // not try again.
    m_joiningRoom = true;
    // From here on the watchdog also restores the room. InMatch is left as it is, since lowering
    // it would stop the restart of the match.
    if (m_targetState == TargetState::Connected) {
        m_targetState = TargetState::InRoom;
    }
    const std::string roomName = MatchRoomName();
    Log::Info("Joining the room {}.", roomName);
    if (quickRejoin) {
        Log::Info("Doing a quick rejoin...");
        RelayNetwork::Client().RejoinRoom(roomName);
    } else {
        Log::Info("Doing a full room join...");
        RelayNetwork::Client().JoinOrCreateRoom(roomName, MATCH_ROOM);
    }
}

// Sorts failures into three kinds: those that the next check retries with the room still wanted,
// those that need a new connection first, and the rest, which end the attempt.
void RelayConnectionHelper::HandleRoomJoinFail(RelayJoinError error) {
    m_joiningRoom = false;
    switch (error) {
    case RelayJoinError::None:
    case RelayJoinError::PlayerStillActive:
    case RelayJoinError::AlreadyInRoom: Log::Warning("Failed to rejoin match! Peer already joined"); break;
    case RelayJoinError::RejoinerNotFound:
        Log::Warning("Rejoin failed, rejoiner not found in room. Trying full join...");
        break;
    case RelayJoinError::InactivePlayerFound:
        Log::Warning("Room join failed, inactive player found. Trying rejoin...");
        break;
    case RelayJoinError::TicketExpired:
    case RelayJoinError::WrongState:
        if (RelayNetwork::Client().IsConnected()) {
            // Keeps the target and the pending callbacks, so the watchdog reconnects and then
            // joins again.
            Disconnect(false);
        }
        break;
    default:
        Log::Error("Permanently failed to rejoin the match! {}", static_cast<int>(error));
        // False means that no failure callback was waiting, so the match is left from here.
        if (!InvokeJoinMatchCallback(false)) {
            SimUtil::LeaveMatchAndReturnToLogin();
        }
    }
}

void RelayConnectionHelper::OnConnectedToMaster() {
    m_connectRetryCounter = 0;
    if (m_connectOutcome.OnSuccess) {
        Log::Info("Connected to the relay.");
        InvokeConnectCallback(true);
    }
}

// The pending request is not failed here; the watchdog tries again at a later check.
void RelayConnectionHelper::OnFailedToConnectToRelay(RelayDisconnectCause cause) {
    Log::Warning("Failed to connect to the relay: {}", EnumName(cause));
}

void RelayConnectionHelper::OnConnectionFail(RelayDisconnectCause cause) {
    Log::Warning("The connection to the relay failed: {}", EnumName(cause));
    SimRunner* runner = SimRunner::Default();
    if (!runner) {
        return;
    }
    // A restart that nobody is going to make would wait for the next match.
    if (m_targetState != TargetState::Disconnected) {
        // The frame is read from the runner, so it has to be serialized before the shutdown below.
        const Frame* verified = runner->VerifiedFrame();
        m_reconnectData = verified ? ReconnectData{verified->Number, verified->Serialize()} : ReconnectData{};
        m_matchRestartPending = true;
    }
    runner->Shutdown();
}

void RelayConnectionHelper::OnDisconnectedFromRelay() {
    Log::Info("Disconnected from the relay.");
    // A join cut off by the disconnect may get no answer of its own.
    m_joiningRoom = false;
}

// OnCreatedRoom forwards here as well. If both notifications come, the second finds the callbacks
// already taken.
void RelayConnectionHelper::OnJoinedRoom() {
    m_joinRoomRetryCounter = 0;
    m_joiningRoom = false;
    InvokeJoinMatchCallback(true);
}

void RelayConnectionHelper::OnRelayCreateRoomFailed(RelayJoinError error) {
    Log::Warning("Failed to create a room");
    HandleRoomJoinFail(error);
}

void RelayConnectionHelper::OnRelayJoinRoomFailed(RelayJoinError error) {
    Log::Warning("Failed to join a room");
    HandleRoomJoinFail(error);
}

void RelayConnectionHelper::OnLeftRoom() {
    Log::Info("Left room");
    m_joiningRoom = false;
    // Taken out first, so the callback may itself ask to leave a room again. A leave that nobody
    // requested finds it empty.
    if (const Callback onLeft = std::exchange(m_leaveRoomCallback, nullptr)) {
        onLeft();
    }
}

void RelayConnectionHelper::OnRelayEvent(const RelayEvent& event) {
    // Start, kick and desync count only from the relay server; events of other senders are dropped
    // before their code is read.
    if (event.Sender != RELAY_SERVER_ACTOR) {
        return;
    }
    if (event.Code == RelayEventCode::StartGame) {
        Log::Info("The relay's start event has arrived.");
        ShouldStartGame = true;
    } else if (event.Code == RelayEventCode::Kicked) {
        Log::Warning("Client has been kicked out by the server.");
        // Lowers the target before the match is left, or the watchdog would reconnect and rejoin
        // the room.
        Disconnect(true);
        SimUtil::LeaveMatchAndReturnToLogin();
    } else if (event.Code == RelayEventCode::Desync) {
        Log::Error("SERVER SIMULATION DESYNC DETECTED !!!");
    }
}

} // namespace tussel
