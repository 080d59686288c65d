#include "net/relay/packet_host.h"

#include "base/log.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace tussel {
namespace {

constexpr enet_uint8 RELIABLE_CHANNEL = 0;
constexpr enet_uint8 UNRELIABLE_CHANNEL = 1;
constexpr std::size_t CHANNEL_COUNT = 2;
constexpr int IP_AND_UDP_HEADER_BYTES = 28;
/// What one peer can make us hold in packets that are incomplete or out of order.
constexpr std::size_t MAX_WAITING_BYTES = 1 << 20;
/// ENet's own limit only catches a peer that keeps talking and never acknowledges.
constexpr enet_uint32 UNACKNOWLEDGED_LIMIT_MILLISECONDS = 30'000;
constexpr enet_uint32 PING_INTERVAL_MILLISECONDS = 2000;
/// An address that keeps asking for more than its share is reported no more often than this.
constexpr enet_uint32 TURNED_AWAY_REPORT_INTERVAL_MILLISECONDS = 60'000;

ENetAddress Resolve(const std::string& host, int port) {
    static const bool initialized = enet_initialize() == 0;
    ENetAddress address{.host = ENET_HOST_ANY, .port = static_cast<enet_uint16>(port)};
    if (!initialized || !std::in_range<enet_uint16>(port) || enet_address_set_host(&address, host.c_str()) != 0) {
        throw SocketError(fmt::format("'{}:{}' is not a usable address", host, port));
    }
    return address;
}

bool IsLoopback(const ENetAddress& address) {
    return ENET_NET_TO_HOST_32(address.host) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

class EnetHost;
/// Whose Poll runs on this thread, for the library's callback, which is told the library's host alone.
thread_local EnetHost* hostBeingPolled = nullptr;

class EnetHost final : public IPacketHost {
public:
    EnetHost(const ENetAddress& address, int maxConnections)
        : m_host(enet_host_create(&address, static_cast<std::size_t>(maxConnections), CHANNEL_COUNT, 0, 0)) {
        if (!m_host) {
            throw SocketError(fmt::format("cannot open UDP port {} on {}", address.port, AddressOf(address)));
        }
        m_host->maximumPacketSize = MAX_PACKET_BYTES;
        m_host->maximumWaitingData = MAX_WAITING_BYTES;
    }

    EnetHost(const EnetHost&) = delete;
    EnetHost& operator=(const EnetHost&) = delete;

    ~EnetHost() override {
        while (!m_peers.empty()) {
            Close(m_peers.begin()->first);
        }
        enet_host_destroy(m_host);
    }

    /// Connections that are still being set up count too, so that requests which are never completed cannot take
    /// every place.
    void LimitEachAddress(int maxConnections) {
        m_host->duplicatePeers = static_cast<std::size_t>(maxConnections);
        m_host->intercept = &EnetHost::Inspect;
    }

    void Dial(const ENetAddress& address) {
        enet_host_connect(m_host, &address, CHANNEL_COUNT, 0);
        Flush();
    }

    std::optional<PacketEvent> Poll() override {
        ENetEvent event;
        hostBeingPolled = this;
        const bool happened = enet_host_service(m_host, &event, 0) > 0;
        hostBeingPolled = nullptr;
        CountTraffic();
        if (!happened) {
            return std::nullopt;
        }
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            return PacketEvent{.What = PacketEvent::Kind::Connected,
                               .Connection = Adopt(*event.peer),
                               .Address = AddressOf(event.peer->address)};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            return PacketEvent{.What = PacketEvent::Kind::Closed, .Connection = Forget(*event.peer)};
        }
        const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
        return PacketEvent{.Connection = IdOf(*event.peer),
                           .Packet = Bytes(packet->data, packet->data + packet->dataLength),
                           .How = event.channelID == RELIABLE_CHANNEL ? Delivery::Reliable : Delivery::Unreliable};
    }

    void Send(ConnectionId connection, ByteView bytes, Delivery delivery) override {
        const auto found = m_peers.find(connection);
        if (found == m_peers.end()) {
            return;
        }
        const bool reliable = delivery == Delivery::Reliable;
        const enet_uint32 flags =
            reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED | ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        if (packet && enet_peer_send(found->second, reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet) != 0) {
            enet_packet_destroy(packet);
        }
    }

    void Flush() override { enet_host_flush(m_host); }

    void Close(ConnectionId connection) override {
        if (const auto found = m_peers.find(connection); found != m_peers.end()) {
            ENetPeer& peer = *found->second;
            Forget(peer);
            enet_peer_disconnect_now(&peer, 0);
        }
    }

    int Port() const override { return m_host->address.port; }
    Traffic TotalTraffic() const override { return m_traffic; }

private:
    static ConnectionId IdOf(const ENetPeer& peer) { return reinterpret_cast<ConnectionId>(peer.data); }

    static std::string AddressOf(const ENetAddress& address) {
        std::array<char, INET_ADDRSTRLEN> text{};
        return enet_address_get_host_ip(&address, text.data(), text.size()) == 0 ? text.data() : "";
    }

    /// The library shows us each datagram before it handles it.
    static int Inspect(ENetHost* /*host*/, ENetEvent* /*event*/) {
        if (hostBeingPolled) {
            hostBeingPolled->ReportRequestTurnedAway();
        }
        return 0;
    }

    /// The library turns away a request beyond an address's share without a word, so we say it, now and then.
    void ReportRequestTurnedAway() {
        const enet_uint32 now = m_host->serviceTime;
        if (!IsConnectRequest() ||
            (m_lastReportAt && now - *m_lastReportAt < TURNED_AWAY_REPORT_INTERVAL_MILLISECONDS)) {
            return;
        }
        const ENetAddress& from = m_host->receivedAddress;
        const auto held = std::count_if(m_host->peers, m_host->peers + m_host->peerCount, [&](const ENetPeer& peer) {
            return peer.state != ENET_PEER_STATE_DISCONNECTED && peer.address.host == from.host;
        });
        if (static_cast<std::size_t>(held) >= m_host->duplicatePeers) {
            m_lastReportAt = now;
            Log::Warning("Relay transport: turned away a connection from {}, which holds all that one address may.",
                         AddressOf(from));
        }
    }

    /// Only a request for a connection comes from a sender that has none yet.
    bool IsConnectRequest() const {
        if (m_host->receivedDataLength < sizeof(enet_uint16)) {
            return false;
        }
        enet_uint16 peerId = 0;
        std::memcpy(&peerId, m_host->receivedData, sizeof peerId);
        return (ENET_NET_TO_HOST_16(peerId) & ENET_PROTOCOL_MAXIMUM_PEER_ID) == ENET_PROTOCOL_MAXIMUM_PEER_ID;
    }

    ConnectionId Adopt(ENetPeer& peer) {
        // The library's only slot of our own on a peer is a pointer; it carries the connection's number.
        peer.data = reinterpret_cast<void*>(++m_lastId); // NOLINT(performance-no-int-to-ptr)
        m_peers.emplace(m_lastId, &peer);
        enet_peer_timeout(&peer, 0, UNACKNOWLEDGED_LIMIT_MILLISECONDS, UNACKNOWLEDGED_LIMIT_MILLISECONDS);
        enet_peer_ping_interval(&peer, PING_INTERVAL_MILLISECONDS);
        // Left alone, ENet answers jitter by dropping unreliable packets, which are the inputs and the ticks.
        enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
        return m_lastId;
    }

    ConnectionId Forget(ENetPeer& peer) {
        const ConnectionId id = IdOf(peer);
        m_peers.erase(id);
        peer.data = nullptr;
        return id;
    }

    /// ENet's counters are 32 bits wide, so they are emptied as they fill.
    void CountTraffic() {
        const auto take = [](enet_uint32& bytes, enet_uint32& packets) {
            return std::exchange(bytes, 0) + std::int64_t{IP_AND_UDP_HEADER_BYTES} * std::exchange(packets, 0);
        };
        m_traffic.BytesSent += take(m_host->totalSentData, m_host->totalSentPackets);
        m_traffic.BytesReceived += take(m_host->totalReceivedData, m_host->totalReceivedPackets);
    }

    ENetHost* m_host;
    std::unordered_map<ConnectionId, ENetPeer*> m_peers;
    ConnectionId m_lastId = 0;
    Traffic m_traffic;
    std::optional<enet_uint32> m_lastReportAt;
};

} // namespace

std::unique_ptr<IPacketHost> ListenForPackets(const std::string& host, int port, int maxConnections,
                                              int maxConnectionsPerAddress) {
    auto listener = std::make_unique<EnetHost>(Resolve(host, port), maxConnections);
    listener->LimitEachAddress(maxConnectionsPerAddress);
    return listener;
}

std::unique_ptr<IPacketHost> DialForPackets(const std::string& host, int port) {
    const ENetAddress remote = Resolve(host, port);
    const ENetAddress local{.host = IsLoopback(remote) ? remote.host : ENET_HOST_ANY, .port = ENET_PORT_ANY};
    auto dialler = std::make_unique<EnetHost>(local, 1);
    dialler->Dial(remote);
    return dialler;
}

} // namespace tussel
