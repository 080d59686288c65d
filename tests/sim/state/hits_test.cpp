/*
 * Tests how hits are dealt, queued and applied between two fighters, Red as the attacker and Blue
 * as the victim. Dealing damage only queues an entry on the target; health, stun, knockdown and
 * death follow in the next tick, so the tests set up a state, deal, tick and then look. Specs are
 * mostly edited before the match begins, and state on the fighters is set after it. Many tests run
 * a table of cases with a new match for each row, so nothing carries over.
 */
#include "sim/state/combat/damageable_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/support/sparring.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using Action = CharacterActionType;

TEST(Hits, AKnockdownCancelsDropsPushesAfterTheHitStopAndChargesTheDealer) {
    Sparring match;
    match.Jab.Style = DamageStyle::Knockdown;
    match.Jab.HitStopFrames = 3;
    match.Begin();
    Character& victim = match.Blue();
    const CarryableItem& crate = match.Give(victim);
    match.Give(victim);
    // Puts the victim in the middle of a special and a basic attack while it carries two items, so
    // that there is something for the knockdown to cancel and drop.
    victim.SpecialAttack.AttackActive = true;
    victim.StartAction(Action::ComboAttack1, 2);
    victim.BasicAttack.AttackType = 1;
    BasicAttackSpec::StartAttack(victim, 1, {0, 1}, 1, 100, 0, DamageStyle::Normal, 0);

    match.Pad(0).Tap = true;
    EXPECT_EQ(match.TickUntil([&] { return victim.Damageable.Health < 1000; }), 5)
        << "four to land, applied in the next";
    EXPECT_EQ(victim.Damageable.Health, 900);
    EXPECT_EQ(victim.ActionInfo.CurrentAction, Action::Knockdown);
    EXPECT_TRUE(victim.Damageable.Invulnerable);
    EXPECT_FALSE(victim.SpecialAttack.AttackActive);
    EXPECT_EQ(victim.BasicAttack.AttackState, 0);
    EXPECT_EQ(victim.BasicAttack.AttackType, 0);
    EXPECT_FALSE(victim.IsCarryingItems());
    EXPECT_FALSE(crate.Fields.Carrier);
    EXPECT_EQ(crate.Fields.Thrower, victim.EntityRef());
    // The dealer's super charge grows by the damage done, 100 here.
    EXPECT_EQ(match.Red().ActionInfo.SuperChargeDamage, 100);
    EXPECT_TRUE(match.Red().IsInHitStop());

    // The push is held back by the hit stop: one tick after the hit the victim still stands still,
    // and on the second it gets the whole push.
    match.Tick();
    EXPECT_EQ(victim.DynamicBody.Velocity, FixedVector2::ZERO);
    match.Tick();
    EXPECT_EQ(victim.DynamicBody.Velocity, FixedVector2(0, GameData::Constants().KnockoutPushForce));
    // The 2 counts the ticks already run since the hit. The total is carried into the next check,
    // so both times are measured from the same tick: 33 on the floor, but 45 and not 48
    // invulnerable.
    const int down = 2 + match.TickUntil([&] { return victim.ActionInfo.CurrentAction != Action::Knockdown; });
    EXPECT_EQ(down, 30 + 3) << "a second on the floor, which the hit stop holds back";
    EXPECT_EQ(down + match.TickUntil([&] { return !victim.Damageable.Invulnerable; }), 45)
        << "invulnerable for half a second more from the hit, which nothing holds back";
    // Red is unhurt because the attack that Blue had begun was cancelled.
    EXPECT_EQ(match.Red().Damageable.Health, 1000);
}

TEST(Hits, QueuedBehindAKnockdownInTheSameTickAreDiscarded) {
    Sparring match;
    match.Begin();
    match.HitBlue({.Damage = 100, .DamageStyle = DamageStyle::Knockdown});
    match.HitBlue({.Damage = 100});
    match.Tick();
    // Both hits were queued before the tick. The first makes the victim invulnerable, so only its
    // 100 counts and not 200.
    EXPECT_EQ(match.Blue().Damageable.Health, 900);
}

