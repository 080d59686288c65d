#include "sim/systems/bots/ai.h"

#include "base/json_file.h"
#include "lockstep/sim_log.h"
#include "sim/systems/trees/formats/tree_branches.h"
#include "sim/systems/trees/formats/tree_outline.h"
#include "sim/systems/trees/tree_error.h"

#include <algorithm>

namespace tussel {
namespace {

/// ai.json. A tree goes by the name of its file in trees/.
struct AIFile {
    struct DefaultBehavior {
        tussel::BattleType BattleType{};
        std::string Tree;
    };
    struct Option {
        BotBehavior Behavior{};
        std::string Tree;
    };

    int PlayerLevelForMedium = AI().PlayerLevelForMedium;
    int PlayerLevelForHard = AI().PlayerLevelForHard;
    std::vector<DefaultBehavior> DefaultBehaviors;
    std::vector<Option> Options;
};
TUSSEL_FIELDS(AIFile::DefaultBehavior, BattleType, Tree)
TUSSEL_FIELDS(AIFile::Option, Behavior, Tree)
TUSSEL_FIELDS(AIFile, PlayerLevelForMedium, PlayerLevelForHard, DefaultBehaviors, Options)

std::shared_ptr<const TreeAsset> LoadTree(const Path& folder, const std::string& name, const Json& common) {
    const Path file = folder / "trees" / (name + ".json");
    const Json outline = ParseJsonFile(file);
    try {
        return std::make_shared<TreeAsset>(CompileTreeOutline(ExpandTreeBranches(outline, common), BotTreeTypes()));
    } catch (const std::runtime_error& error) {
        throw TreeError(fmt::format("{}: {}", file.native(), error.what()));
    }
}

} // namespace

AI AI::Load(const Path& folder) {
    const auto file = LoadJsonFile<AIFile>(folder / "ai.json");
    const Json common = ParseJsonFile(folder / "common.json");

    AI ai{.PlayerLevelForMedium = file.PlayerLevelForMedium, .PlayerLevelForHard = file.PlayerLevelForHard};
    for (const AIFile::DefaultBehavior& entry : file.DefaultBehaviors) {
        ai.DefaultBehaviors.push_back({entry.BattleType, LoadTree(folder, entry.Tree, common)});
    }
    for (const AIFile::Option& entry : file.Options) {
        ai.Options.push_back({entry.Behavior, LoadTree(folder, entry.Tree, common)});
    }
    return ai;
}

std::vector<AITree::Option> AI::GetOptions(tussel::BattleType battleType) const {
    const auto standard = std::ranges::find(DefaultBehaviors, battleType, &DefaultBehavior::BattleType);
    if (standard == DefaultBehaviors.end()) {
        throw TreeError(fmt::format("Missing default behavior for battle type {}.", EnumName(battleType)));
    }
    std::vector<AITree::Option> options{{BotBehavior::Default, standard->Tree}};
    for (const AITree::Option& option : Options) {
        if (option.Behavior == BotBehavior::Default) {
            Log::Error("{} should not appear in AI.Options. Use AI.DefaultBehaviors instead.",
                       EnumName(option.Behavior));
        } else {
            options.push_back(option);
        }
    }
    return options;
}

std::shared_ptr<BotBrains> AI::CreateBehaviorTree(tussel::BattleType battleType,
                                                  tussel::BotDifficulty difficulty) const {
    if (difficulty == tussel::BotDifficulty::Auto) {
        Log::Error("CreateBehaviorTree: invalid value for the 'difficulty' argument.");
        difficulty = tussel::BotDifficulty::Easy;
    }
    SimLog::Info("Initializing AI for battle type {}, difficulty {}.", EnumName(battleType), EnumName(difficulty));
    BattleType = battleType;
    BotDifficulty = difficulty;
    return std::make_shared<BotBrains>(GetOptions(battleType), difficulty);
}

} // namespace tussel
