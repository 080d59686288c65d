/*
 * Ties the names that trees use for their tasks to the classes that carry them out, and lists the
 * bot types that tree variables may have. Templates are given their arguments here, so several
 * names can share one body of code: FindClosestEnemy and FindClosestBotEnemy differ only in a
 * flag. The list is built on the first call and handed out by const reference, so callers share
 * one registry and cannot alter it through that reference.
 */
#include "sim/systems/bots/bot_brains.h"
#include "sim/systems/bots/tasks/actions.h"
#include "sim/systems/bots/tasks/conditions.h"
#include "sim/systems/bots/tasks/finders.h"
#include "sim/systems/bots/tasks/movement.h"

namespace tussel {

// A name need not match its class. Dodge is PressButton with InputDodge, and GetMyCrystalCount is
// GetMyCount with CarriedValue, which adds up ScoreValue instead of counting items.
// FindClosestCollectible goes by distance alone, while FindClosestMostValuableCollectible puts
// value first. Look up the entry before changing a task, since a change to a template reaches each
// name built from it.
const TreeTypeRegistry& BotTreeTypes() {
    using namespace bot_tasks;
    using enum BotDifficulty;
    // A static local is initialized once, even if several threads make the first call together.
    // The strings are what a tree refers to, so changing one cuts off the trees that use it, while
    // a class can be renamed freely. The level arguments list the levels admitted: IfEasyOrMedium
    // passes for Easy and Medium and fails for Hard.
    static const TreeTypeRegistry TYPES({
        TreeType::Task<IfDifficulty<Easy>>("IfEasy"),
        TreeType::Task<IfDifficulty<Easy, Medium>>("IfEasyOrMedium"),
        TreeType::Task<IfDifficulty<Medium>>("IfMedium"),
        TreeType::Task<IfDifficulty<Medium, Hard>>("IfMediumOrHard"),
        TreeType::Task<IfDifficulty<Hard>>("IfHard"),
        TreeType::Task<IfBotAction>("IfBotAction"),
        TreeType::Task<IfCanActivateSpecialAbility>("IfCanActivateSpecialAbility"),
        TreeType::Task<IfCanPickUpCollectible>("IfCanPickUpCollectible"),
        TreeType::Task<CompareWithConstant<Fixed, float>>("CompareFP"),
        TreeType::Task<CompareWithConstant<int, int>>("CompareInt"),
        TreeType::Task<CompareValues<Fixed>>("CompareFPValues"),
        TreeType::Task<CompareValues<int>>("CompareIntValues"),
        TreeType::Task<RandomProbability>("RandomProbability"),
        TreeType::Task<EnsureNoFriendsInMyHatch>("EnsureNoFriendsInMyHatch"),
        TreeType::Task<HaveGemsOrFoesInMyHatch>("HaveGemsOrFoesInMyHatch"),

        TreeType::Task<FindClosestEnemy<ANYONE>>("FindClosestEnemy"),
        TreeType::Task<FindClosestEnemy<BOTS_ONLY>>("FindClosestBotEnemy"),
        TreeType::Task<FindClosestEnemyInAttackRange<ANYONE>>("FindClosestEnemyInAttackRange"),
        TreeType::Task<FindClosestEnemyInAttackRange<BOTS_ONLY>>("FindClosestBotEnemyInAttackRange"),
        TreeType::Task<FindRichestEnemy<ANYONE>>("FindRichestEnemy"),
        TreeType::Task<FindRichestEnemy<BOTS_ONLY>>("FindRichestBotEnemy"),
        TreeType::Task<FindWeakestEnemy<ANYONE>>("FindWeakestEnemy"),
        TreeType::Task<FindWeakestEnemy<BOTS_ONLY>>("FindWeakestBotEnemy"),
        TreeType::Task<FindClosestEnemyToAvoid>("FindClosestEnemyToAvoid"),
        TreeType::Task<FindPlace<ClosestCoin>>("FindClosestCoin"),
        TreeType::Task<FindPlace<ClosestSpawner>>("FindClosestSpawner"),
        TreeType::Task<FindPlace<BestCollectible<false>>>("FindClosestCollectible"),
        TreeType::Task<FindPlace<BestCollectible<true>>>("FindClosestMostValuableCollectible"),
        TreeType::Task<FindPlace<MyHatch>>("FindHatch"),
        TreeType::Task<FindPlace<MyTriggerButton>>("FindMyTriggerButton"),

        TreeType::Task<GetMyHealth>("GetMyHealth"),
        TreeType::Task<GetMyCount<AIHelpers::GetCharacterCoinCount>>("GetMyCoinCount"),
        TreeType::Task<GetMyCount<AIHelpers::GetCharacterStuffCount>>("GetMyStuffCount"),
        TreeType::Task<GetMyCount<CarriedValue>>("GetMyCrystalCount"),
        TreeType::Task<GetCharacterStuffCount>("GetCharacterStuffCount"),
        TreeType::Task<GetAttackDistance>("GetAttackDistance"),

        TreeType::Task<FollowCharacter>("FollowCharacter"),
        TreeType::Task<NavigateToPoint>("NavigateToPoint"),
        TreeType::Task<NavigateToSpawner>("NavigateToSpawner"),
        TreeType::Task<RunAway>("RunAway"),

        TreeType::Task<DoNothing>("DoNothing"),
        TreeType::Task<SkipCounter>("SkipCounter"),
        TreeType::Task<PressButton<AIHelpers::InputDodge>>("Dodge"),
        TreeType::Task<PressButton<AIHelpers::InputActivateSuperAbility>>("ActivateSuperAbility"),
        TreeType::Task<ChooseAttackType>("ChooseAttackType"),
        TreeType::Task<AttackCharacter>("AttackCharacter"),
        TreeType::Task<AttackClosestSpawner>("AttackClosestSpawner"),
        TreeType::Task<ThrowStuffToHatch>("ThrowStuffToHatch"),
        TreeType::Task<SetBotRunAway>("SetBotRunAway"),
        TreeType::Task<SetBotFollowCharacter>("SetBotFollowCharacter"),
        TreeType::Task<SetBotDestination<&AIVariables::BotAction_NavigateToPoint>>("SetBotNavigateToPoint"),
        TreeType::Task<SetBotDestination<&AIVariables::BotAction_NavigateToSpawner>>("SetBotNavigateToSpawner"),

        TreeType::Variable<BotAction>(),
        TreeType::Variable<BotAttack>(),
        TreeType::Variable<BotDifficulty>(),
        TreeType::Variable<BotSystem*>(),
    });
    // The registry lives until the program shuts down, so callers may hold on to the reference.
    return TYPES;
}

} // namespace tussel
