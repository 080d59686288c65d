#pragma once

#include "base/callback_list.h"
#include "net/relay/relay_peer.h"

#include <deque>

namespace tussel {

/// One player's client of the relay. No call waits or calls back: every outcome is reported by a later Dispatch.
/// The relay knows the player by a random id that lasts as long as this object.
class RelayClient {
public:
    static constexpr Seconds CONNECT_TIMEOUT{2.0};

    explicit RelayClient(const Clock& clock, RelayPeer::Dialer dial = DialForPackets);

    /// Only clients of the same application id and version meet, and only of an id that the relay serves: it refuses
    /// any other, which fails the attempt as UnknownApplication. Gives up any earlier connection.
    void Connect(const std::string& host, int port, std::string appId, std::string version);
    void Disconnect();
    /// Call it once a frame.
    void Dispatch();

    bool IsConnecting() const { return m_state == State::Connecting; }
    bool IsConnected() const { return m_state == State::Connected || m_state == State::Joining; }
    /// Connected, and not waiting for the answer to a join.
    bool IsConnectedAndReady() const { return m_state == State::Connected; }
    bool IsInRoom() const { return m_room.has_value(); }

    void JoinOrCreateRoom(std::string name, RelayRoomOptions options);
    /// Takes back the place that this player left inactive.
    void RejoinRoom(std::string name);
    /// An inactive player may rejoin for as long as the room's options say. Does nothing outside a room.
    void LeaveRoom(bool becomeInactive);

    /// As the relay last described it; null outside a room. Ask again after each Dispatch.
    const RelayRoom* Room() const { return m_room ? &*m_room : nullptr; }
    const RelayPlayer& LocalPlayer() const { return m_localPlayer; }
    bool IsMasterClient() const { return m_room && m_room->MasterActor == m_localPlayer.ActorNumber; }

    /// Goes out with the next connection.
    void SetNickName(std::string nickName) { m_localPlayer.NickName = std::move(nickName); }
    /// Works outside a room too. The properties follow the player back into its last room, and into no other.
    void SetLocalPlayerProperties(const RelayProperties& changes);
    /// The relay takes these from the master alone.
    void SetRoomProperties(RelayProperties changes);
    /// Does nothing outside a room.
    void RaiseEvent(RelayEventCode code, std::string content, RelayEventOptions options = {});

    /// The line to the room's input authority for a new session, cleared of whatever came for the one before.
    /// It lives as long as this client, and is silent outside a room.
    ILockstepTransport& OpenTransport();
    RelayPeer& Peer() { return m_peer; }

    Subscription AddCallbacks(IRelayCallbacks& callbacks);
    CallbackList<const RelayEvent&> EventReceived;

private:
    enum class State { Disconnected, Connecting, Connected, Joining };
    using Notification = std::function<void(IRelayCallbacks&)>;

    struct SessionLine final : ILockstepTransport {
        explicit SessionLine(RelayClient& client) : Client(client) {}
        void Send(ByteView message, Delivery delivery) override;
        std::optional<Bytes> Receive() override;

        RelayClient& Client;
        std::deque<Bytes> Inbox;
    };

    void Handle(const RelayWire::Welcome& welcome);
    void Handle(const RelayWire::Refused& refusal);
    void Handle(const RelayWire::Heartbeat&) {}
    void Handle(RelayWire::Joined joined);
    void Handle(const RelayWire::JoinFailed& failure);
    void Handle(RelayWire::RoomChanged change);
    void Handle(const RelayEvent& event);
    void Handle(RelayWire::Lockstep lockstep);

    void RequestJoin(RelayWire::Join join);
    void FailJoin(RelayJoinError error);
    void SendInRoom(RelayWire::Request request, Delivery delivery = Delivery::Reliable);
    void ForgetRoom();
    void EndFailedConnection();
    void DeliverNotifications();

    const Clock& m_clock;
    RelayPeer m_peer;
    std::string m_playerId;
    State m_state = State::Disconnected;
    Seconds m_connectDeadline{};

    RelayPlayer m_localPlayer;
    std::optional<RelayRoom> m_room;
    std::string m_lastRoomName;
    SessionLine m_sessionLine{*this};

    std::deque<Notification> m_notifications;
    CallbackList<const Notification&> m_listeners;
};

} // namespace tussel
