/*
 * Turns the authored bot files into compiled trees, and the trees into the brains of a match. Load
 * reads the settings and compiles each named tree once as authored and once per level; GetOptions
 * then picks the trees that suit a battle type, and CreateBehaviorTree hands them to new brains.
 * The compiled trees are held by shared pointers, so the lists built for a match share them
 * instead of compiling again.
 */
#include "sim/systems/bots/ai.h"

#include "base/json_file.h"
#include "lockstep/sim_log.h"
#include "sim/systems/bots/level_trees.h"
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

    // Taken from a default AI, so that the starting values are written in one place only.
    int PlayerLevelForMedium = AI().PlayerLevelForMedium;
    int PlayerLevelForHard = AI().PlayerLevelForHard;
    std::vector<DefaultBehavior> DefaultBehaviors;
    std::vector<Option> Options;
};
TUSSEL_FIELDS(AIFile::DefaultBehavior, BattleType, Tree)
TUSSEL_FIELDS(AIFile::Option, Behavior, Tree)
TUSSEL_FIELDS(AIFile, PlayerLevelForMedium, PlayerLevelForHard, DefaultBehaviors, Options)

/// The tree as authored, and as it plays at each level.
AITree::Option LoadTree(const Path& folder, const std::string& name, const Json& common) {
    const Path file = folder / "trees" / (name + ".json");
    const Json outline = ParseJsonFile(file);
    try {
        // Branches are expanded before the level tests are decided, so tests that come in from the
        // common branches are decided too.
        const Json expanded = ExpandTreeBranches(outline, common);
        AITree::Option loaded{.Tree = std::make_shared<TreeAsset>(CompileTreeOutline(expanded, BotTreeTypes()))};
        for (std::size_t i = 0; i < loaded.ForLevel.size(); ++i) {
            // Slot 0 is Easy and each further slot the next enumerator, so the order of
            // BotDifficulty and the size of ForLevel have to agree.
            const auto level = static_cast<BotDifficulty>(static_cast<std::size_t>(BotDifficulty::Easy) + i);
            loaded.ForLevel[i] = std::make_shared<TreeAsset>(
                CompileTreeOutline(DecideLevelTests(expanded, level, BotTreeTypes()), BotTreeTypes()));
        }
        return loaded;
    } catch (const std::runtime_error& error) {
        // Errors from expanding and compiling gain the file's name here, as the outline alone
        // doesn't tell which file it came from.
        throw TreeError(fmt::format("{}: {}", file.native(), error.what()));
    }
}

} // namespace

AI AI::Load(const Path& folder) {
    const auto file = LoadJsonFile<AIFile>(folder / "ai.json");
    const Json common = ParseJsonFile(folder / "common.json");

    AI ai{.PlayerLevelForMedium = file.PlayerLevelForMedium, .PlayerLevelForHard = file.PlayerLevelForHard};
    for (const AIFile::DefaultBehavior& entry : file.DefaultBehaviors) {
        AITree::Option loaded = LoadTree(folder, entry.Tree, common);
        ai.DefaultBehaviors.push_back({entry.BattleType, std::move(loaded.Tree), std::move(loaded.ForLevel)});
    }
    for (const AIFile::Option& entry : file.Options) {
        // LoadTree leaves Behavior unset, so it is filled in through the reference, which holds
        // only until the next emplace_back.
        AITree::Option& loaded = ai.Options.emplace_back(LoadTree(folder, entry.Tree, common));
        loaded.Behavior = entry.Behavior;
    }
    return ai;
}

std::vector<AITree::Option> AI::GetOptions(tussel::BattleType battleType) const {
    // Takes the first match, so a second entry for the same battle type has no effect.
    const auto standard = std::ranges::find(DefaultBehaviors, battleType, &DefaultBehavior::BattleType);
    if (standard == DefaultBehaviors.end()) {
        throw TreeError(fmt::format("Missing default behavior for battle type {}.", EnumName(battleType)));
    }
    std::vector<AITree::Option> options{{BotBehavior::Default, standard->Tree, standard->ForLevel}};
    for (const AITree::Option& option : Options) {
        if (option.Behavior == BotBehavior::Default) {
            // A Default entry is logged and left out, which keeps the standard tree the only
            // Default in the list.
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
    // Both are static, which is why a const method can set them, and they are shared by every AI
    // object.
    BattleType = battleType;
    BotDifficulty = difficulty;
    return std::make_shared<BotBrains>(GetOptions(battleType), difficulty);
}

} // namespace tussel
