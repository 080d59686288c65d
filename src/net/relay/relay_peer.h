#pragma once

#include "base/clock.h"
#include "net/relay/lag_simulation.h"
#include "net/relay/packet_host.h"
#include "net/relay/relay_callbacks.h"
#include "net/relay/relay_messages.h"

#include <functional>

namespace tussel {

/// A client's line to the relay: it carries messages, keeps the line alive, measures it, and can make it worse.
/// It outlives its connections, so the lag simulation holds for the next one too.
class RelayPeer {
public:
    using Dialer = std::function<std::unique_ptr<IPacketHost>(const std::string& host, int port)>;

    RelayPeer(const Clock& clock, Dialer dial);

    /// In milliseconds, smoothed, and with the simulated lag.
    int RoundTripTime() const;
    int RoundTripTimeVariance() const;
    /// Of the present connection.
    IPacketHost::Traffic TotalTraffic() const;

    RelayLagSimulation LagSimulation;

private:
    friend class RelayClient;

    struct RoundTrip {
        Seconds Mean;
        Seconds Deviation;
    };

    /// Messages sent before the other end has answered wait for that.
    void Open(const std::string& host, int port);
    void Close();
    void Send(RelayWire::Request request, Delivery delivery);
    /// Takes in what has arrived, and sends what is due.
    void Update();
    /// The next message that makes sense.
    std::optional<RelayWire::Reply> Receive();
    /// Set once the connection is of no more use.
    std::optional<RelayDisconnectCause> Failure() const;

    void TakeIn(PacketEvent event);
    void SendDuePackets();
    void Measure(const RelayWire::Heartbeat& echo);
    void ApplyLagSimulation();

    const Clock& m_clock;
    Dialer m_dial;
    std::unique_ptr<IPacketHost> m_host;
    std::optional<ConnectionId> m_connection;
    bool m_closedByRelay = false;
    Seconds m_lastHeardAt{};
    Seconds m_nextHeartbeatAt{};
    std::optional<RoundTrip> m_roundTrip;
    DelayLine m_incoming{1};
    DelayLine m_outgoing{2};
};

} // namespace tussel
