#pragma once

#include "base/random.h"
#include "lockstep/network/input_authority.h"

#include <deque>

namespace tussel {

struct NetworkConditions {
    /// Each way.
    Seconds Latency{};
    /// Each message takes up to this much longer.
    Seconds Jitter{};
    /// The share of messages lost, from 0 to below 1. A reliable one is sent again after a round trip.
    float Loss = 0;
};

/// An InputAuthority and the lines to it, in one process and in virtual time. The same seed gives the same run.
class SimulatedNetwork final : private IAuthorityHost {
public:
    /// One peer's line. It lives as long as the network.
    class Connection final : public ILockstepTransport {
    public:
        Connection(SimulatedNetwork& network, int actor) : m_network(network), m_actor(actor) {}

        void Send(ByteView message, Delivery delivery) override;
        std::optional<Bytes> Receive() override;

        /// For good: whatever is on its way is lost, and the authority misses the peer at once.
        void Disconnect();

        int Actor() const { return m_actor; }
        std::int64_t BytesSent() const { return m_up.ByteCount; }
        std::int64_t BytesReceived() const { return m_down.ByteCount; }
        std::int64_t MessagesSent() const { return m_up.MessageCount; }
        std::int64_t MessagesReceived() const { return m_down.MessageCount; }

    private:
        friend SimulatedNetwork;

        struct Direction {
            std::multimap<Seconds, Bytes> ByArrival;
            Seconds LastReliableArrival{};
            std::int64_t ByteCount = 0;
            std::int64_t MessageCount = 0;
        };

        void Post(Direction& direction, ByteView message, Delivery delivery);
        std::optional<Bytes> TakeArrived(Direction& direction) const;

        SimulatedNetwork& m_network;
        int m_actor;
        bool m_connected = true;
        Direction m_up;
        Direction m_down;
    };

    /// May be changed at any time.
    NetworkConditions Conditions;

    explicit SimulatedNetwork(NetworkConditions conditions = {}, std::uint64_t seed = 0)
        : Conditions(conditions), m_random(seed) {}
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    /// A new peer, with the next actor number from 1.
    Connection& Connect();
    /// Moves time on and runs the authority. Update each session by the same amount.
    void Advance(Seconds elapsed);

    const InputAuthority& Authority() const { return m_authority; }
    /// Ticks on whose checksum the peers disagreed.
    int DesyncCount() const { return m_desyncCount; }
    int RejectedMessageCount() const { return m_rejectedMessageCount; }

private:
    void Send(int actor, ByteView message, Delivery delivery) override;
    void OnDesync(int) override { ++m_desyncCount; }
    void OnMessageRejected(int, std::string_view) override { ++m_rejectedMessageCount; }

    Random m_random;
    Seconds m_now{};
    InputAuthority m_authority{*this};
    std::deque<Connection> m_connections;
    int m_desyncCount = 0;
    int m_rejectedMessageCount = 0;
};

} // namespace tussel
