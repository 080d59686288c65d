#pragma once

#include "lockstep/network/lockstep_transport.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace tussel {

/// Never used twice by one host.
using ConnectionId = std::uintptr_t;

struct PacketEvent {
    enum class Kind { Connected, Received, Closed };

    Kind What = Kind::Received;
    ConnectionId Connection = 0;
    /// Of the other end, with Connected: its IP address, without the port.
    std::string Address;
    Bytes Packet;
    Delivery How = Delivery::Reliable;
};

/// One socket, and the connections that go through it. It never waits, and leaves it to its user to decide when a
/// silent connection is dead. Not thread-safe.
class IPacketHost {
public:
    /// A larger packet is neither sent nor received.
    static constexpr std::size_t MAX_PACKET_BYTES = 65'536;

    virtual ~IPacketHost() = default;

    virtual std::optional<PacketEvent> Poll() = 0;
    /// Leaves with the next Flush or Poll. Does nothing for a connection that is not open.
    virtual void Send(ConnectionId connection, ByteView packet, Delivery delivery) = 0;
    virtual void Flush() = 0;
    /// Tells the other end, once, and raises no event at this one.
    virtual void Close(ConnectionId connection) = 0;

    virtual int Port() const { return 0; }
    /// Both ways, as on the wire: with the IP and UDP headers, acknowledgements and repeats.
    struct Traffic {
        std::int64_t BytesSent = 0;
        std::int64_t BytesReceived = 0;
    };
    virtual Traffic TotalTraffic() const { return {}; }
};

struct SocketError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Port 0 picks a free one. One address holds at most `maxConnectionsPerAddress` of the places, counting those whose
/// connections are still being set up; its further requests go unanswered. Throws SocketError.
std::unique_ptr<IPacketHost> ListenForPackets(const std::string& host, int port, int maxConnections,
                                              int maxConnectionsPerAddress);
/// A host of one connection, which reports Connected once the other end has answered. Throws SocketError.
std::unique_ptr<IPacketHost> DialForPackets(const std::string& host, int port);

} // namespace tussel
