/*
 * Runs one room of the relay: its places, master, properties and events, and the lockstep
 * authority of its match. Join, Leave and the Handle overloads react to messages at once, while
 * Update moves the room's own clock, on which its deadlines rest. Changes to the room only set
 * m_changed, and the next Update sends the whole description once. A place can outlive its
 * connection, which keeps a player's actor number and properties for a rejoin until its time runs
 * out.
 */
#include "local/server/relay/hosted_room.h"

#include "backend/protocol/sim_checksum.h"
#include "base/json_mapping.h"
#include "base/log.h"

#include <algorithm>

namespace tussel {
namespace {

using std::chrono::milliseconds;

std::optional<SimChecksum> ParseChecksum(const std::string& text) {
    try {
        return FromJson<SimChecksum>(Json::Parse(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

HostedRoom::HostedRoom(IRoomHost& host, std::string name, RelayRoomOptions options)
    : m_host(host), m_name(std::move(name)), m_options(options) {}

HostedRoom::Admission HostedRoom::Join(ConnectionId connection, const RelayWire::Hello& player, bool isRejoin) {
    Place* place = FindPlace(player.PlayerId);
    if (const RelayJoinError error = CheckJoin(place, isRejoin); error != RelayJoinError::None) {
        return {.Error = error};
    }
    // Has to be read before the first actor number is given out. Numbers start at 1 and are not
    // reused, so this holds only for the room's first player.
    const bool created = m_lastActor == 0;
    if (!place) {
        place = &m_places[++m_lastActor];
        place->Player = {.ActorNumber = m_lastActor, .NickName = player.NickName};
        place->PlayerId = player.PlayerId;
    }
    Admit(*place, connection, created);
    return {.Actor = place->Player.ActorNumber};
}

void HostedRoom::Leave(int actor, bool becomeInactive) {
    if (becomeInactive) {
        Place& place = m_places.at(actor);
        place.Connection.reset();
        place.Player.IsInactive = true;
        place.LeftAt = m_now;
    } else {
        m_places.erase(actor);
    }
    m_authority.RemovePeer(actor);
    // Has to follow the reset of the connection or the erasing of the place, or a leaving master
    // would still count as present.
    ChooseMasterIfGone();
    m_changed = true;
}

void HostedRoom::Handle(int actor, const RelayWire::SetRoomProperties& request) {
    if (actor != m_masterActor) {
        OnMessageRejected(actor, "room properties from a player who is not the master");
        return;
    }
    Merge(actor, m_properties, request.Changes);
    // The deadline is set once, when START first reads true; later changes to the properties do
    // not move it.
    if (!m_readyDeadline && IsPropertyTrue(m_properties, RelayKey::START)) {
        m_readyDeadline = m_now + READY_TIMEOUT;
    }
}

void HostedRoom::Handle(int actor, const RelayWire::SetPlayerProperties& request) {
    Merge(actor, m_places.at(actor).Player.Properties, request.Changes);
}

void HostedRoom::Handle(int actor, const RelayWire::RaiseEvent& event) {
    const std::vector<int>& targets = event.Options.TargetActors;
    const auto isNamed = [&](int target) { return std::ranges::count(targets, target) > 0; };
    if (event.Code == RelayEventCode::FrameChecksum && isNamed(RELAY_SERVER_ACTOR)) {
        CompareFrameChecksum(actor, event.Content);
    }
    for (const auto& [other, place] : m_places) {
        // Without targets the event goes to all but the sender, while a sender who is named gets
        // the event back. From actor 2 in a room of 1, 2 and 3, no targets reaches 1 and 3, and
        // the targets 2 and 3 reach both.
        if (targets.empty() ? other != actor : isNamed(other)) {
            SendTo(other, RelayEvent{event.Code, event.Content, actor});
        }
    }
}

void HostedRoom::Handle(int actor, const RelayWire::Lockstep& lockstep) {
    m_authority.Receive(actor, lockstep.Message);
}

void HostedRoom::Update(Seconds elapsed) {
    m_now += elapsed;
    // Inactive places count as occupied. With 60 seconds for a player and 30 for an empty room,
    // the room expires about 90 seconds after its last player becomes inactive.
    if (!m_places.empty()) {
        m_lastOccupiedAt = m_now;
    }
    DropExpiredPlaces();
    EndWaitForReadyPlayers();
    m_authority.Update(elapsed);
    if (std::exchange(m_changed, false)) {
        Broadcast(RelayWire::RoomChanged{Describe()});
    }
}

bool HostedRoom::HasExpired() const {
    return m_places.empty() && m_now - m_lastOccupiedAt >= milliseconds(m_options.EmptyRoomTtlMilliseconds);
}

HostedRoom::Place* HostedRoom::FindPlace(std::string_view playerId) {
    for (auto& [actor, place] : m_places) {
        if (place.PlayerId == playerId) {
            return &place;
        }
    }
    return nullptr;
}

RelayJoinError HostedRoom::CheckJoin(const Place* place, bool isRejoin) const {
    if (place && place->Connection) {
        return RelayJoinError::PlayerStillActive;
    }
    if (place) {
        return isRejoin ? RelayJoinError::None : RelayJoinError::InactivePlayerFound;
    }
    if (isRejoin) {
        return RelayJoinError::RejoinerNotFound;
    }
    // Inactive places take up room: with a limit of 4, three connected players and an inactive one
    // leave no place for a newcomer.
    return std::ssize(m_places) < m_options.MaxPlayers ? RelayJoinError::None : RelayJoinError::RoomFull;
}

void HostedRoom::Admit(Place& place, ConnectionId connection, bool created) {
    const int actor = place.Player.ActorNumber;
    // Set first, as ChooseMasterIfGone and SendTo both go by it. The master is chosen before
    // Joined is sent, so that the description names the current one.
    place.Connection = connection;
    place.Player.IsInactive = false;
    m_authority.AddPeer(actor);
    ChooseMasterIfGone();
    m_lastOccupiedAt = m_now;
    m_changed = true;

    SendTo(actor, RelayWire::Joined{actor, created, Describe()});
    // The broadcast at the end of the wait happens at most once, so whoever comes later has to be
    // told separately.
    if (m_waitIsOver) {
        SendTo(actor, RelayEvent{RelayEventCode::StartGame});
    }
}

void HostedRoom::ChooseMasterIfGone() {
    const auto isActive = [](const auto& entry) { return entry.second.Connection.has_value(); };
    // The master stays as long as it is connected, so an earlier master who rejoins does not take
    // the role back from another. With nobody connected it is 0.
    if (const auto master = m_places.find(m_masterActor); master == m_places.end() || !isActive(*master)) {
        const auto lowest = std::ranges::find_if(m_places, isActive);
        m_masterActor = lowest == m_places.end() ? 0 : lowest->first;
    }
}

void HostedRoom::DropExpiredPlaces() {
    const auto hasExpired = [this](const auto& entry) {
        const Place& place = entry.second;
        return !place.Connection && m_now - place.LeftAt >= milliseconds(m_options.PlayerTtlMilliseconds);
    };
    if (std::erase_if(m_places, hasExpired) > 0) {
        m_changed = true;
    }
}

void HostedRoom::EndWaitForReadyPlayers() {
    if (m_waitIsOver || !m_readyDeadline || m_now < *m_readyDeadline) {
        return;
    }
    m_waitIsOver = true;
    const auto isReady = [](const auto& entry) {
        return IsPropertyTrue(entry.second.Player.Properties, RelayKey::IS_READY);
    };
    // If all are ready, nothing is sent. Inactive players count here as well, by the properties
    // that their places kept.
    if (!std::ranges::all_of(m_places, isReady)) {
        Broadcast(RelayEvent{RelayEventCode::StartGame});
    }
}

void HostedRoom::Merge(int actor, RelayProperties& properties, const RelayProperties& changes) {
    // insert leaves keys alone that are already there, so starting from the changes lets them win:
    // {a: 1, b: 2} with {b: 3} gives {a: 1, b: 3}. Too large a result is refused whole, and an
    // equal one causes no broadcast.
    RelayProperties merged = changes;
    merged.insert(properties.begin(), properties.end());
    if (merged.size() > RelayWire::MAX_PROPERTIES) {
        OnMessageRejected(actor, "too many properties");
    } else if (merged != properties) {
        properties = std::move(merged);
        m_changed = true;
    }
}

void HostedRoom::CompareFrameChecksum(int actor, const std::string& report) {
    const auto checksum = ParseChecksum(report);
    // A report about a frame that the match has not reached is refused here and never gets to the
    // comparison.
    if (!checksum || checksum->FrameNumber <= 0 || checksum->FrameNumber > m_authority.NewestTick()) {
        OnMessageRejected(actor, "a report that is not the checksum of a frame of this match");
    } else if (m_frameChecksums.RevealsDesync(checksum->FrameNumber, checksum->Checksum)) {
        OnDesync(checksum->FrameNumber);
    }
}

RelayRoom HostedRoom::Describe() const {
    RelayRoom room{.Name = m_name, .MasterActor = m_masterActor, .Properties = m_properties};
    for (const auto& [actor, place] : m_places) {
        room.Players.push_back(place.Player);
    }
    return room;
}

void HostedRoom::SendTo(int actor, RelayWire::Reply reply, Delivery delivery) {
    // Messages to a player without a connection are dropped, but the actor must have a place, or
    // at() throws.
    if (const auto& connection = m_places.at(actor).Connection) {
        m_host.Send(*connection, RelayWire::EncodeReply(std::move(reply)), delivery);
    }
}

void HostedRoom::Broadcast(RelayWire::Reply reply) {
    const Bytes packet = RelayWire::EncodeReply(std::move(reply));
    for (const auto& [actor, place] : m_places) {
        if (place.Connection) {
            m_host.Send(*place.Connection, packet, Delivery::Reliable);
        }
    }
}

void HostedRoom::Send(int actor, ByteView message, Delivery delivery) {
    SendTo(actor, RelayWire::Lockstep{Bytes(message.begin(), message.end())}, delivery);
}

void HostedRoom::OnJoinRefused(int actor) {
    SendTo(actor, RelayEvent{RelayEventCode::Kicked});
}

void HostedRoom::OnMatchEnded(int tick) {
    Log::Warning("Relay: ended the match of a room at tick {}, whose inputs outgrew what any match needs.", tick);
}

void HostedRoom::OnDesync(int tick) {
    Log::Warning("Relay: the players of a room disagree about frame {}.", tick);
    Broadcast(RelayEvent{RelayEventCode::Desync});
}

void HostedRoom::OnMessageRejected(int actor, std::string_view problem) {
    // Needs a connected player, as value() throws for an inactive one.
    m_host.Reject(m_places.at(actor).Connection.value(), problem);
}

} // namespace tussel
