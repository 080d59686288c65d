/*
 * Runs one player's side of the relay protocol as a small state machine over m_peer. Calls change
 * the state and queue notifications. Dispatch then pulls in replies, passes each to the Handle
 * overload for its type, and tells the listeners what came of it. Requests that need a room go
 * through SendInRoom, so m_room decides whether they leave at all. Every end of a connection goes
 * through Disconnect, which also gives up the room.
 */
#include "net/relay/relay_client.h"

#include "base/digest.h"
#include "base/log.h"

namespace tussel {
namespace {

constexpr std::size_t PLAYER_ID_BYTES = 16;
/// Minutes of ticks. A session that finds some missing asks for them again.
constexpr std::size_t MAX_UNREAD_MESSAGES = 16'384;

} // namespace

RelayClient::RelayClient(const Clock& clock, RelayPeer::Dialer dial)
    : m_clock(clock), m_peer(clock, std::move(dial)), m_playerId(ToHex(SecureRandomBytes(PLAYER_ID_BYTES))) {}

// The Hello waits in the peer until the connection stands, so it can be sent at once. A failed
// Open does not throw for a SocketError: the next Dispatch finds the failure and reports it.
void RelayClient::Connect(const std::string& host, int port, std::string appId, std::string version) {
    Disconnect();
    m_peer.Open(host, port);
    m_state = State::Connecting;
    // Runs until Welcome arrives, not just until the socket connects, since only Welcome ends the
    // Connecting state.
    m_connectDeadline = m_clock.Monotonic() + CONNECT_TIMEOUT;
    // Encoding throws for a text over 127 bytes, so a longer name is cut here.
    const std::string nickName = m_localPlayer.NickName.substr(0, RelayWire::MAX_TEXT_BYTES);
    m_peer.Send(RelayWire::Hello{std::move(appId), std::move(version), m_playerId, nickName}, Delivery::Reliable);
}

// ForgetRoom comes before the last line, so that listeners hear OnLeftRoom first and
// OnDisconnectedFromRelay last. A second call finds the state already Disconnected and reports
// nothing twice.
void RelayClient::Disconnect() {
    if (m_state == State::Disconnected) {
        return;
    }
    m_peer.Close();
    m_state = State::Disconnected;
    ForgetRoom();
    m_notifications.emplace_back(&IRelayCallbacks::OnDisconnectedFromRelay);
}

// Notifications go out after each reply, so listeners see the room as that reply left it, before
// the next one changes it. Failure is checked once the replies are used up: a Refused that came
// just before the relay closed the connection is still reported as UnknownApplication.
void RelayClient::Dispatch() {
    DeliverNotifications();
    m_peer.Update();
    while (auto reply = m_peer.Receive()) {
        std::visit([this](auto&& body) { this->Handle(std::forward<decltype(body)>(body)); }, std::move(*reply));
        DeliverNotifications();
    }
    EndFailedConnection();
    DeliverNotifications();
}

void RelayClient::JoinOrCreateRoom(std::string name, RelayRoomOptions options) {
    RequestJoin({.RoomName = std::move(name), .Options = options});
}

void RelayClient::RejoinRoom(std::string name) {
    RequestJoin({.RoomName = std::move(name), .IsRejoin = true});
}

void RelayClient::LeaveRoom(bool becomeInactive) {
    // Has to precede ForgetRoom, because SendInRoom drops everything once m_room is empty.
    SendInRoom(RelayWire::Leave{becomeInactive});
    ForgetRoom();
}

// The local copy takes the changes even outside a room. Only the changes are sent now, while a
// return to the last room sends the whole set.
void RelayClient::SetLocalPlayerProperties(const RelayProperties& changes) {
    for (const auto& [key, value] : changes) {
        m_localPlayer.Properties[key] = value;
    }
    SendInRoom(RelayWire::SetPlayerProperties{changes});
}

void RelayClient::SetRoomProperties(RelayProperties changes) {
    SendInRoom(RelayWire::SetRoomProperties{std::move(changes)});
}

void RelayClient::RaiseEvent(RelayEventCode code, std::string content, RelayEventOptions options) {
    SendInRoom(RelayWire::RaiseEvent{code, std::move(content), std::move(options)});
}

ILockstepTransport& RelayClient::OpenTransport() {
    m_sessionLine.Inbox.clear();
    return m_sessionLine;
}

Subscription RelayClient::AddCallbacks(IRelayCallbacks& callbacks) {
    return m_listeners.Add(
        [&callbacks](const Notification& notify) { Log::Guarded("a relay notification", [&] { notify(callbacks); }); });
}

void RelayClient::SessionLine::Send(ByteView message, Delivery delivery) {
    // Copied, because the packet may wait in the peer's queue after the caller's buffer is gone.
    Client.SendInRoom(RelayWire::Lockstep{Bytes(message.begin(), message.end())}, delivery);
}

std::optional<Bytes> RelayClient::SessionLine::Receive() {
    if (Inbox.empty()) {
        return std::nullopt;
    }
    Bytes message = std::move(Inbox.front());
    Inbox.pop_front();
    return message;
}

void RelayClient::Handle(const RelayWire::Welcome&) {
    if (m_state == State::Connecting) {
        m_state = State::Connected;
        m_notifications.emplace_back(&IRelayCallbacks::OnConnectedToMaster);
    }
}

void RelayClient::Handle(const RelayWire::Refused&) {
    if (m_state == State::Connecting) {
        // Queued ahead of Disconnect, to be heard before OnDisconnectedFromRelay.
        m_notifications.emplace_back([](IRelayCallbacks& listener) {
            listener.OnFailedToConnectToRelay(RelayDisconnectCause::UnknownApplication);
        });
        Disconnect();
    }
}

void RelayClient::Handle(RelayWire::Joined joined) {
    if (m_state != State::Joining) {
        return;
    }
    m_state = State::Connected;
    m_room = std::move(joined.Room);
    m_localPlayer.ActorNumber = joined.ActorNumber;
    // Going from room A to B and back to A clears the properties both times, since the last room
    // is then B. Leaving A and coming straight back keeps them, changes made in between included,
    // unless the room had to be made anew. The resend needs m_room, which is set above.
    if (joined.Created || m_room->Name != m_lastRoomName) {
        m_localPlayer.Properties.clear();
    } else if (!m_localPlayer.Properties.empty()) {
        SendInRoom(RelayWire::SetPlayerProperties{m_localPlayer.Properties});
    }
    m_lastRoomName = m_room->Name;

    if (joined.Created) {
        m_notifications.emplace_back(&IRelayCallbacks::OnCreatedRoom);
    }
    m_notifications.emplace_back(&IRelayCallbacks::OnJoinedRoom);
}

// The client is ready again before listeners hear of the failure, so one of them may ask for
// another join from its callback.
void RelayClient::Handle(const RelayWire::JoinFailed& failure) {
    if (m_state == State::Joining) {
        m_state = State::Connected;
        FailJoin(failure.Error);
    }
}

void RelayClient::Handle(RelayWire::RoomChanged change) {
    // A change still under way when the player left must not bring the room back.
    if (m_room) {
        m_room = std::move(change.Room);
    }
}

void RelayClient::Handle(const RelayEvent& event) {
    if (m_room) {
        // Raised at once rather than queued. Dispatch has delivered earlier notifications by then,
        // so OnJoinedRoom comes before the room's first event.
        Log::Guarded("a relay event", [&] { EventReceived.Invoke(event); });
    }
}

void RelayClient::Handle(RelayWire::Lockstep lockstep) {
    // When the inbox is full the newest message is dropped, and those already waiting keep their
    // order.
    if (m_room && m_sessionLine.Inbox.size() < MAX_UNREAD_MESSAGES) {
        m_sessionLine.Inbox.push_back(std::move(lockstep.Message));
    }
}

void RelayClient::RequestJoin(RelayWire::Join join) {
    if (!IsConnectedAndReady()) {
        FailJoin(RelayJoinError::WrongState);
    } else if (m_room) {
        FailJoin(RelayJoinError::AlreadyInRoom);
    } else {
        // Sent before the state changes: a room name too long to encode throws here and leaves the
        // client ready instead of stuck in Joining.
        m_peer.Send(std::move(join), Delivery::Reliable);
        m_state = State::Joining;
    }
}

// Leaves the state alone, as a refused request must not disturb a join that is still waiting for
// its answer.
void RelayClient::FailJoin(RelayJoinError error) {
    const auto report = error == RelayJoinError::TooManyRooms ? &IRelayCallbacks::OnRelayCreateRoomFailed
                                                              : &IRelayCallbacks::OnRelayJoinRoomFailed;
    m_notifications.emplace_back([report, error](IRelayCallbacks& listener) { (listener.*report)(error); });
}

void RelayClient::SendInRoom(RelayWire::Request request, Delivery delivery) {
    if (m_room) {
        m_peer.Send(std::move(request), delivery);
    }
}

// Keeps m_lastRoomName and the player's properties, which a return to the same room needs.
void RelayClient::ForgetRoom() {
    if (m_room) {
        m_room.reset();
        m_localPlayer.ActorNumber = 0;
        m_notifications.emplace_back(&IRelayCallbacks::OnLeftRoom);
    }
}

void RelayClient::EndFailedConnection() {
    const auto failure = m_peer.Failure();
    // Before Welcome any failure counts as Unreachable, whatever cause the peer gives. The
    // 2-second deadline passes well before the peer's 5 seconds of silence would.
    if (IsConnecting() && (failure || m_clock.Monotonic() >= m_connectDeadline)) {
        m_notifications.emplace_back(
            [](IRelayCallbacks& listener) { listener.OnFailedToConnectToRelay(RelayDisconnectCause::Unreachable); });
        Disconnect();
    } else if (IsConnected() && failure) {
        m_notifications.emplace_back(
            [cause = *failure](IRelayCallbacks& listener) { listener.OnConnectionFail(cause); });
        Disconnect();
    }
}

void RelayClient::DeliverNotifications() {
    while (!m_notifications.empty()) {
        // Taken off the queue before the call, because a listener may call the client, even
        // Dispatch, and change the queue. Whatever it adds is delivered by this same loop.
        const Notification next = std::move(m_notifications.front());
        m_notifications.pop_front();
        m_listeners.Invoke(next);
    }
}

} // namespace tussel
