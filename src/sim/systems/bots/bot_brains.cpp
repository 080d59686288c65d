/*
 * Keeps a fixed pool of behaviour trees on one manually ticked runner, and switches each tree
 * between the assets of its options. The BotBrains constructor checks the options and fills the
 * pool. Each AITree holds only a span over the options that BotBrains owns, so that vector must
 * not change afterwards. ForReplay turns the trees stored in a replay into options and goes
 * through the same constructor.
 */
#include "sim/systems/bots/bot_brains.h"

#include "base/battle_type.h"
#include "base/log.h"
#include "sim/systems/replay/replay_file.h"
#include "sim/systems/trees/tree_error.h"

#include <algorithm>

namespace tussel {

AITree::AITree(TreeRunner& runner, std::string name, std::span<const Option> options)
    : Instance(runner, std::move(name)), m_options(options) {
    Instance.PauseWhenDisabled = true;
    // Needs at least one option; BotBrains refuses an empty list before it builds a tree.
    Instance.SetAsset(options.front().Tree);
}

void AITree::SetDifficulty(BotDifficulty difficulty) {
    if (difficulty == BotDifficulty::Auto) {
        Log::Error("Invalid value for argument 'difficulty'.");
        difficulty = BotDifficulty::Easy;
    }
    m_difficulty = difficulty;
}

const std::shared_ptr<const TreeAsset>& AITree::Option::TreeFor(BotDifficulty level) const {
    // Easy, Medium and Hard give 0, 1 and 2. Auto would give -1, which wraps to the largest
    // size_t, fails the size check below and so gets the authored tree.
    const auto index = static_cast<std::size_t>(level) - static_cast<std::size_t>(BotDifficulty::Easy);
    return index < ForLevel.size() && ForLevel[index] ? ForLevel[index] : Tree;
}

void AITree::SetBehavior(BotBehavior behavior, BotDifficulty level) {
    // Nothing is changed before the option is found, so a behaviour without one leaves the tree
    // running as it was.
    const auto option = std::ranges::find(m_options, behavior, &Option::Behavior);
    if (option == m_options.end()) {
        Log::Error("No tree for behavior {}.", EnumName(behavior));
        return;
    }
    Instance.SetAsset(option->TreeFor(level));
    Instance.DisableBehavior();
}

BotBrains::BotBrains(std::vector<AITree::Option> options, BotDifficulty difficulty) : m_options(std::move(options)) {
    if (m_options.empty()) {
        throw TreeError("The bots have no tree.");
    }
    m_runner.UpdateInterval = TreeUpdateInterval::Manual;
    for (int index = 0; index < POOL_SIZE; ++index) {
        // The span is taken from the member, since the parameter has been moved from. A deque does
        // not move its elements when it grows at the end, so pointers to earlier trees stay good.
        m_trees.emplace_back(m_runner, fmt::format("AI {}", index), m_options).SetDifficulty(difficulty);
    }
}

std::shared_ptr<BotBrains> BotBrains::ForReplay(const ReplayFileWithDatabase& replay) {
    const std::string key =
        replay.BattleType.empty() ? std::string(EnumName(BattleType::Zozavuzevud)) : replay.BattleType;
    const auto stored = replay.SerializedBehaviorTrees.find(key);
    if (stored == replay.SerializedBehaviorTrees.end()) {
        throw TreeError(fmt::format("The replay has no trees for the battle type {}.", key));
    }
    std::vector<AITree::Option> options;
    for (const SerializedTreeOption& option : stored->second) {
        auto asset = std::make_shared<TreeAsset>(option.Tree);
        // Read now, so that a damaged tree stops the start and not the middle of the match.
        asset->Source(BotTreeTypes());
        options.push_back({option.Behavior, std::move(asset)});
    }
    // A name that is no level becomes Hard. "Auto" is a level name, so it gets through here and
    // SetDifficulty makes it Easy.
    const BotDifficulty difficulty = EnumFromName<BotDifficulty>(replay.BotDifficulty).value_or(BotDifficulty::Hard);
    return std::make_shared<BotBrains>(std::move(options), difficulty);
}

} // namespace tussel
