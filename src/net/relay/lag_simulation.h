#pragma once

#include "base/random.h"
#include "base/time.h"
#include "lockstep/network/lockstep_transport.h"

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

    void Push(Packet packet, Conditions conditions, Seconds now);
    std::optional<Packet> PopDue(Seconds now);
    void Clear();

private:
    Random m_random;
    std::multimap<Seconds, Packet> m_byDueTime;
    Seconds m_lastReliableDue{};
};

} // namespace tussel