TEST(Hits, StunWhenSentSoOrWhenTheVictimLoadsOrHasJustMissed) {
    struct Case {
        DamageStyle Style;
        bool Loading, Attacking, Missed, Stuns;
    };
    // A missed attack matters only while the victim is still attacking: the first row has the miss
    // without the attack and isn't stunned, the last has both and is.
    for (const Case& each : {Case{DamageStyle::Normal, false, false, true, false},
                             {DamageStyle::Stun, false, false, false, true},
                             {DamageStyle::Normal, true, false, false, true},
                             {DamageStyle::Normal, false, true, false, false},
                             {DamageStyle::Normal, false, true, true, true}}) {
        Sparring match;
        match.Begin();
        ActionInfo& action = match.Blue().ActionInfo;
        // Two items are given so that the check at the end can tell a hit that knocks one loose
        // from a hit that drops them all.
        match.Give(match.Blue());
        match.Give(match.Blue());
        action.LoadingSpecialAttack = each.Loading;
        action.SpecialAttackAutoLoadTimer = each.Loading ? 0.2_fx : 0;
        action.CanInterruptCombo = each.Missed;
        if (each.Attacking) {
            match.Blue().StartAction(Action::BasicAttack, 1);
        }
        match.HitBlue({.Damage = 10, .Impulse = FixedVector2::RIGHT, .DamageStyle = each.Style});
        match.Tick();
        // The impulse points right, so the hit came from the left, and that is where an idle
        // victim turns.
        EXPECT_EQ(match.Blue().Transform2D.Rotation == FPUtil::ForwardRotation(FixedVector2::LEFT), !each.Attacking)
            << "only a victim that was not busy turns to where the hit came from";
        EXPECT_EQ(action.CurrentAction == Action::Stun, each.Stuns);
        // A hit that doesn't stun slows the victim down instead; the two don't come together.
        EXPECT_EQ(action.SlowdownTimer > 0, !each.Stuns);
        EXPECT_FALSE(action.LoadingSpecialAttack);
        EXPECT_EQ(action.SpecialAttackAutoLoadTimer, 0);
        EXPECT_EQ(match.Blue().Fields.CarriedItemCount, 1);
    }
}

TEST(Hits, AStunEndsTheVictimsLungeAndAPlainHitDoesNot) {
    for (const DamageStyle style : {DamageStyle::Stun, DamageStyle::Normal}) {
        Sparring match;
        match.Begin();
        match.Blue().SetForcedMovement(match.Blue().Transform2D.Position + FixedVector2::DOWN, 1, nullptr);
        match.HitBlue({.Damage = 10, .DamageStyle = style});
        match.Tick();
        // The plain hit is the control: the lunge outlasts the tick by itself, so under a stun it
        // was the hit that ended it.
        EXPECT_EQ(match.Blue().IsForcingMovement(), style == DamageStyle::Normal) << EnumName(style);
    }
}

TEST(Hits, ALethalOneCountsOnceAndTheVictimIsBackAfterSevenSeconds) {
    // Two hits take more than the health left, or exactly all of it.
    for (const Fixed damage : {600.5_fx, 500.5_fx}) {
        SCOPED_TRACE(damage.ToDouble());
        Sparring match;
        match.Begin();
        // The queue holds eight hits. The ninth is dropped with an error in the log.
        for (int hit = 0; hit < 9; ++hit) {
            match.HitBlue({.Damage = damage, .DamageAction = DamageAction::SuperAbility});
        }
        EXPECT_THAT(match.Log.Errors(), testing::ElementsAre(testing::HasSubstr("Over 8 sources")));
        match.Log.Clear();
        match.Tick();
        const StatsTrackerFields& red = match.Red().GetStatsTracker(match.Frame())->Fields;
        EXPECT_EQ(red.Kills, 1);
        // Damage is credited only up to the health that was left: two hits of 600.5 come to 1201,
        // but 1000 is counted. The hits after the lethal one add no second kill, death or event.
        EXPECT_EQ(red.DamageDealt, 1000);
        EXPECT_EQ(match.Blue().GetStatsTracker(match.Frame())->Fields.Deaths, 1);
        EXPECT_EQ(match.Red().ActionInfo.SuperChargeDamage, 0) << "a super does not charge itself";
        EXPECT_EQ(match.Blue().DynamicBody.Velocity, FixedVector2(0, GameData::Constants().KnockoutPushForce - 1))
            << "it brakes once more before it is found dead";
        EXPECT_EQ(match.Events<EventCharacterDied>().size(), 1U);

        // Seven seconds at 30 ticks each are 210 ticks, and the victim is back in the one after.
        EXPECT_EQ(match.TickUntil([&] { return match.Blue().Damageable.Alive; }), 211);
        EXPECT_EQ(match.Blue().Damageable.Health, 1000);
        EXPECT_TRUE(match.Blue().Damageable.Invulnerable);
    }
}

