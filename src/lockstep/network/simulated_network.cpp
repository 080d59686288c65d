/*
 * Models each line as two queues ordered by arrival time. Post settles a message's loss and delay
 * when it is sent, and TakeArrived releases it once the shared clock gets there. Advance moves the
 * clock first, then hands over what has arrived, then updates the authority, whose answers wait
 * until the peer calls Receive.
 */
#include "lockstep/network/simulated_network.h"

namespace tussel {
namespace {

/// Keeps a reliable message from being resent for ever on a line that loses everything.
constexpr int MAX_RESENDS = 20;

} // namespace

void SimulatedNetwork::Connection::Send(ByteView message, Delivery delivery) {
    Post(m_up, message, delivery);
}

std::optional<Bytes> SimulatedNetwork::Connection::Receive() {
    return TakeArrived(m_down);
}

void SimulatedNetwork::Connection::Disconnect() {
    // Cleared before the authority is told, so that anything it still sends to this actor is
    // dropped by Post.
    m_connected = false;
    m_up.ByArrival.clear();
    m_down.ByArrival.clear();
    m_network.m_authority.RemovePeer(m_actor);
}

void SimulatedNetwork::Connection::Post(Direction& direction, ByteView message, Delivery delivery) {
    if (!m_connected) {
        return;
    }
    direction.ByteCount += std::ssize(message);
    ++direction.MessageCount;

    const NetworkConditions& conditions = m_network.Conditions;
    Random& random = m_network.m_random;
    Seconds arrival = m_network.m_now + conditions.Latency + conditions.Jitter * random.Value();
    if (delivery == Delivery::Reliable) {
        // Each loss costs a round trip plus the full jitter: with 50 ms latency and 10 ms jitter,
        // two losses add 220 ms. After the last resend the message arrives regardless.
        for (int resends = 0; resends < MAX_RESENDS && random.Chance(conditions.Loss); ++resends) {
            arrival += 2 * conditions.Latency + conditions.Jitter;
        }
        // Never earlier than the reliable message before it. Equal times keep their order too, as
        // a multimap puts a new equal key last.
        arrival = std::max(arrival, direction.LastReliableArrival);
        direction.LastReliableArrival = arrival;
    } else if (random.Chance(conditions.Loss)) {
        return;
    }
    direction.ByArrival.emplace(arrival, Bytes(message.begin(), message.end()));
}

std::optional<Bytes> SimulatedNetwork::Connection::TakeArrived(Direction& direction) const {
    const auto first = direction.ByArrival.begin();
    if (first == direction.ByArrival.end() || first->first > m_network.m_now) {
        return std::nullopt;
    }
    return std::move(direction.ByArrival.extract(first).mapped());
}

SimulatedNetwork::Connection& SimulatedNetwork::Connect() {
    const int actor = static_cast<int>(m_connections.size()) + 1;
    m_authority.AddPeer(actor);
    return m_connections.emplace_back(*this, actor);
}

void SimulatedNetwork::Advance(Seconds elapsed) {
    m_now += elapsed;
    for (Connection& connection : m_connections) {
        while (const auto message = connection.TakeArrived(connection.m_up)) {
            m_authority.Receive(connection.Actor(), *message);
        }
    }
    m_authority.Update(elapsed);
}

void SimulatedNetwork::Send(int actor, ByteView message, Delivery delivery) {
    // Actor numbers are positions plus one, which holds because connections are never removed.
    Connection& connection = m_connections[static_cast<std::size_t>(actor - 1)];
    connection.Post(connection.m_down, message, delivery);
}

} // namespace tussel
