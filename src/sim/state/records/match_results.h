#pragma once

#include "lockstep/math/fixed.h"
#include "sim/state/records/checked_array.h"
#include "sim/state/records/entity_handle.h"
#include "sim/state/records/match_limits.h"

namespace tussel {

struct CharacterMatchResults {
    EntityHandle CharacterRef;
};
TUSSEL_FIELDS(CharacterMatchResults, CharacterRef)

/// How a match ended. Who won is in each player's StatsTracker.
struct MatchResults {
    std::int32_t PlayerCount = 0;
    std::int32_t TeamCount = 0;
    CheckedArray<CharacterMatchResults, MAX_PLAYERS> CharacterMatchResultsList;
    CheckedArray<Fixed, MAX_TEAMS> TeamScores;
};
TUSSEL_FIELDS(MatchResults, PlayerCount, TeamCount, CharacterMatchResultsList, TeamScores)

} // namespace tussel