TEST(Hits, SpareTeammatesTheInvulnerableAndThoseInTheAirAndHurtNoInvincibleOne) {
    struct Case {
        int Team;
        bool Invulnerable;
        Fixed Height;
        bool Invincible;
        bool Counts;
        int Queued;
        Fixed Health;
    };
    // Counts is what the attack returns and Queued what reaches the victim. A teammate counts as
    // touched but gets no entry. An invulnerable target, or one at a height of 0.5, isn't counted
    // at all. An invincible one is counted and queued and still loses no health.
    for (const Case& each : {Case{1, false, 0.49_fx, false, true, 1, 999},
                             {0, false, 0, false, true, 0, 1000},
                             {1, true, 0, false, false, 0, 1000},
                             {1, false, 0.5_fx, false, false, 0, 1000},
                             {1, false, 0, true, true, 1, 1000}}) {
        Sparring match;
        match.Edit<DamageableCharacterSpec>("DamageableCharacterSpec").Invincible = each.Invincible;
        match.Begin("", each.Team);
        match.Blue().Damageable.Invulnerable = each.Invulnerable;
        match.Blue().ZAxis.PositionZ = each.Height;
        EXPECT_EQ(match.Red().DealDamage(match.Frame(), {.Damage = 1, .Radius = 2}), each.Counts);
        EXPECT_EQ(match.Blue().Fields.DamageCount, each.Queued);
        // The attacker stands inside its own radius and must not hit itself.
        EXPECT_EQ(match.Red().Fields.DamageCount, 0);
        match.Tick();
        EXPECT_EQ(match.Blue().Damageable.Health, each.Health);
    }
}

TEST(Hits, PushAnItemOnlyWhenItIsLessThanOneAboveTheAttacker) {
    // The limit itself is out: at 0.99 the crate is pushed, at exactly 1 it isn't.
    for (const auto& [height, pushed] : {std::pair{0.99_fx, true}, {1_fx, false}}) {
        Sparring match;
        match.Begin();
        CarryableItem& crate = match.AddCrate({1, 0});
        crate.ZAxis.PositionZ = height;
        match.Red().DealDamage(match.Frame(), {.Radius = 2, .PushForce = 8});
        EXPECT_EQ(crate.DynamicBody.Velocity != FixedVector2::ZERO, pushed) << height.ToDouble();
    }
}

TEST(Hits, AContinuousAttackThrowsEachTargetAsideOnce) {
    Sparring match;
    match.Begin();
    const CarryableItem& left = match.AddCrate({-1, 0});
    const CarryableItem& right = match.AddCrate({1, 0});
    // The same attack runs twice, as it would in two ticks. Targets already hit are remembered, so
    // Blue has one entry and the crates keep the speed of a single push.
    for (int tick = 0; tick < 2; ++tick) {
        match.Red().SpecialAttack.ContinuousAttack(match.Frame(), match.Red(),
                                                   {.Radius = 2, .PushForce = 8, .PushAngle = Fixed::PI_OVER_2});
    }
    EXPECT_EQ(match.Blue().Fields.DamageCount, 1);
    // The force of 8 is divided by the mass of 2 twice, which gives 2. The crates lie on opposite
    // sides and still get the same velocity.
    EXPECT_EQ(left.DynamicBody.Velocity, FixedVector2(0, -2)) << "its mass of 2 counts twice";
    EXPECT_EQ(right.DynamicBody.Velocity, FixedVector2(0, -2));
    EXPECT_EQ(right.ZAxis.VelocityZ, -2);
}

// A hat whose factors all differ, so that each result below can be traced to one of them.
struct Armour : SuperAbilitySpec {
    Fixed DamageOutMultiplier(const SuperAbility&) const override { return 3; }
    Fixed DamageInMultiplier(const SuperAbility&) const override { return 0.5_fx; }
    Fixed ScaleFactor(const SuperAbility&) const override { return 2; }
    bool AllowKnockdown(const SuperAbility&) const override { return false; }
};

