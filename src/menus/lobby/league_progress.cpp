/*
 * Takes the first step that fits in one pass over the road, which has to be sorted by trophies.
 * Next points into the caller's span, so the rewards must outlive the result.
 */
#include "menus/lobby/league_progress.h"

namespace tussel {

LeagueProgress LeagueProgress::Find(std::span<const TrophyRoadRewards::Reward> rewards, int trophies,
                                    bool tierUpgradeIsActive, int playerTier) {
    using enum TrophyRoadRewards::RewardType;
    const std::string reachedTier = std::to_string(playerTier);
    int previous = 0;
    for (const auto& reward : rewards) {
        // With claimed steps at 10, 20 and 40, 25 trophies pass the first two and give Target 40,
        // Start 20.
        const bool between = previous <= trophies && trophies < reward.NeededTrophies;
        const bool unclaimed = !reward.HasBeenClaimed && reward.NeededTrophies > 0;
        const bool reachedLeague = reward.Type == League && tierUpgradeIsActive && reward.UniqueId == reachedTier;
        if (between || unclaimed || reachedLeague) {
            return {&reward, reward.NeededTrophies, previous, true};
        }
        previous = reward.NeededTrophies;
    }
    if (rewards.empty()) {
        return {};
    }
    return {&rewards.back(), rewards.back().NeededTrophies, 0, false};
}

} // namespace tussel
