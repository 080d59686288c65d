#pragma once

#include "sim/state/records/match_enums.h"
#include "sim/systems/bots/bot_difficulty.h"
#include "sim/systems/trees/tree_runner.h"

#include <array>
#include <deque>

namespace tussel {

struct ReplayFileWithDatabase;

/// The runner's own tasks and variable kinds, and the bots'.
const TreeTypeRegistry& BotTreeTypes();

/// One tree of the pool, which knows the asset for each behaviour and how well to play.
class AITree {
public:
    /// The same tree for each level, with its level tests decided (level_trees.h), for Easy, Medium and Hard.
    using Decided = std::array<std::shared_ptr<const TreeAsset>, 3>;

    struct Option {
        BotBehavior Behavior{};
        /// As authored, and as a replay stores it.
        std::shared_ptr<const TreeAsset> Tree;
        /// Empty for a replay's trees, which run as stored.
        Decided ForLevel{};

        const std::shared_ptr<const TreeAsset>& TreeFor(BotDifficulty level) const;
    };

    TreeInstance Instance;

    /// Starts on the first option. The options must outlive it.
    AITree(TreeRunner& runner, std::string name, std::span<const Option> options);

    BotDifficulty Difficulty() const { return m_difficulty; }
    /// Auto is logged as an error, and taken as Easy.
    void SetDifficulty(BotDifficulty difficulty);
    /// Takes the first option for the behaviour, as it plays at that level, parked. With none, logs an error and keeps
    /// its tree.
    void SetBehavior(BotBehavior behavior, BotDifficulty level);

private:
    std::span<const Option> m_options;
    BotDifficulty m_difficulty = BotDifficulty::Easy;
};

/// A tree runner with its pool of trees, for one bot system. It ticks only when that system asks. Whoever builds it
/// owns it; a system whose brains are gone runs no bots.
class BotBrains {
public:
    static constexpr int POOL_SIZE = 8;

    /// Throws TreeError when there is no option, or the first one's tree is damaged.
    BotBrains(std::vector<AITree::Option> options, BotDifficulty difficulty);
    /// With the trees and the difficulty that the replay carries. Throws TreeError when it has none for its mode.
    static std::shared_ptr<BotBrains> ForReplay(const ReplayFileWithDatabase& replay);

    TreeRunner& Runner() { return m_runner; }
    /// Characters take them in this order.
    std::deque<AITree>& Trees() { return m_trees; }

private:
    std::vector<AITree::Option> m_options;
    TreeRunner m_runner{BotTreeTypes()};
    std::deque<AITree> m_trees;
};

} // namespace tussel
