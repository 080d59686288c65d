/*
 * Plays short fights between two dummies and checks the rules for attacks, supers, dodges, carried
 * items and healing. Each test sets up a Sparring, presses buttons on the pads, ticks, and then
 * reads the characters and the recorded events. Red is player 0 and Blue player 1, standing 1.25
 * apart and facing each other. Content is edited before Begin, and character state after it, since
 * the characters do not exist earlier.
 */
#include "sim/state/config/game_data.h"
#include "sim/support/sparring.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using Action = CharacterActionType;

TEST(Actions, ABufferedTapWaitsAThirdOfASecondAtMost) {
    for (const auto& [ticksIntoAttack, attacksAgain] : {std::pair{3, false}, {8, true}}) {
        Sparring match;
        match.Begin();
        match.Pad(0).Tap = true;
        match.Tick(ticksIntoAttack);
        match.Pad(0).Tap = true;
        // Stops with at most one tick of the attack left. The next tick ends it, and the second
        // tap either starts a new attack or has lapsed: pressed after 3 ticks it is too old by
        // then, after 8 it still counts.
        match.TickUntil([&] { return match.Red().ActionInfo.ActionTimer <= match.Frame().DeltaTime(); });
        match.Tick();
        EXPECT_EQ(match.Red().IsInBasicAttack(), attacksAgain);
    }
}

TEST(Actions, ASuperPressedEarlyInAnAttackWaitsForItsEnd) {
    Sparring match;
    match.Begin();
    match.Red().ActionInfo.SuperChargeDamage = match.Red().GetMaxSuperAbilityCharge();
    match.Pad(0).Tap = true;
    match.Tick();
    match.Pad(0).Super = true;
    match.TickUntil([&] { return !match.Red().IsInBasicAttack(); });
    match.Tick();
    // The charge was full before the press, so 0 shows that it was spent.
    EXPECT_EQ(match.Red().ActionInfo.SuperChargeDamage, 0) << "the super started, though buffered long before";
}

TEST(Actions, AHoldLetGoEarlyFiresByItselfAfterTheLoadTime) {
    Sparring match;
    match.Begin();
    match.Pad(0).Hold = true;
    // Long enough for the attack to start loading, but not to finish, so the button is let go
    // midway.
    match.Tick(2);
    EXPECT_TRUE(match.Red().ActionInfo.LoadingSpecialAttack);
    match.Pad(0).Hold = false;
    // The limit makes this throw if the attack does not fire by itself within 20 ticks.
    match.TickUntil([&] { return match.Red().SpecialAttack.AttackActive; }, 20);
    const auto actions = match.Events<EventCharacterAction>();
    ASSERT_EQ(actions.size(), 2U);
    EXPECT_EQ(actions[1].Type, Action::HoldComplete);
    // Measured between the frames of the two events, with one tick of leeway.
    EXPECT_THAT(actions[1].Frame - actions[0].Frame, testing::AnyOf(9, 10));
}

// Writes down its hooks in the order they are called. The hooks are const, so the record has to be
// mutable.
struct WatchedHat : SuperAbilitySpec {
    mutable std::string Calls;
    void SuperActivated(Frame&, SuperAbility&) const override { Calls += "on "; }
    void Update(Frame&, SuperAbility&, Character&) const override { Calls += "tick "; }
    void OnSuperFinished(Frame&, SuperAbility&) const override { Calls += "finished "; }
    void SuperDisabled(Frame&, SuperAbility&) const override { Calls += "off "; }
    bool AllowPickUp(const SuperAbility& super) const override { return !super.IsActive; }
};

TEST(Actions, TheSuperNeedsAFullChargeAndRunsItsHooksInOrder) {
    Sparring match;
    auto& hat = match.Assets().Add<WatchedHat>("Watched");
    // Asked before a duration is configured: the share of time left must be 0 even though the
    // timer stands at 1.
    EXPECT_EQ(hat.SuperTimeLeftNormalized({.SuperTimer = 1}), 0);
    hat.SetConfig(tuning::Duration{{0.05_fx}});
    match.Begin("Watched");
    match.Give(match.Red());
    // The first round is one EPSILON short of a full charge and must call nothing, which the check
    // at the start of the second round confirms. The second round has the full charge.
    for (const Fixed missing : {Fixed::EPSILON, Fixed::ZERO}) {
        EXPECT_EQ(hat.Calls, "");
        match.Red().ActionInfo.SuperChargeDamage = match.Red().GetMaxSuperAbilityCharge() - missing;
        match.Pad(0).Super = true;
        match.Tick(4);
    }
    // One Update still follows after the hat has been switched off, and then no more.
    EXPECT_EQ(hat.Calls, "on tick finished off tick ");
    EXPECT_FALSE(match.Red().IsCarryingItems());
    EXPECT_EQ(match.Red().ActionInfo.SuperChargeDamage, 0);
    EXPECT_EQ(match.Events<EventSyncedCharacterAction>().at(1).Type, Action::DisableSuper);
}

