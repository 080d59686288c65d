/*
 * Turns scores into a result list and writes a win, loss or draw to each listed player's stats.
 * RankPlayers needs two passes, because the best and worst scores are known only after the first.
 */
#include "sim/state/modes/mode_rules.h"

namespace tussel {

MatchResults RankPlayers(Frame& frame, int teamCount, const std::function<int(const Character&)>& scoreOf) {
    MatchResults results;
    results.TeamCount = teamCount;
    Fixed lowest = Fixed::MAX_VALUE;
    Fixed highest = Fixed::MIN_VALUE;
    for (const Character& character : frame.GetAllCharacters()) {
        if (!character.HasPlayer() || results.PlayerCount == MAX_PLAYERS) {
            continue;
        }
        const Fixed score = scoreOf(character);
        results.CharacterMatchResultsList[results.PlayerCount++].CharacterRef = character.EntityRef();
        // Teammates share this entry and the last one stays, so scoreOf has to give them equal
        // scores.
        results.TeamScores[character.Fields.TeamId] = score;
        lowest = FixedMath::Min(lowest, score);
        highest = FixedMath::Max(highest, score);
    }

    // Scores of 5, 5 and 2 make two winners and a loser, while 4, 4 and 4 are a draw. A lone
    // player's lowest and highest are equal too, hence the test of the count.
    const bool isDraw = results.PlayerCount != 1 && lowest == highest;
    for (const CharacterMatchResults& entry : results.CharacterMatchResultsList.First(results.PlayerCount)) {
        const bool isBehind = results.TeamScores[frame.GetCharacter(entry.CharacterRef)->Fields.TeamId] < highest;
        if (StatsTrackerFields* stats = FindStats(frame, entry.CharacterRef)) {
            stats->WinningState = isDraw ? WinState::Draw : isBehind ? WinState::Lose : WinState::Win;
        }
    }
    return results;
}

StatsTrackerFields* FindStats(Frame& frame, EntityHandle character) {
    const Character* found = frame.GetCharacter(character);
    StatsTracker* tracker = found ? found->GetStatsTracker(frame) : nullptr;
    return tracker ? &tracker->Fields : nullptr;
}

} // namespace tussel
