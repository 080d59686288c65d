#pragma once

/// Rules that several game modes share.

#include "sim/state/frame.h"
#include "sim/state/records/match_results.h"

#include <functional>
#include <stdexcept>

namespace tussel {

/// Throws std::logic_error when the entity is not of that mode.
template <class Record> Record& ModeRecord(Frame& frame, EntityHandle modeEntity) {
    Record* record = Entity::CastTo<Record>(frame.GetEntity(modeEntity));
    if (!record) {
        throw std::logic_error("the match is not played in the game mode that this rule belongs to");
    }
    return *record;
}

template <class Record> Record& ModeRecord(Frame& frame) {
    return ModeRecord<Record>(frame, frame.Global().GameModeEntity);
}

/// Lists the first four players in slot order, and writes each one's outcome to its stats. All who share the best
/// score win, unless that is everybody: then it is a draw. A lone player always wins.
MatchResults RankPlayers(Frame& frame, int teamCount, const std::function<int(const Character&)>& scoreOf);

/// Null when the character is gone, or credits nobody.
StatsTrackerFields* FindStats(Frame& frame, EntityHandle character);

} // namespace tussel