TEST(Actions, ADodgeCancelsAnAttackAndPassesUnhurtThroughAnother) {
    Sparring match;
    match.Begin();
    match.Pad(0).Tap = true;
    match.Tick();
    match.Pad(0).Dodge = true;
    match.TickUntil([&] { return match.Red().Damageable.Invulnerable; }, 5);
    match.Tick(30);
    // Red starts at the origin facing up and the stick is untouched, so Y alone is the distance
    // dodged.
    EXPECT_NEAR(match.Red().Transform2D.Position.Y.ToDouble(), GameData::Constants().DodgeDistance.ToDouble(), 0.1);
    EXPECT_EQ(match.Blue().Transform2D.Position, FixedVector2(0, 1.25_fx));
    // Red's attack was cancelled before it could land.
    EXPECT_EQ(match.Blue().Damageable.Health, 1000);
    EXPECT_FALSE(match.Red().Damageable.Invulnerable);
}

TEST(Actions, ItemsAreGrabbedStackedSlowTheCarrierAndAreThrownFromTheTop) {
    Sparring match;
    match.Begin();
    Character& red = match.Red();
    const CarryableItem& bottom = match.Give(red);
    const CarryableItem& top = match.AddCrate({0.8_fx, 0});
    match.Pad(0).Tap = true;
    match.Tick();
    EXPECT_EQ(red.ActionInfo.CurrentAction, Action::GrabItem) << "the grab drops the tap";
    EXPECT_EQ(top.Fields.LastTouchedPlayers[0], red.EntityRef());
    // The stack starts at a height of 2 and a crate is 0.25 high, so the second one lies at 2.25.
    EXPECT_EQ(bottom.ZAxis.PositionZ, 2);
    EXPECT_EQ(top.ZAxis.PositionZ, 2.25_fx);

    match.Pad(0).Stick = FixedVector2::LEFT;
    match.Tick(30);
    // Speed 4 times the crate's multiplier of 0.5 gives 2. Red carries two crates here, so the
    // slowdown counts once and not per crate, which would give 1.
    EXPECT_EQ(red.DynamicBody.Velocity, FixedVector2(-2, 0));
    match.Pad(0).Aim = FixedVector2::RIGHT;
    match.Tick();
    match.Pad(0).Tap = true;
    match.Tick();
    // The throw follows the aim to the right at the crate's velocity of 8, although Red is running
    // left.
    EXPECT_EQ(top.DynamicBody.Velocity, FixedVector2(8, 0));
    EXPECT_EQ(top.Fields.Thrower, red.EntityRef());
    EXPECT_EQ(red.Fields.CarriedItemCount, 1);
}

TEST(Actions, AnItemInFlightIsCaughtUnlessALivingOpponentThrewIt) {
    // Red is on team 0. The cases are a teammate's throw, an opponent's throw, and the throw of an
    // opponent who has since been removed.
    for (const auto& [throwerTeam, removed, caught] :
         {std::tuple{0, false, true}, {1, false, false}, {1, true, true}}) {
        Sparring match;
        match.Begin("", throwerTeam);
        CarryableItem& item = match.AddCrate({0.9_fx, 0});
        // Off the ground, so that the crate counts as in flight.
        item.ZAxis.PositionZ = 1;
        item.Fields.Thrower = match.Blue().EntityRef();
        if (removed) {
            match.Frame().DestroyEntity(&match.Blue());
            // Completes the removal, so that the thrower is gone before the tick that decides the
            // catch.
            match.Frame().PostSimulateCleanup();
        }
        match.Tick();
        EXPECT_EQ(match.Red().IsCarryingItems(), caught);
        EXPECT_EQ(match.Events<EventCharacterRemoved>().size(), removed ? 1U : 0U);
    }
}

TEST(Health, ComesBackInStepsAfterAQuietWhileButNotWhileAnAttackLoads) {
    Sparring match;
    auto& constants = match.Edit<GameConstants>("GameConstants");
    constants.HealthRegenStartingDelay = 1;
    constants.HealthRegenHealingPercent = 0.125_fx;
    match.Begin();
    // A reference, so the checks below read the current health each time.
    const int& health = match.Blue().Damageable.Health;
    match.HitBlue({.Damage = 200});
    match.Tick();
    EXPECT_EQ(match.TickUntil([&] { return health > 800; }), 32);
    // The hit leaves 800 of 1000, and a step heals 0.125 of 1000, which is 125. A further step
    // would reach 1050, but health stops at 1000.
    EXPECT_EQ(health, 925);
    match.Tick(90);
    EXPECT_EQ(health, 1000);

    match.HitBlue({.Damage = 200});
    match.Tick();
    match.Pad(1).Hold = true;
    // Far longer than the 32 ticks that brought the first step above, so only the loading attack
    // can account for the health staying at 800.
    match.Tick(90);
    EXPECT_TRUE(match.Blue().ActionInfo.LoadingSpecialAttack);
    EXPECT_EQ(health, 800) << "not while it loads an attack";
}

} // namespace
} // namespace tussel::test
