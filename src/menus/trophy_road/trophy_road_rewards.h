#pragma once

/// The trophy road as the menus see it: what each step gives, the trophies it needs, and whether it is behind the
/// player. Made fresh from the configuration and the items held whenever it is asked for.

#include <string>
#include <vector>

namespace tussel {

class TusselGameConfig;

namespace TrophyRoadRewards {

enum class RewardType { Character, Item, Chest, GameMode, League, Other };

struct Reward {
    RewardType Type = RewardType::Other;
    int NeededTrophies = 0;
    /// The step's id in the configuration; -1 for the start of the first league.
    int TrophyRoadUniqueId = -1;
    /// A catalog id, or for a league or a box the tier's number as text.
    std::string UniqueId;
    /// Reached, and its claim token spent. The first league's start always counts as claimed.
    bool HasBeenClaimed = false;

    bool operator==(const Reward&) const = default;
};

/// The first league's start, then one entry for each configured step in order. A step of a category that the menus
/// cannot show is logged and left out. A box names the tier of the last league step before it.
std::vector<Reward> GetRewards(const TusselGameConfig& config);

} // namespace TrophyRoadRewards
} // namespace tussel
