#pragma once

#include "lockstep/session/lockstep_frame.h"
#include "lockstep/session/lockstep_session_config.h"

#include <memory>

namespace tussel {

/// How a game plugs into a LockstepSession. Every call comes from inside the session's Update or Step.
class ILockstepGame {
public:
    virtual ~ILockstepGame() = default;

    /// The first thing that a game hears.
    virtual void SetSessionMode(LockstepMode /*mode*/) {}
    /// A blank frame. Called several times, once the match's settings are agreed: online they are those of the first
    /// peer to join, which need not be the ones that this session was given.
    virtual std::unique_ptr<LockstepFrame> CreateFrame(const LockstepSessionConfig& config, ByteView runtimeConfig) = 0;
    /// Sets up frame 0 of a fresh match. Not called for a match that starts from a snapshot.
    virtual void InitializeFrame(LockstepFrame& frame) = 0;
    /// Runs tick `frame.Number` with `frame.Inputs`. Online, a tick may be run many times, on different frames.
    virtual void Simulate(LockstepFrame& frame) = 0;
    /// A local player's input: asked once for each new tick, never for one that is simulated again.
    virtual Bytes PollInput(int tick, int playerIndex) = 0;

    /// The session now has frames and knows its local players. The events of InitializeFrame follow.
    virtual void OnGameStart() {}
    virtual void OnGameStartFromSnapshot() {}
    /// After every simulation of a tick, verified or predicted, once its events have been delivered.
    virtual void OnSimulateFinished(const LockstepFrame& /*frame*/) {}

    /// In the order raised. Meanwhile the session's predicted frame is the one that raised the event.
    virtual void OnEvent(const SimEventBase& event) { event.Raise(*this); }
    /// The tick has been verified without an event that a prediction of it delivered.
    virtual void OnEventCancelled(int /*tick*/, std::int32_t /*hashCode*/) {}

    /// Once for each verified tick, in order: all that a replay needs.
    virtual void OnInputConfirmed(const LockstepTickInputSet& /*inputs*/) {}
    /// At the configuration's ChecksumInterval.
    virtual void OnChecksumComputed(int /*tick*/, std::uint64_t /*checksum*/) {}
    /// Peers disagree on the checksum of this tick.
    virtual void OnDesync(int /*tick*/) {}
};

} // namespace tussel
