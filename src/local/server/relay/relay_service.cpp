/*
 * Turns packet events into calls on rooms, all within Update: it takes in what has arrived, drops
 * silent connections, advances the rooms and then flushes. A packet from a known connection is
 * charged to its allowance, decoded and passed to the Handle overload for its type, which may hand
 * it on to the client's HostedRoom. Rooms answer through Send and Reject, which need the
 * connection to be in m_clients still. Clients keep plain pointers into m_rooms and
 * m_trafficByAppId, whose entries a std::map does not move.
 */
#include "local/server/relay/relay_service.h"

#include "base/digest.h"
#include "base/log.h"
#include "lockstep/serialization/sim_bit_stream.h"

#include <algorithm>
#include <utility>

namespace tussel {
namespace {

/// Several times what a client in a match sends.
constexpr double MESSAGES_PER_SECOND = 200;
// A client starts with this allowance, and an emptied one is full again after 5 seconds of
// silence: 1000 / 200.
constexpr double LARGEST_BURST = 1000;
/// So that a flood cannot keep the ticks from going out.
constexpr int MAX_EVENTS_PER_UPDATE = 4096;

} // namespace

RelayService::RelayService(std::unique_ptr<IPacketHost> packets, const Clock& clock, RelayAdmission admission)
    : m_packets(std::move(packets)), m_clock(clock), m_now(clock.Monotonic()), m_admission(std::move(admission)) {
    // The entries are made once and never erased, so Handle can use at() for a served id and keep
    // a pointer to its count.
    ForEachField(m_admission.AppIds,
                 [this](std::string_view, const std::string& appId) { m_trafficByAppId[appId] = 0; });
}

void RelayService::Update() {
    const Seconds before = std::exchange(m_now, m_clock.Monotonic());
    for (int taken = 0; taken < MAX_EVENTS_PER_UPDATE; ++taken) {
        const auto event = m_packets->Poll();
        if (!event) {
            break;
        }
        TakeIn(*event);
    }
    // This comes after the events, so that a packet just taken in renews LastHeardAt before
    // silence is judged.
    DropSilentClients();
    UpdateRooms(m_now - before);
    m_packets->Flush();
}

RelayUsage RelayService::Usage(std::string_view appId) const {
    RelayUsage usage;
    for (const auto& [connection, client] : m_clients) {
        usage.ConcurrentUsers += client.Identity && client.Identity->AppId == appId ? 1 : 0;
    }
    for (const auto& [key, room] : m_rooms) {
        usage.Rooms += key.AppId == appId ? 1 : 0;
    }
    if (const auto traffic = m_trafficByAppId.find(appId); traffic != m_trafficByAppId.end()) {
        usage.TrafficBytes = traffic->second;
    }
    return usage;
}

void RelayService::Client::CountTraffic(ByteView packet) const {
    if (TrafficMeter) {
        *TrafficMeter += std::ssize(packet);
    }
}

void RelayService::TakeIn(const PacketEvent& event) {
    const ConnectionId connection = event.Connection;
    if (event.What == PacketEvent::Kind::Connected) {
        Open(event);
    } else if (event.What == PacketEvent::Kind::Closed) {
        Remove(connection);
    } else if (const auto client = m_clients.find(connection); client != m_clients.end()) {
        Receive(client->second, event.Packet);
    }
}

/// One address cannot take every place, however many connections it opens.
void RelayService::Open(const PacketEvent& event) {
    // A connection turned away here gets no Client, so a Closed event for it later finds nothing
    // in Remove and does not lower the address's count.
    if (const auto holding = m_holdings.find(event.Address);
        holding != m_holdings.end() && holding->second.Connections >= m_admission.MaxConnectionsPerAddress) {
        m_packets->Close(event.Connection);
        return;
    }
    ++m_holdings[event.Address].Connections;
    m_clients.emplace(event.Connection, Client{.Connection = event.Connection,
                                               .Address = event.Address,
                                               .ConnectedAt = m_now,
                                               .LastHeardAt = m_now,
                                               .Allowance = LARGEST_BURST});
}

void RelayService::Release(const std::string& address, int Holding::*what) {
    const auto holding = m_holdings.find(address);
    if (holding == m_holdings.end()) {
        return;
    }
    holding->second.*what = std::max(holding->second.*what - 1, 0);
    // An address without connections is remembered while a room made from it lives, so
    // reconnecting does not reset its room count.
    if (holding->second.Connections == 0 && holding->second.Rooms == 0) {
        m_holdings.erase(holding);
    }
}

void RelayService::Receive(Client& client, ByteView packet) {
    // Counted before the checks, so messages that are then dropped are traffic too.
    client.CountTraffic(packet);
    if (!SpendAllowance(client)) {
        Reject(client.Connection, "more messages than any match needs");
        return;
    }
    try {
        std::visit([&](const auto& request) { this->Handle(client, request); }, RelayWire::DecodeRequest(packet));
    } catch (const BitStreamError& error) {
        Reject(client.Connection, error.what());
    }
}

// Refills by the time since the last message, then takes one. When a full allowance is spent in
// one update, message 1001 is refused; 10 ms later 0.01 * 200 makes room for 2 more. A refused
// message also renews LastHeardAt, so a client that floods is not taken for silent.
bool RelayService::SpendAllowance(Client& client) const {
    const Seconds silence = m_now - std::exchange(client.LastHeardAt, m_now);
    client.Allowance = std::min(client.Allowance + silence.count() * MESSAGES_PER_SECOND, LARGEST_BURST);
    if (client.Allowance < 1) {
        return false;
    }
    --client.Allowance;
    return true;
}

void RelayService::DropSilentClients() {
    // Collected first, because Remove erases from m_clients and would invalidate the loop's
    // iterator.
    std::vector<ConnectionId> silent;
    for (const auto& [connection, client] : m_clients) {
        // Measured from ConnectedAt, so heartbeats cannot keep a connection open that has had no
        // hello accepted.
        const bool isStranger = !client.Identity && m_now - client.ConnectedAt >= RelayWire::SILENCE_TIMEOUT;
        if (isStranger || m_now - client.LastHeardAt >= RelayWire::SILENCE_TIMEOUT) {
            silent.push_back(connection);
        }
    }
    for (const ConnectionId connection : silent) {
        Remove(connection);
        m_packets->Close(connection);
    }
}

void RelayService::UpdateRooms(Seconds elapsed) {
    for (auto& [key, made] : m_rooms) {
        made.Room.Update(elapsed);
    }
    std::erase_if(m_rooms, [this](const auto& entry) {
        const bool hasExpired = entry.second.Room.HasExpired();
        if (hasExpired) {
            // Gives the room back to the address that made it, whose connections may be gone by
            // now; without this the address would in time reach MaxRoomsPerAddress.
            Release(entry.second.MadeFrom, &Holding::Rooms);
        }
        return hasExpired;
    });
}

void RelayService::Handle(Client& client, const RelayWire::Hello& hello) {
    if (client.Identity || client.WasRefused) {
        Reject(client.Connection, "a second hello");
        return;
    }
    if (!IsServed(hello.AppId)) {
        // The connection stays open for the refusal to arrive, and is dropped as a stranger's.
        client.WasRefused = true;
        Send(client.Connection, RelayWire::EncodeReply(RelayWire::Refused{}), Delivery::Reliable);
        return;
    }
    client.Identity = hello;
    // Set before the Welcome goes out, so the Welcome is counted but the hello itself is not.
    client.TrafficMeter = &m_trafficByAppId.at(hello.AppId);
    Send(client.Connection, RelayWire::EncodeReply(RelayWire::Welcome{}), Delivery::Reliable);
}

bool RelayService::IsServed(const std::string& appId) const {
    bool served = false;
    ForEachField(m_admission.AppIds, [&](std::string_view, const std::string& ours) {
        // An empty id of the relay's own matches nothing, so a hello with an empty id is refused.
        served = served || (!ours.empty() && SecretsEqual(ours, appId));
    });
    return served;
}

void RelayService::Handle(Client& client, const RelayWire::Heartbeat& heartbeat) {
    Send(client.Connection, RelayWire::EncodeReply(heartbeat), Delivery::Unreliable);
}

void RelayService::Handle(Client& client, const RelayWire::Join& join) {
    if (const RelayJoinError error = TryJoin(client, join); error != RelayJoinError::None) {
        Send(client.Connection, RelayWire::EncodeReply(RelayWire::JoinFailed{error}), Delivery::Reliable);
    }
}

void RelayService::Handle(Client& client, const RelayWire::Leave& leave) {
    if (client.Room) {
        std::exchange(client.Room, nullptr)->Leave(client.Actor, leave.BecomeInactive);
    }
}

/// Outside a room it is no fault of the client's: an unreliable message may well come after the leave.
template <class Request> void RelayService::Handle(Client& client, const Request& request) {
    if (client.Room) {
        client.Room->Handle(client.Actor, request);
    }
}

RelayJoinError RelayService::TryJoin(Client& client, const RelayWire::Join& join) {
    if (!client.Identity) {
        return RelayJoinError::WrongState;
    }
    if (client.Room) {
        return RelayJoinError::AlreadyInRoom;
    }
    // The version is part of the key, so clients of two versions that name the same room get
    // separate ones.
    const RoomKey key{client.Identity->AppId, client.Identity->Version, join.RoomName};
    if (!m_rooms.contains(key)) {
        if (join.IsRejoin) {
            return RelayJoinError::RejoinerNotFound;
        }
        Holding& holding = m_holdings.at(client.Address);
        // RoomsMade never falls, while holding.Rooms falls as rooms expire. A room that already
        // exists is joined without these limits.
        if (client.RoomsMade >= MAX_ROOMS_MADE_PER_CONNECTION || holding.Rooms >= m_admission.MaxRoomsPerAddress ||
            m_rooms.size() >= MAX_ROOMS) {
            return RelayJoinError::TooManyRooms;
        }
        m_rooms.try_emplace(key, static_cast<IRoomHost&>(*this), join.RoomName, join.Options, client.Address);
        ++client.RoomsMade;
        ++holding.Rooms;
    }
    HostedRoom& room = m_rooms.at(key).Room;
    const HostedRoom::Admission admission = room.Join(client.Connection, *client.Identity, join.IsRejoin);
    if (admission.Error == RelayJoinError::None) {
        // Set only on success, so a refused client can try again. A room made just above stays
        // even when its Join fails, and counts for the address until it expires.
        client.Room = &room;
        client.Actor = admission.Actor;
    }
    return admission.Error;
}

void RelayService::Remove(ConnectionId connection) {
    if (const auto client = m_clients.find(connection); client != m_clients.end()) {
        // Done while the client is still in m_clients, because Send throws for an unknown
        // connection, should the room write to it meanwhile.
        Handle(client->second, RelayWire::Leave{.BecomeInactive = true});
        const std::string address = std::move(client->second.Address);
        m_clients.erase(client);
        Release(address, &Holding::Connections);
    }
}

void RelayService::Send(ConnectionId connection, ByteView packet, Delivery delivery) {
    m_clients.at(connection).CountTraffic(packet);
    m_packets->Send(connection, packet, delivery);
}

/// Only the first of a connection is logged, so that nobody can fill the log.
void RelayService::Reject(ConnectionId connection, std::string_view problem) {
    if (!std::exchange(m_clients.at(connection).HasBeenReported, true)) {
        Log::Warning("Relay: dropped a message from connection {}: {}.", connection, problem);
    }
}

} // namespace tussel