TEST(Hits, HatsScaleReachAndDamageAndMayRefuseAKnockdown) {
    Sparring match;
    match.Assets().Add<Armour>("Armour");
    match.Begin("Armour");
    // The scale of 2 applies to both radius and offset: 0.25 each becomes 0.5 each, so the attack
    // reaches 1 ahead and not 0.5.
    match.Red().DealDamage(match.Frame(), {.Damage = 10, .Radius = 0.25_fx, .PositionOffset = {0, 0.25_fx}});
    match.Blue().DealDamage(match.Frame(), {.Damage = 10, .DamageStyle = DamageStyle::Knockdown, .Radius = 2});
    match.Tick();
    // Only Red wears the hat. Its 10 damage is tripled to 30, which leaves 970; Blue's 10 is
    // halved to 5, which leaves 995.
    EXPECT_EQ(match.Blue().Damageable.Health, 970);
    EXPECT_EQ(match.Red().Damageable.Health, 995);
    EXPECT_EQ(match.Red().ActionInfo.CurrentAction, Action::None);
    // The event still reports the style that was sent, even though the knockdown was refused.
    EXPECT_EQ(match.Events<EventCharacterDamaged>().at(0).DamageStyle, DamageStyle::Knockdown);
}

TEST(AutoAim, TurnsOnlyToAVisibleEnemyNearbyAndAhead) {
    struct Case {
        FixedVector2 Position;
        int Team;
        bool Invisible, Taken;
    };
    // The first two rows differ by 0.1 in Y: an enemy slightly ahead is taken, one exactly to the
    // side is not. The third is straight ahead but too far, and the last two are a teammate and an
    // invisible enemy.
    for (const Case& each : {Case{{2, 0.1_fx}, 1, false, true},
                             {{2, 0}, 1, false, false},
                             {{0, 3.3_fx}, 1, false, false},
                             {{1, 1}, 0, false, false},
                             {{1, 1}, 1, true, false}}) {
        Sparring match;
        match.Begin("", each.Team);
        match.Blue().Transform2D.Position = each.Position;
        match.Blue().Fields.Invisible = each.Invisible;
        EXPECT_EQ(match.Red().AutoAim(match.Frame()) != nullptr, each.Taken);
        EXPECT_EQ(match.Red().ForwardDirection().X > 0.9_fx, each.Taken);
        EXPECT_EQ(match.Red().GetBasicAttackTargetPosition(match.Frame(), 1), match.Red().Transform2D.Position)
            << "a step lunges only as far as the stick leans towards its target";
    }
}

TEST(LevelTables, AreSummedClampedAndFallBackWhenEmpty) {
    Sparring match;
    auto& dummy = match.Edit<CharacterSpec>(TEST_DUMMY);
    dummy.SetConfig(tuning::AttackDefense{{{{10, 100}, {20, 200}}}});
    dummy.SetConfig(tuning::AttackMultipliers{{{{1, 2, 3, 4}}}});
    match.Edit<SuperAbilitySpec>("TestHat").SetConfig(tuning::AttackDefense{{{{1, 5}, {2, 6}}}});
    match.Begin();
    match.Red().Fields.CharacterLevel = 12;
    // Level 12 is clamped to the last of two rows, 200, and the hat adds 5 from its own first row,
    // since the character's level doesn't raise the hat's.
    EXPECT_EQ(match.Red().GetMaxHealth(), 205);
    // The attack is 20 + 1 = 21, and the third step multiplies it by 3. There is no fifth
    // multiplier, so step 5 below gets the plain 21.
    EXPECT_EQ(match.Red().GetBasicAttackDamage(3), 63);
    EXPECT_EQ(match.Red().GetBasicAttackDamage(5), 21);

    // The table is replaced while the match runs, and the next call already sees it. Without rows
    // the base health falls back to 10, with the hat's 5 on top, and the log says so once.
    dummy.SetConfig(tuning::AttackDefense{});
    EXPECT_EQ(match.Red().GetMaxHealth(), 15);
    EXPECT_EQ(match.Log.Count("Using default character base health"), 1);
}

} // namespace
} // namespace tussel::test
