/*
 * Carries encoded messages between the client and one packet host, and watches whether the relay
 * is still there. Packets pass through m_outgoing and m_incoming, which can delay or lose them to
 * imitate a bad line. Update polls the host and sends heartbeats, Receive decodes what is due, and
 * Failure judges the connection from what those two recorded. Close resets all of it for the next
 * Open.
 */
#include "net/relay/relay_peer.h"

#include "base/log.h"
#include "lockstep/network/lockstep_messages.h"
#include "lockstep/serialization/sim_bit_stream.h"

namespace tussel {
namespace {

using LockstepWire::Milliseconds;
using LockstepWire::ToMilliseconds;

// Ten of these fit into the 5-second silence timeout, so a few lost heartbeats do not look like a
// dead line.
constexpr Seconds HEARTBEAT_INTERVAL{0.5};
/// How far one sample moves the mean round trip, and its deviation.
constexpr double MEAN_GAIN = 1.0 / 8;
constexpr double DEVIATION_GAIN = 1.0 / 4;

int RoundToMilliseconds(Seconds span) {
    return static_cast<int>(std::chrono::round<std::chrono::milliseconds>(span).count());
}

} // namespace

RelayPeer::RelayPeer(const Clock& clock, Dialer dial) : m_clock(clock), m_dial(std::move(dial)) {}

int RelayPeer::RoundTripTime() const {
    return m_roundTrip ? RoundToMilliseconds(m_roundTrip->Mean) : 0;
}

// The mean absolute deviation in milliseconds, not a squared variance. Zero until the first
// heartbeat returns.
int RelayPeer::RoundTripTimeVariance() const {
    return m_roundTrip ? RoundToMilliseconds(m_roundTrip->Deviation) : 0;
}

IPacketHost::Traffic RelayPeer::TotalTraffic() const {
    return m_host ? m_host->TotalTraffic() : IPacketHost::Traffic{};
}

void RelayPeer::Open(const std::string& host, int port) {
    Close();
    // Silence is counted from here, or the time before this attempt would count against it.
    m_lastHeardAt = m_clock.Monotonic();
    try {
        m_host = m_dial(host, port);
    } catch (const SocketError& error) {
        // m_host stays null, which Failure reports as Unreachable.
        Log::Warning("Cannot reach the relay: {}", error.what());
    }
}

void RelayPeer::Close() {
    m_host.reset();
    m_connection.reset();
    m_closedByRelay = false;
    // Lets the next connection send its first heartbeat without waiting out the old interval.
    m_nextHeartbeatAt = {};
    m_roundTrip.reset();
    m_incoming.Clear();
    m_outgoing.Clear();
}

void RelayPeer::Send(RelayWire::Request request, Delivery delivery) {
    ApplyLagSimulation();
    // Encoding comes first, so a message that breaks a limit throws without being queued. Before
    // the connection stands, packets simply collect here.
    m_outgoing.Push({RelayWire::EncodeRequest(std::move(request)), delivery}, m_clock.Monotonic());
    SendDuePackets();
}

void RelayPeer::Update() {
    if (!m_host) {
        return;
    }
    ApplyLagSimulation();
    while (auto event = m_host->Poll()) {
        TakeIn(std::move(*event));
    }
    if (const Seconds now = m_clock.Monotonic(); m_connection && now >= m_nextHeartbeatAt) {
        // Counted from now, not from the missed time: after a pause of 3 seconds one heartbeat
        // goes out, not six.
        m_nextHeartbeatAt = now + HEARTBEAT_INTERVAL;
        Send(RelayWire::Heartbeat{ToMilliseconds(now)}, Delivery::Unreliable);
    }
    // Also releases packets whose simulated delay has ended, and those that were waiting for the
    // connection.
    SendDuePackets();
}

std::optional<RelayWire::Reply> RelayPeer::Receive() {
    while (const auto packet = m_incoming.PopDue(m_clock.Monotonic())) {
        try {
            RelayWire::Reply reply = RelayWire::DecodeReply(packet->Data);
            // Only a packet that decodes counts as a sign of life, and only once its simulated
            // delay is over.
            m_lastHeardAt = m_clock.Monotonic();
            if (const auto* echo = std::get_if<RelayWire::Heartbeat>(&reply)) {
                Measure(*echo);
            }
            return reply;
        } catch (const BitStreamError& error) {
            Log::Warning("Dropped a message from the relay: {}", error.what());
        }
    }
    return std::nullopt;
}

std::optional<RelayDisconnectCause> RelayPeer::Failure() const {
    if (!m_host) {
        return RelayDisconnectCause::Unreachable;
    }
    // Checked before silence, so that a connection the relay closed is not blamed on a timeout
    // here.
    if (m_closedByRelay) {
        return RelayDisconnectCause::DisconnectByServerTimeout;
    }
    if (m_clock.Monotonic() - m_lastHeardAt >= RelayWire::SILENCE_TIMEOUT) {
        return RelayDisconnectCause::ClientTimeout;
    }
    return std::nullopt;
}

void RelayPeer::TakeIn(PacketEvent event) {
    switch (event.What) {
    case PacketEvent::Kind::Connected: m_connection = m_connection.value_or(event.Connection); break;
    case PacketEvent::Kind::Received: m_incoming.Push({std::move(event.Packet), event.How}, m_clock.Monotonic()); break;
    // Only noted, so that replies already queued can still be read before the client acts on the
    // failure.
    case PacketEvent::Kind::Closed: m_closedByRelay = true; break;
    }
}

void RelayPeer::SendDuePackets() {
    // m_connection is set only while m_host exists, and Close resets both, so this check covers
    // the host as well.
    if (!m_connection) {
        return;
    }
    while (const auto packet = m_outgoing.PopDue(m_clock.Monotonic())) {
        m_host->Send(*m_connection, packet->Data, packet->How);
    }
    m_host->Flush();
}

void RelayPeer::Measure(const RelayWire::Heartbeat& echo) {
    // The echo carries this side's own send time, so the relay's clock does not matter. Simulated
    // lag in both directions is included.
    const Seconds sample = Milliseconds(ToMilliseconds(m_clock.Monotonic()) - echo.SentAtMilliseconds);
    if (!m_roundTrip) {
        m_roundTrip = {sample, {}};
        return;
    }
    // Both averages use the error from the old mean. With a mean of 100 ms and no deviation, a
    // sample of 140 ms gives an error of 40, a mean of 105 and a deviation of 10.
    const Seconds error = sample - m_roundTrip->Mean;
    m_roundTrip->Mean += error * MEAN_GAIN;
    m_roundTrip->Deviation += (std::chrono::abs(error) - m_roundTrip->Deviation) * DEVIATION_GAIN;
}

void RelayPeer::ApplyLagSimulation() {
    // When disabled, the default conditions are set explicitly, to replace those that an enabled
    // simulation left in the queues.
    const RelayLagSimulation lag = LagSimulation.IsEnabled ? LagSimulation : RelayLagSimulation{};
    m_incoming.SetConditions({lag.IncomingLag, lag.IncomingJitter, lag.IncomingLossPercentage});
    m_outgoing.SetConditions({lag.OutgoingLag, lag.OutgoingJitter, lag.OutgoingLossPercentage});
}

} // namespace tussel
