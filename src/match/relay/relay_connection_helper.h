#pragma once

#include "engine/scene/singleton.h"
#include "match/relay/relay_network.h"

namespace tussel {

/// Owns the connection to the relay for the life of the game. Callers say what they want, and a watchdog pulls the
/// real connection toward that once a second: it reconnects, rejoins the room and restarts a lost match from its last
/// verified frame. The room itself, its properties and the session's transport are read from RelayNetwork::Client().
///
/// Every callback may be empty, and runs at most once.
class RelayConnectionHelper final : public Singleton<RelayConnectionHelper, RelayCallbackBehaviour> {
public:
    enum class TargetState { Disconnected, Connected, InRoom, InMatch };
    using Callback = std::function<void()>;

    static constexpr float CONNECTION_CHECK_INTERVAL = 1.0f;
    static constexpr int MAX_CONNECT_RETRIES = 10;
    static constexpr int MAX_ROOM_REJOIN_RETRIES = 20;

    /// The relay has said not to wait for the players who are not ready. Whoever starts a search clears it.
    bool ShouldStartGame = false;

    TargetState Target() const { return m_targetState; }
    /// Disconnected also forgets the lost match and the attempts made so far.
    void SetTargetConnectionState(TargetState state);

    /// Succeeds at once when already connected. Fails only when the watchdog gives up, or on Disconnect(true).
    void Connect(Callback onSuccess, Callback onFailure);
    /// Joins the room of the backend's current battle, which the room's name alone picks: the mode that the master
    /// publishes there is what every player plays. Does nothing when already in a room.
    void JoinMatch(Callback onSuccess, Callback onFailure);
    /// Leaves the player's place inactive. Outside a room, `onLeft` runs at once.
    void LeaveRoom(Callback onLeft);
    /// With `setState` for good, failing the requests that are pending. Without, the watchdog connects again.
    void Disconnect(bool setState);

    /// Keeps the running match's verified frame and shuts its runner down, for the watchdog to restart.
    void OnConnectionFail(RelayDisconnectCause cause) override;

private:
    /// The two ends of a request, of which at most one runs.
    struct Outcome {
        Callback OnSuccess;
        Callback OnFailure;

        /// False when there was nothing to run.
        bool Invoke(bool success);
    };

    struct ReconnectData {
        int LastVerifiedFrame = -1;
        Bytes FrameData;
    };

    void OnWake() override;
    void OnUpdate() override;

    void UpdateReconnectingState();
    void UpdateRoomReJoinState();
    void UpdateMatchRejoinState();
    void JoinMatchInternal(bool quickRejoin);
    void HandleRoomJoinFail(RelayJoinError error);
    bool InvokeConnectCallback(bool success) { return m_connectOutcome.Invoke(success); }
    bool InvokeJoinMatchCallback(bool success) { return m_joinMatchOutcome.Invoke(success); }

    void OnConnectedToMaster() override;
    void OnFailedToConnectToRelay(RelayDisconnectCause cause) override;
    void OnDisconnectedFromRelay() override;
    void OnCreatedRoom() override { OnJoinedRoom(); }
    void OnJoinedRoom() override;
    void OnRelayCreateRoomFailed(RelayJoinError error) override;
    void OnRelayJoinRoomFailed(RelayJoinError error) override;
    void OnLeftRoom() override;
    void OnRelayEvent(const RelayEvent& event);

    TargetState m_targetState = TargetState::Disconnected;
    Outcome m_connectOutcome;
    Outcome m_joinMatchOutcome;
    Callback m_leaveRoomCallback;

    float m_connectionCheckTimer = CONNECTION_CHECK_INTERVAL;
    int m_connectRetryCounter = 0;
    int m_joinRoomRetryCounter = 0;
    bool m_joiningRoom = false;
    bool m_matchRestartPending = false;
    ReconnectData m_reconnectData;
    Subscription m_events;
};

} // namespace tussel
