#pragma once

/// What the relay and its clients say to each other. A packet is one message: its kind in a byte, then its fields.

#include "base/bytes.h"
#include "base/time.h"
#include "net/relay/relay_room.h"

namespace tussel::RelayWire {

/// Either side drops a connection that has been silent for this long.
constexpr Seconds SILENCE_TIMEOUT{5.0};

constexpr std::size_t MAX_REQUEST_BYTES = 4096;
/// Of names, ids and the texts in properties.
constexpr std::size_t MAX_TEXT_BYTES = 127;
constexpr std::size_t MAX_EVENT_BYTES = 1023;
/// Of the room, and of each player.
constexpr std::size_t MAX_PROPERTIES = 7;
constexpr std::size_t MAX_PLAYERS = 15;
constexpr std::size_t MAX_TTL_MILLISECONDS = 300'000;

/// The first message of a connection. Answered by Welcome, or by Refused when the relay does not serve the application.
struct Hello {
    std::string AppId;
    std::string Version;
    /// Whoever knows it can take the player's place, so the relay never passes it on.
    std::string PlayerId;
    std::string NickName;
};

/// Unreliable. The relay sends it straight back.
struct Heartbeat {
    std::uint32_t SentAtMilliseconds = 0;
};

/// Answered by Joined or JoinFailed.
struct Join {
    std::string RoomName;
    /// Takes back an inactive place, and never creates the room.
    bool IsRejoin = false;
    RelayRoomOptions Options;
};

struct Leave {
    bool BecomeInactive = false;
};

/// Counts only from the master.
struct SetRoomProperties {
    RelayProperties Changes;
};

struct SetPlayerProperties {
    RelayProperties Changes;
};

struct RaiseEvent {
    RelayEventCode Code{};
    std::string Content;
    RelayEventOptions Options;
};

/// Between a session and the room's input authority, in either direction.
struct Lockstep {
    Bytes Message;
};

using Request =
    std::variant<Hello, Heartbeat, Join, Leave, SetRoomProperties, SetPlayerProperties, RaiseEvent, Lockstep>;

struct Welcome {};

struct Joined {
    int ActorNumber = 0;
    bool Created = false;
    RelayRoom Room;
};

struct JoinFailed {
    RelayJoinError Error = RelayJoinError::None;
};

/// The relay serves no application of that id. It admits nothing more on this connection, and closes it soon.
struct Refused {};

/// The whole room, which is small, so that no client can fall out of step with it.
struct RoomChanged {
    RelayRoom Room;
};

using Reply = std::variant<Welcome, Heartbeat, Joined, JoinFailed, RoomChanged, RelayEvent, Lockstep, Refused>;

// All four throw BitStreamError for a message that is out of its limits, and the last two for a short or long one.
Bytes EncodeRequest(Request request);
Bytes EncodeReply(Reply reply);
Request DecodeRequest(ByteView packet);
Reply DecodeReply(ByteView packet);

} // namespace tussel::RelayWire
