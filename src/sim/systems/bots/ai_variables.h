#pragma once

#include "sim/systems/bots/bot_difficulty.h"
#include "sim/systems/trees/tree_instance.h"

namespace tussel {

class BotSystem;

/// What a bot has decided to do in this tick.
enum class BotAction : std::int32_t { None, RunAway, NavigateToPoint, NavigateToSpawner, FollowCharacter };
TUSSEL_ENUM_NAMES(BotAction, None, RunAway, NavigateToPoint, NavigateToSpawner, FollowCharacter)

enum class BotAttack : std::int32_t { None, Basic, Special };
TUSSEL_ENUM_NAMES(BotAttack, None, Basic, Special)

template <> inline constexpr TreeTypeNames TREE_TYPE<BotAction>{"BotAction", "SharedBotAction"};
template <> inline constexpr TreeTypeNames TREE_TYPE<BotAttack>{"BotAttack", "SharedBotAttack"};
template <> inline constexpr TreeTypeNames TREE_TYPE<BotDifficulty>{"BotDifficulty", "SharedBotDifficulty"};
template <> inline constexpr TreeTypeNames TREE_TYPE<BotSystem*>{"BotSystem", "SharedBotSystem"};

/// The variables through which the bot system tells a tree who and where it is, and through which the tree's
/// decisions reach its actions. They are looked up once, so this must not outlive the tree's present asset.
class AIVariables {
public:
    static constexpr std::string_view SYSTEM = "BotSystem";
    static constexpr std::string_view CHARACTER_ID = "BotCharacterId";
    static constexpr std::string_view TEAM_ID = "BotTeamId";
    static constexpr std::string_view SPAWN_POSITION = "BotSpawnPosition";
    static constexpr std::string_view DIFFICULTY = "BotDifficulty";
    static constexpr std::string_view ACTION = "BotAction";
    static constexpr std::string_view POSITION = "BotPosition";
    static constexpr std::string_view TARGET_CHARACTER_ID = "TargetCharacterId";
    static constexpr std::string_view TARGET_POSITION = "TargetPosition";

    /// Throws TreeError when the tree lacks a variable that is read here, or has it with another type.
    explicit AIVariables(TreeInstance& tree)
        : m_tree(tree), m_system(tree.Get<BotSystem*>(SYSTEM)), m_characterId(tree.Get<int>(CHARACTER_ID)),
          m_teamId(tree.Get<int>(TEAM_ID)), m_position(tree.Get<FixedVector2>(POSITION)),
          m_difficulty(tree.Get<BotDifficulty>(DIFFICULTY)), m_action(tree.Get<BotAction>(ACTION)) {}

    BotSystem* GetBotSystem() const { return m_system; }
    int GetBotCharacterId() const { return m_characterId; }
    int GetBotTeamId() const { return m_teamId; }
    FixedVector2 GetBotPosition() const { return m_position; }
    BotDifficulty GetBotDifficulty() const { return m_difficulty; }
    BotAction GetBotAction() const { return m_action; }

    void BotAction_RunAway() { m_tree.Set(ACTION, BotAction::RunAway); }
    void BotAction_FollowCharacter(int characterId) {
        m_tree.Set(ACTION, BotAction::FollowCharacter);
        m_tree.Set(TARGET_CHARACTER_ID, characterId);
    }
    void BotAction_NavigateToPoint(FixedVector2 target) { Navigate(BotAction::NavigateToPoint, target); }
    void BotAction_NavigateToSpawner(FixedVector2 target) { Navigate(BotAction::NavigateToSpawner, target); }

private:
    void Navigate(BotAction action, FixedVector2 target) {
        m_tree.Set(ACTION, action);
        m_tree.Set(TARGET_POSITION, target);
    }

    TreeInstance& m_tree;
    BotSystem* const& m_system;
    const int& m_characterId;
    const int& m_teamId;
    const FixedVector2& m_position;
    const BotDifficulty& m_difficulty;
    const BotAction& m_action;
};

} // namespace tussel
