/*
 * Plays the bots of a frame once per update, between BeginUpdate and EndUpdate. BeginUpdate takes
 * hold of the brains, moves their clock on and empties the pending inputs; then each character is
 * handled in turn, and EndUpdate lets go. Shadows follow a fixed routine that works on the frame
 * alone. Other characters are bound to a tree from the pool the first time their AI is enabled,
 * and that tree is ticked with the character's present position.
 */
#include "sim/systems/bots/bot_system.h"

#include "base/scope_exit.h"
#include "lockstep/sim_log.h"
#include "sim/state/config/runtime_player.h"
#include "sim/state/frame.h"
#include "sim/systems/bots/ai_helpers.h"
#include "sim/systems/bots/ai_variables.h"
#include "sim/systems/bots/bot_brains.h"
#include "sim/systems/bots/pathfinder.h"

namespace tussel {
namespace {

/// Also the squared reach of the walk back, so that a shadow stops a little inside it.
constexpr Fixed SHADOW_FOLLOW_DISTANCE = 1.5_fx;
// A plain distance, not a squared one. It limits both how far from the owner an enemy may be and
// how far the shadow may stray while there is such an enemy.
constexpr Fixed SHADOW_LEASH = 5;
constexpr int SHADOW_ATTACK_PAUSE_TICKS = 60;

void Park(TreeInstance& tree) {
    tree.DisableBehavior();
    tree.SetActive(false);
}

} // namespace

BotSystem::BotSystem(std::weak_ptr<BotBrains> brains, Fixed tickLength, DeveloperSwitches switches)
    : m_brains(std::move(brains)), m_tickLength(tickLength), m_obeysSwitches(switches == DeveloperSwitches::Obeyed),
      m_shadowPathfinder(std::make_unique<Pathfinder>()) {}

// Defined here because destroying the unique_ptr needs the complete Pathfinder, which the header
// only declares.
BotSystem::~BotSystem() = default;

void BotSystem::Update(Frame& frame) {
    if (!BeginUpdate(frame)) {
        return;
    }
    // Also runs when a tree throws, so the brains and the frame pointer are not held past the
    // update. It is set up only after BeginUpdate gave true, since otherwise neither was taken.
    const ScopeExit end([&] { EndUpdate(frame); });
    for (Character& character : frame.GetAllCharacters()) {
        if (character.Fields.BotBehavior == BotBehavior::DevuRavovShadow) {
            frame.SetWasControlledByBot(character, true);
            RunDevuRavovShadowAI(frame, character);
        } else {
            // Characters whose AI is off are passed on too, so that a tree they already have gets
            // parked.
            Update(frame, character, !character.Fields.DisableAI && !frame.FollowsPlayerInput(character));
        }
    }
}

Input BotSystem::GetInputForBot(IBotFrame& frame, const Character& character) {
    return frame.GetPendingInput(character.Fields.CharacterId);
}

bool BotSystem::BeginUpdate(IBotFrame& frame) {
    std::shared_ptr<BotBrains> brains = m_brains.lock();
    if (!brains) {
        return false;
    }
    // The first update parks the whole pool and leaves the clock alone; later ones move it on by
    // one tick. This comes before the developer switch is tested, so the clock keeps going while
    // bots are disabled.
    if (std::exchange(m_hasBegun, true)) {
        brains->Runner().Time.Advance(m_tickLength.ToFloat());
    } else {
        for (AITree& tree : brains->Trees()) {
            Park(tree.Instance);
        }
    }
    // Must come before the switch is tested: otherwise the last inputs would stay in force after
    // bots are disabled.
    AIHelpers::ClearPendingInput(frame);
    if (m_obeysSwitches && AIHelpers::DisableBots) {
        return false;
    }
    m_brainsInUse = std::move(brains);
    m_lastFrame = &frame;
    return true;
}

void BotSystem::EndUpdate(IBotFrame&) {
    m_lastFrame = nullptr;
    m_brainsInUse.reset();
}

void BotSystem::Update(IBotFrame& frame, Character& character, bool enableAI) {
    const auto bound = m_behaviors.find(character.Fields.CharacterId);
    // A character that has never had its AI enabled takes no tree from the pool.
    if (bound == m_behaviors.end() && !enableAI) {
        return;
    }
    Binding* binding = bound != m_behaviors.end() ? &bound->second : BindUnusedBehavior(frame, character);
    // Also clears the mark when the AI is off or the pool had no tree left.
    frame.SetWasControlledByBot(character, binding && enableAI);
    if (!binding) {
        return;
    }
    TreeInstance& tree = binding->Tree->Instance;
    if (!enableAI) {
        // The binding stays, so the character gets the same tree back when its AI is enabled
        // again.
        Park(tree);
        return;
    }
    tree.SetActive(true);
    tree.EnableBehavior();
    WriteUpdateVariables(*binding, character.Transform2D.Position);
    m_ticking = &character;
    const ScopeExit ticked([&] { m_ticking = nullptr; });
    m_brainsInUse->Runner().Tick(tree);
}

const Character* BotSystem::FindInLastFrame(int characterId) const {
    return m_lastFrame ? AIHelpers::FindCharacter(*m_lastFrame, characterId) : nullptr;
}

// Resets the action and passes on the position before each tick, so that a decision from the last
// tick is not taken for a new one. The target variables are not reset, so they mean something only
// together with the action set in the same tick.
void BotSystem::WriteUpdateVariables(Binding& binding, FixedVector2 position) {
    TreeInstance& tree = binding.Tree->Instance;
    using ActionVariable = TreeVariableOf<BotAction>;
    using PositionVariable = TreeVariableOf<FixedVector2>;
    // A new asset is read here, if there is one, before the variables are trusted.
    tree.Source();
    // The stored pointers belong to one reading of the asset. If the count has changed, or a
    // pointer is still null as in a new binding, the variables are looked up by name again.
    if (binding.ReadCount == tree.ReadCount() && binding.Action && binding.Position) {
        static_cast<ActionVariable*>(binding.Action)->Value = BotAction::None;
        static_cast<PositionVariable*>(binding.Position)->Value = position;
        return;
    }
    tree.Set(AIVariables::ACTION, BotAction::None);
    tree.Set(AIVariables::POSITION, position);
    binding.ReadCount = tree.ReadCount();
    binding.Action = ActionVariable::From(tree.GetVariable(AIVariables::ACTION));
    binding.Position = PositionVariable::From(tree.GetVariable(AIVariables::POSITION));
}

BotSystem::Binding* BotSystem::BindUnusedBehavior(IBotFrame& frame, const Character& character) {
    // Bindings are never removed, so their number is also the index of the next free tree: with
    // three characters bound, the fourth takes Trees()[3]. When the two sizes are equal the pool
    // is used up, and the error is logged only once.
    if (m_behaviors.size() == m_brainsInUse->Trees().size()) {
        if (!std::exchange(m_errorPrinted, true)) {
            SimLog::Error("Not enough behavior trees for all AI players. Please increase AI.MaxAIPlayers constant.");
        }
        return nullptr;
    }
    AITree& behavior = m_brainsInUse->Trees()[m_behaviors.size()];
    // The developer's level is used for this binding without being stored in the tree, whose own
    // Difficulty() stays as it was.
    const bool isOverridden = m_obeysSwitches && AIHelpers::BotsDifficulty != BotDifficulty::Auto;
    const BotDifficulty level = isOverridden ? AIHelpers::BotsDifficulty : behavior.Difficulty();
    behavior.SetBehavior(character.Fields.BotBehavior, level);

    TreeInstance& tree = behavior.Instance;
    tree.Set(AIVariables::SYSTEM, this);
    tree.Set(AIVariables::CHARACTER_ID, character.Fields.CharacterId);
    tree.Set(AIVariables::TEAM_ID, character.Fields.TeamId);
    tree.Set(AIVariables::SPAWN_POSITION, character.Fields.SpawnPosition);
    tree.Set(AIVariables::DIFFICULTY, level);
    if (const RuntimePlayer* player = frame.GetPlayerData(character.Fields.Player)) {
        tree.ObjectName += fmt::format(" [{}]", player->PlayerId.value_or(""));
    }
    // Elements of a std::map keep their address when others are added, so the pointer stays good.
    // The fields left out are zero and null, which makes the first update look the variables up.
    return &(m_behaviors[character.Fields.CharacterId] = {.Tree = &behavior});
}

// Tries one thing per update, in this order: wait out the pause, return to the owner, attack,
// approach the enemy. The pause is counted in the character itself and not in this system, so it
// follows the frame.
void BotSystem::RunDevuRavovShadowAI(IBotFrame& frame, Character& shadow) {
    std::int32_t& cooldown = shadow.SuperAbility.DevuRavovShadowCooldown;
    // An attack sets 60, the next 60 updates count it down to 0 without acting, and the shadow
    // acts again on the 61st.
    if (cooldown >= 1) {
        --cooldown;
        return;
    }
    const Character* owner = frame.GetCharacter(shadow.Fields.Owner);
    if (!owner) {
        return;
    }
    const FixedVector2 home = owner->Transform2D.Position;
    // Searched from the owner's position and not the shadow's, so the shadow guards the area
    // around its owner.
    const auto closest = AIHelpers::FindClosestEnemy(frame, home, shadow.Fields.TeamId, false);
    // The search gives a squared distance: 16 becomes 4 and the enemy is kept, 36 becomes 6 and it
    // is ignored.
    const Character* enemy = FixedMath::Sqrt(closest.Value) <= SHADOW_LEASH ? closest.Enemy : nullptr;
    const Fixed strayed = FixedVector2::Distance(home, shadow.Transform2D.Position);

    // At a distance of 3 the shadow walks home if there is no enemy near the owner, but stays to
    // fight if there is one, because the limit is then 5 and not 1.5.
    if (strayed > (enemy ? SHADOW_LEASH : SHADOW_FOLLOW_DISTANCE)) {
        m_shadowPathfinder->NavigateTo(frame, shadow, home, SHADOW_FOLLOW_DISTANCE);
    } else if (enemy && AIHelpers::AttackCharacter(frame, shadow, *enemy, BotAttack::Basic, false)) {
        // The condition above carries out the attack as well as testing for it, so the pause
        // starts only when it gave true.
        cooldown = SHADOW_ATTACK_PAUSE_TICKS;
    } else if (enemy) {
        // Reached when the attack did not happen; the shadow closes in until its basic attack
        // would reach.
        m_shadowPathfinder->NavigateTo(frame, shadow, enemy->Transform2D.Position,
                                       AIHelpers::GetBasicAttackHitDistanceSquared(shadow));
    }
}

} // namespace tussel
