#pragma once

#include "base/subscription.h"
#include "sim/systems/replay/checksum_file.h"
#include "sim/systems/replay/replay_file.h"

namespace tussel {

class SimGame;

/// Keeps the confirmed inputs and the checksums of a match, as far as its RuntimeConfig's RecordingFlags ask for them.
/// Make it before the first tick; the session must outlive it.
class MatchRecorder {
public:
    MatchRecorder(SimGame& game, const LockstepSession& session);
    MatchRecorder(const MatchRecorder&) = delete;
    MatchRecorder& operator=(const MatchRecorder&) = delete;

    /// Up to the newest verified tick. Only once the session has started.
    ReplayFile TakeReplay() const;
    const ChecksumFile& Checksums() const { return m_checksums; }

private:
    const RuntimeConfig& Config() const;

    const LockstepSession& m_session;
    std::vector<LockstepTickInputSet> m_inputs;
    ChecksumFile m_checksums;
    Subscription m_onInputs;
    Subscription m_onChecksum;
};

/// Holds each checksum of a match against the recorded one. A mismatch is logged, and the match goes on.
class ChecksumVerifier {
public:
    ChecksumVerifier(SimGame& game, ChecksumFile recorded);
    ChecksumVerifier(const ChecksumVerifier&) = delete;
    ChecksumVerifier& operator=(const ChecksumVerifier&) = delete;

    /// The first tick that differed, or that had no recorded checksum.
    std::optional<int> FirstMismatch() const { return m_firstMismatch; }

private:
    ChecksumFile m_recorded;
    std::optional<int> m_firstMismatch;
    Subscription m_onChecksum;
};

} // namespace tussel
