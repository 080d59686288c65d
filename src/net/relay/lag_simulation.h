#pragma once

#include "base/random.h"
#include "base/time.h"
#include "lockstep/network/lockstep_transport.h"

#include <deque>
#include <map>

namespace tussel {

/// A bad network on purpose, for developers. Lag and jitter are in milliseconds.
struct RelayLagSimulation {
    bool IsEnabled = false;
    int IncomingLag = 0;
    int OutgoingLag = 0;
    int IncomingJitter = 0;
    int OutgoingJitter = 0;
    int IncomingLossPercentage = 0;
    int OutgoingLossPercentage = 0;
};

/// One direction of that network. A reliable packet is never lost or overtaken by another: it only comes later.
class DelayLine {
public:
    struct Conditions {
        int Lag = 0;
        int Jitter = 0;
        int LossPercentage = 0;
    };
    struct Packet {
        Bytes Data;
        Delivery How = Delivery::Reliable;
    };

    explicit DelayLine(std::uint64_t seed) : m_random(seed) {}

    void SetConditions(Conditions conditions) { m_conditions = conditions; }
    void Push(Packet packet, Seconds now);
    std::optional<Packet> PopDue(Seconds now);
    void Clear();

private:
    struct Queued {
        Seconds Due;
        Bytes Data;
    };

    bool IsLost() { return m_random.Range(0, 100) < m_conditions.LossPercentage; }

    Random m_random;
    Conditions m_conditions;
    std::deque<Queued> m_reliable;
    std::multimap<Seconds, Bytes> m_unreliableByDueTime;
};

} // namespace tussel
