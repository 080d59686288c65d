/*
 * Listens to the game's callbacks, either to collect what a replay needs or to check a running
 * match against recorded checksums. The subscriptions are members, and their callbacks capture
 * this, which is why neither class can be copied.
 */
#include "sim/systems/replay/match_recorder.h"

#include "sim/systems/host/sim_game.h"

namespace tussel {

MatchRecorder::MatchRecorder(SimGame& game, const LockstepSession& session) : m_session(session) {
    m_onInputs = game.Callbacks.OnInputConfirmed.Add([this](const LockstepTickInputSet& inputs) {
        // The flags are read at each callback and not in the constructor, since the configuration
        // comes from the verified frame.
        if (Config().Records(RecordingFlags::Input)) {
            m_inputs.push_back(inputs);
        }
    });
    m_onChecksum = game.Callbacks.OnChecksumComputed.Add([this](int tick, std::uint64_t checksum) {
        if (Config().Records(RecordingFlags::Checksums)) {
            m_checksums.RecordChecksum(tick, checksum);
        }
    });
}

ReplayFile MatchRecorder::TakeReplay() const {
    return {Config(), m_session.Config(), m_inputs, m_session.VerifiedFrame()->Number};
}

const RuntimeConfig& MatchRecorder::Config() const {
    return static_cast<const Frame*>(m_session.VerifiedFrame())->RuntimeConfig();
}

ChecksumVerifier::ChecksumVerifier(SimGame& game, ChecksumFile recorded) : m_recorded(std::move(recorded)) {
    m_onChecksum = game.Callbacks.OnChecksumComputed.Add([this](int tick, std::uint64_t checksum) {
        // VerifyChecksum stands first, so later mismatches are still logged although only the
        // first tick is kept.
        if (!m_recorded.VerifyChecksum(tick, checksum) && !m_firstMismatch) {
            m_firstMismatch = tick;
        }
    });
}

} // namespace tussel
