#pragma once

#include "lockstep/network/lockstep_messages.h"
#include "lockstep/network/lockstep_transport.h"

#include <map>

namespace tussel {

/// A session's end of the conversation with the InputAuthority. It joins, collects confirmed ticks in whatever order
/// they come, asks again for lost ones, and keeps a clock that says when each input must leave to arrive on time.
class AuthorityLink {
public:
    /// Sends the join.
    AuthorityLink(ILockstepTransport& transport, const LockstepWire::Join& join);

    /// Reads all that has arrived. A message that makes no sense is logged and dropped.
    void Update(Seconds elapsed);
    void Send(const LockstepWire::ToAuthority& message, Delivery delivery);

    /// Empty until the match has started for this session.
    const std::optional<LockstepWire::Start>& Start() const { return m_start; }
    bool WasRefused() const { return m_refused; }

    /// The newest tick known to be confirmed. Ticks before it may still be on their way.
    int NewestTick() const { return m_newestTick; }
    bool HasNextTick() const { return m_arrived.contains(m_takenThrough + 1); }
    /// Only when there is one.
    LockstepTickInputSet TakeNextTick();
    std::vector<int> TakeDesyncs();

    /// In ticks, once started: the input for a tick is due to be sent when this passes its number.
    double InputClock() const;
    Seconds RoundTrip() const { return m_timing ? m_timing->RoundTrip : Seconds::zero(); }

private:
    struct Timing {
        Seconds RoundTrip;
        /// What the authority's clock shows when a message arrives, less what ours showed when it left.
        Seconds Lead;
    };

    void Handle(LockstepWire::Start start);
    void Handle(const LockstepWire::Refused& refusal);
    void Handle(LockstepWire::Ticks ticks);
    void Handle(LockstepWire::Desync desync);
    void Handle(LockstepWire::Pong pong);

    ILockstepTransport& m_transport;
    Seconds m_now{};
    Seconds m_nextPingAt{};
    std::optional<Timing> m_timing;
    /// Stands in for the lead until a ping has come back.
    Seconds m_leadAtStart{};
    std::optional<LockstepWire::Start> m_start;
    bool m_refused = false;
    int m_takenThrough;
    int m_newestTick;
    std::map<int, LockstepTickInputSet> m_arrived;
    std::vector<int> m_desyncs;
};

} // namespace tussel
