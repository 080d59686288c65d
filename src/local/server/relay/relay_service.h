#pragma once

#include "base/clock.h"
#include "local/server/relay/hosted_room.h"
#include "net/connect_settings.h"

#include <unordered_map>

namespace tussel {

/// What the relay is doing for one application id.
struct RelayUsage {
    /// Connected now, in a room or not.
    int ConcurrentUsers = 0;
    int Rooms = 0;
    /// Of all the messages to and from those users since the relay started. Counted for its own three ids.
    std::int64_t TrafficBytes = 0;
};

/// Whom the relay serves, and how much of it one address may hold. Many players behind one router share an address.
struct RelayAdmission {
    /// A hello that names another id is refused.
    RelayAppIds AppIds;
    int MaxConnectionsPerAddress = 16;
    /// Rooms made from the address that have not yet expired.
    int MaxRoomsPerAddress = 64;
};

/// The stand-in relay: it puts clients into rooms and orders the inputs of their matches, and simulates nothing.
/// It serves only clients whose hello names one of its application ids, and closes any other connection five seconds
/// after it opened. Whatever a client sends that is malformed, out of turn or too much is dropped. Not thread-safe.
class RelayService final : private IRoomHost {
public:
    static constexpr int MAX_CONNECTIONS = 2048;
    /// A client has no use for more than one room at a time, and each outlives its players.
    static constexpr int MAX_ROOMS_MADE_PER_CONNECTION = 32;
    static constexpr std::size_t MAX_ROOMS = 4096;

    RelayService(std::unique_ptr<IPacketHost> packets, const Clock& clock, RelayAdmission admission);

    /// Call it several times a tick.
    void Update();

    int Port() const { return m_packets->Port(); }
    bool IsIdle() const { return m_clients.empty(); }
    RelayUsage Usage(std::string_view appId) const;

private:
    struct RoomKey {
        std::string AppId;
        std::string Version;
        std::string Name;

        auto operator<=>(const RoomKey&) const = default;
    };

    struct MadeRoom {
        MadeRoom(IRoomHost& host, std::string name, RelayRoomOptions options, std::string madeFrom)
            : Room(host, std::move(name), options), MadeFrom(std::move(madeFrom)) {}

        HostedRoom Room;
        /// The address of the connection that made it.
        std::string MadeFrom;
    };

    /// What one address holds at once.
    struct Holding {
        int Connections = 0;
        int Rooms = 0;
    };

    struct Client {
        ConnectionId Connection = 0;
        std::string Address;
        Seconds ConnectedAt{};
        /// Empty until it has said hello with an id that the relay serves.
        std::optional<RelayWire::Hello> Identity;
        bool WasRefused = false;
        /// A room does not expire while it has a player.
        HostedRoom* Room = nullptr;
        int Actor = 0;
        int RoomsMade = 0;
        Seconds LastHeardAt{};
        /// How many messages it may send before it has to slow down.
        double Allowance = 0;
        std::int64_t* TrafficMeter = nullptr;
        bool HasBeenReported = false;

        void CountTraffic(ByteView packet) const;
    };

    void TakeIn(const PacketEvent& event);
    void Open(const PacketEvent& event);
    void Receive(Client& client, ByteView packet);
    bool SpendAllowance(Client& client) const;
    void DropSilentClients();
    /// Forgets an address that holds nothing.
    void Release(const std::string& address, int Holding::*what);
    void UpdateRooms(Seconds elapsed);

    void Handle(Client& client, const RelayWire::Hello& hello);
    bool IsServed(const std::string& appId) const;
    void Handle(Client& client, const RelayWire::Heartbeat& heartbeat);
    void Handle(Client& client, const RelayWire::Join& join);
    void Handle(Client& client, const RelayWire::Leave& leave);
    /// Every other request is for the client's room.
    template <class Request> void Handle(Client& client, const Request& request);
    RelayJoinError TryJoin(Client& client, const RelayWire::Join& join);
    void Remove(ConnectionId connection);

    void Send(ConnectionId connection, ByteView packet, Delivery delivery) override;
    void Reject(ConnectionId connection, std::string_view problem) override;

    std::unique_ptr<IPacketHost> m_packets;
    const Clock& m_clock;
    Seconds m_now;
    std::unordered_map<ConnectionId, Client> m_clients;
    std::map<RoomKey, MadeRoom> m_rooms;
    RelayAdmission m_admission;
    std::map<std::string, Holding, std::less<>> m_holdings;
    std::map<std::string, std::int64_t, std::less<>> m_trafficByAppId;
};

} // namespace tussel
