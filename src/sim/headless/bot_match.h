#pragma once

/// Whole matches of four bots without a client, and their recordings.

#include "sim/headless/headless_match.h"
#include "sim/systems/bots/ai.h"
#include "sim/systems/host/sim_game.h"
#include "sim/systems/replay/match_recorder.h"

namespace tussel {

/// A match and its replay give the same one.
struct MatchReport {
    /// Empty for a map that is not one of the competitive modes'.
    std::string_view Mode;
    int Seed = 0;
    int Ticks = 0;
    /// Of the last frame.
    std::uint64_t Checksum = 0;
    /// By team; empty when the match did not reach its end.
    std::vector<int> Scores;
    /// How many were logged.
    int Errors = 0;

    bool operator==(const MatchReport&) const = default;
    Json Summary() const;
};

struct BotMatchOptions {
    int Seed = 0;
    BotDifficulty Difficulty = BotDifficulty::Medium;
    bool IsRecorded = false;
};

/// Its loadouts are drawn from the seed. The content (SimContent) must be in use.
class BotMatch {
public:
    BotMatch(const AI& ai, const CompetitiveMode& mode, const BotMatchOptions& options);

    /// Player i gets tree i, so its difficulty may still be changed before the first step.
    BotBrains& Brains() { return *m_brains; }
    SimGame& Game() { return m_game; }
    Frame& CurrentFrame() const { return static_cast<Frame&>(*m_session.VerifiedFrame()); }

    /// Simulates one tick. False once the match is over.
    bool Step();
    /// To the end.
    MatchReport Play();

    /// What has been played of a recorded match, as one JSON object that reads both as a ReplayFileWithDatabase and
    /// as a ChecksumFile. `gameConfig` is the backend's configuration document, which only the kiosk reads.
    std::string Recording(std::string gameConfig) const;

private:
    const AI& m_ai;
    const CompetitiveMode& m_mode;
    BotDifficulty m_difficulty;
    int m_errorsBefore;
    std::shared_ptr<BotBrains> m_brains;
    SimGame m_game;
    LockstepSession m_session;
    MatchRecorder m_recorder{m_game, m_session};
    std::vector<int> m_scores;
};

/// Joins the four players of a bot match to `session`, with loadouts drawn from `random`, all at the bots' level.
void SendBotPlayers(LockstepSession& session, const CompetitiveMode& mode, Random& random);

/// Plays a recording on the assets and trees that it carries. Throws when it is damaged, and at the first checksum that
/// differs from the recorded one, naming the tick.
MatchReport PlayRecording(std::string_view text);

} // namespace tussel
