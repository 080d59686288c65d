#pragma once

/// What the relay and its clients both know about a room.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace tussel {

/// The actor number under which the relay itself sends and receives events. Players count from 1.
constexpr int RELAY_SERVER_ACTOR = 0;

using RelayValue = std::variant<bool, std::string>;
using RelayProperties = std::map<std::string, RelayValue, std::less<>>;

/// Null when the property is missing or holds the other type.
template <class T> const T* FindProperty(const RelayProperties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? nullptr : std::get_if<T>(&found->second);
}

inline bool IsPropertyTrue(const RelayProperties& properties, std::string_view key) {
    const bool* value = FindProperty<bool>(properties, key);
    return value && *value;
}

/// The properties that the relay itself acts on, and the one that goes with them.
namespace RelayKey {
/// Of the room: the scene of the map.
constexpr const char* GAME_MODE = "GAMEMODE";
/// Of the room: true once the players are to load that map.
constexpr const char* START = "START";
/// Of a player: true once it has.
constexpr const char* IS_READY = "isReady";
} // namespace RelayKey

struct RelayPlayer {
    int ActorNumber = 0;
    std::string NickName;
    /// Gone, but its place is kept for a while.
    bool IsInactive = false;
    RelayProperties Properties;
};

struct RelayRoom {
    std::string Name;
    int MasterActor = 0;
    RelayProperties Properties;
    /// By actor number, the inactive ones included.
    std::vector<RelayPlayer> Players;
};

/// Those of whoever creates the room hold. The relay lists no rooms: each is found by its name alone.
struct RelayRoomOptions {
    int MaxPlayers = 4;
    /// How long an inactive player keeps its place.
    int PlayerTtlMilliseconds = 0;
    /// How long the room outlives its last player.
    int EmptyRoomTtlMilliseconds = 0;
};

enum class RelayJoinError : std::int32_t {
    None = 0,
    WrongState = -3,
    PlayerStillActive = 32746,
    RejoinerNotFound = 32748,
    InactivePlayerFound = 32749,
    AlreadyInRoom = 32750,
    TicketExpired = 32753,
    RoomFull = 32000,
    TooManyRooms = 32001,
};

/// Any other code may be raised too; these are the ones with a meaning.
enum class RelayEventCode : std::uint8_t {
    /// To the relay: the JSON of a SimChecksum.
    FrameChecksum = 42,
    /// From the relay: stop waiting for the players who are not ready.
    StartGame = 43,
    /// From the relay: it cannot serve this client's session.
    Kicked = 45,
    /// From the relay: two clients disagree about a frame.
    Desync = 47,
};

struct RelayEvent {
    RelayEventCode Code{};
    std::string Content;
    /// Stamped by the relay, so it cannot be forged.
    int Sender = RELAY_SERVER_ACTOR;
};

/// Events are always reliable, and never kept for those who join later.
struct RelayEventOptions {
    /// Empty for every other player.
    std::vector<int> TargetActors;
};

} // namespace tussel
