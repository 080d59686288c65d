#pragma once

#include "base/battle_type.h"
#include "base/files.h"
#include "sim/systems/bots/bot_brains.h"

namespace tussel {

/// The bots' settings and trees, as authored in content/bots/, from which the brains of a match are built.
struct AI {
    struct DefaultBehavior {
        tussel::BattleType BattleType{};
        std::shared_ptr<const TreeAsset> Tree;
        AITree::Decided ForLevel{};
    };

    static constexpr int MaxAIPlayers = BotBrains::POOL_SIZE;

    // Of the last brains built.
    static inline tussel::BattleType BattleType = tussel::BattleType::Zozavuzevud;
    static inline tussel::BotDifficulty BotDifficulty = tussel::BotDifficulty::Easy;
    // The developer's switches for reporting checksums to the relay, and for having a bot take the player's seat.
    static inline bool ValidateServerSimulation = false;
    static inline bool FirstPlayerIsBot = false;

    // The lowest level among a match's players from which its bots play so.
    int PlayerLevelForMedium = 5;
    int PlayerLevelForHard = 10;
    std::vector<DefaultBehavior> DefaultBehaviors;
    /// The trees of the behaviours other than Default.
    std::vector<AITree::Option> Options;

    /// Throws, naming the file and the place, when the content is damaged.
    static AI Load(const Path& folder = ContentDirectory() / "bots");

    /// The battle type's default tree first, then the others. Throws TreeError when it has none.
    std::vector<AITree::Option> GetOptions(tussel::BattleType battleType) const;
    /// Auto is logged as an error, and taken as Easy. Brains built earlier are left alone.
    std::shared_ptr<BotBrains> CreateBehaviorTree(tussel::BattleType battleType,
                                                  tussel::BotDifficulty difficulty) const;
};

} // namespace tussel
