#pragma once

/// Which trophy-road step the lobby's bar runs toward, and from where.

#include "menus/trophy_road/trophy_road_rewards.h"

#include <span>

namespace tussel {

struct LeagueProgress {
    /// Null only for an empty road.
    const TrophyRoadRewards::Reward* Next = nullptr;
    int Target = 0;
    /// Where the bar is empty.
    int Start = 0;
    /// False when every step is behind the player, and the last one is shown.
    bool Found = false;

    /// A step is chosen when the trophies lie between it and the one before, when it is still to be claimed, or,
    /// while a tier-up waits to be celebrated, when it is the league reached. The first such step wins.
    static LeagueProgress Find(std::span<const TrophyRoadRewards::Reward> rewards, int trophies,
                               bool tierUpgradeIsActive, int playerTier);
};

} // namespace tussel
