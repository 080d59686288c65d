/*
 * Feeds a session with confirmed ticks and times its inputs. Update drains the transport and hands
 * each decoded message to a Handle overload; ticks wait in m_arrived, keyed by number, until
 * TakeNextTick removes them in order. Pongs keep m_timing up to date, from which InputClock works
 * out the authority's time.
 */
#include "lockstep/network/authority_link.h"

#include "lockstep/serialization/sim_bit_stream.h"
#include "lockstep/sim_log.h"

#include <utility>

namespace tussel {
namespace {

using LockstepWire::Milliseconds;

constexpr Seconds PING_INTERVAL{0.25};
/// Inputs leave this much early, since they can only leave with a drawn frame.
constexpr Seconds SEND_MARGIN{0.02};
/// How far each ping moves the clock, so that jitter does not show as changes of pace.
constexpr double SMOOTHING = 0.1;
/// A larger difference is no jitter: the process was held up, or the route has changed.
constexpr Seconds LARGEST_SMOOTHED_ERROR{0.25};

} // namespace

AuthorityLink::AuthorityLink(ILockstepTransport& transport, const LockstepWire::Join& join)
    : m_transport(transport), m_takenThrough(join.InitialFrame), m_newestTick(join.InitialFrame) {
    Send(join, Delivery::Reliable);
}

void AuthorityLink::Update(Seconds elapsed) {
    m_now += elapsed;
    while (const auto bytes = m_transport.Receive()) {
        try {
            std::visit([this](auto&& body) { this->Handle(std::forward<decltype(body)>(body)); },
                       LockstepWire::DecodeToSession(*bytes));
        } catch (const BitStreamError& error) {
            SimLog::Warning("Dropped a message from the input authority: {}", error.what());
        }
    }
    if (m_now >= m_nextPingAt && !m_refused) {
        m_nextPingAt = m_now + PING_INTERVAL;
        Send(LockstepWire::Ping{LockstepWire::ToMilliseconds(m_now)}, Delivery::Unreliable);
    }
}

void AuthorityLink::Send(const LockstepWire::ToAuthority& message, Delivery delivery) {
    m_transport.Send(LockstepWire::Encode(message), delivery);
}

// Call only while HasNextTick holds: otherwise extract yields an empty node, which has no mapped
// value, and the counter has moved on regardless.
LockstepTickInputSet AuthorityLink::TakeNextTick() {
    return std::move(m_arrived.extract(++m_takenThrough).mapped());
}

std::vector<int> AuthorityLink::TakeDesyncs() {
    return std::exchange(m_desyncs, {});
}

// Needs m_start. With our clock at 10 s, a lead of 2.05 s and a start at 2 s, an input sent now
// counts as arriving at 12.07 s, 10.07 s into the match: tick 604.2 at 60 ticks a second. The
// result never falls below the newest confirmed tick, whose input is already settled.
double AuthorityLink::InputClock() const {
    const Seconds arrival = m_now + (m_timing ? m_timing->Lead : m_leadAtStart) + SEND_MARGIN;
    const Seconds intoMatch = arrival - Milliseconds(m_start->StartedAt);
    return std::max<double>(intoMatch.count() * m_start->Config.UpdateFPS, m_newestTick);
}

void AuthorityLink::Handle(LockstepWire::Start start) {
    if (!m_start) {
        m_leadAtStart = Milliseconds(start.SentAt) - m_now;
        // The authority sends the history up to this tick right behind the start, so it must not
        // look like a gap to be asked for.
        m_newestTick = std::max(m_newestTick, start.NewestTick);
        m_start = std::move(start);
    }
}

void AuthorityLink::Handle(const LockstepWire::Refused& refusal) {
    SimLog::Warning("The match could not be joined: {}", refusal.Reason);
    m_refused = true;
}

void AuthorityLink::Handle(LockstepWire::Ticks ticks) {
    // Ticks that overtake the start show up later as a gap.
    if (!m_start) {
        return;
    }
    if (!ticks.Sets.front().IsComplete(m_start->Config.PlayerCount)) {
        throw BitStreamError("ticks for another number of players");
    }
    // With 10 as the newest tick, a message that begins at 13 asks for 11 and 12. The newest tick
    // then moves past the gap, so it is asked for only once, hence the reliable delivery.
    if (const int first = ticks.Sets.front().Tick; first > m_newestTick + 1) {
        Send(LockstepWire::Resend{m_newestTick + 1, first - 1}, Delivery::Reliable);
    }
    m_newestTick = std::max(m_newestTick, ticks.Sets.back().Tick);
    for (LockstepTickInputSet& set : ticks.Sets) {
        if (const int tick = set.Tick; tick > m_takenThrough) {
            m_arrived.try_emplace(tick, std::move(set));
        }
    }
}

void AuthorityLink::Handle(LockstepWire::Desync desync) {
    m_desyncs.push_back(desync.Tick);
}

void AuthorityLink::Handle(LockstepWire::Pong pong) {
    const Seconds sentAt = Milliseconds(pong.PingSentAt);
    const Timing sample{m_now - sentAt, Milliseconds(pong.PingArrivedAt) - sentAt};
    if (sample.RoundTrip < Seconds::zero()) {
        return; // It answers an earlier session on the same connection.
    }
    // The first sample, or one whose lead is too far off, is taken whole. Otherwise a tenth of the
    // difference is added: a lead of 2.00 s and a sample of 2.10 s give 2.01 s.
    if (!m_timing || std::chrono::abs(sample.Lead - m_timing->Lead) > LARGEST_SMOOTHED_ERROR) {
        m_timing = sample;
        return;
    }
    m_timing->RoundTrip += (sample.RoundTrip - m_timing->RoundTrip) * SMOOTHING;
    m_timing->Lead += (sample.Lead - m_timing->Lead) * SMOOTHING;
}

} // namespace tussel
