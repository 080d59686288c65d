#pragma once

#include "base/fields.h"
#include "net/relay/relay_room.h"

namespace tussel {

enum class RelayDisconnectCause {
    /// The address is unknown, or nothing answered there in time.
    Unreachable = 1,
    /// The relay has fallen silent.
    ClientTimeout = 2,
    /// The relay ended the connection: it had heard nothing for too long, or it is stopping.
    DisconnectByServerTimeout = 1041,
    /// The relay serves no application of the id that the client gave.
    UnknownApplication = 3,
};
TUSSEL_ENUM_NAMES(RelayDisconnectCause, Unreachable, ClientTimeout, DisconnectByServerTimeout, UnknownApplication)

/// What a RelayClient reports. All of it comes from inside its Dispatch, and may call the client.
class IRelayCallbacks {
public:
    virtual ~IRelayCallbacks() = default;

    virtual void OnConnectedToMaster() {}
    virtual void OnFailedToConnectToRelay(RelayDisconnectCause /*cause*/) {}
    /// An established connection was lost without anybody asking for it.
    virtual void OnConnectionFail(RelayDisconnectCause /*cause*/) {}
    /// Last of all, however a connection or an attempt at one has ended.
    virtual void OnDisconnectedFromRelay() {}

    /// Just before OnJoinedRoom, when the join made the room.
    virtual void OnCreatedRoom() {}
    virtual void OnJoinedRoom() {}
    virtual void OnRelayCreateRoomFailed(RelayJoinError /*error*/) {}
    virtual void OnRelayJoinRoomFailed(RelayJoinError /*error*/) {}
    /// For every way out of a room, the end of the connection included.
    virtual void OnLeftRoom() {}
};

} // namespace tussel
