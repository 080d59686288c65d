/*
 * Plays each weapon's attacks on a simulated range and compares the hits, as tick, damage and
 * style, with values worked out from the weapon's own specs, so retuning a spec moves the
 * expectation with it. A test edits specs, calls Begin to place a wielder and a target, presses
 * Tap or Special, runs ticks and then reads HitsOnTarget and the events. The table from
 * SpecialCases feeds both the timing test and the reach test, and its functions are called after
 * the run to compute what should have happened.
 */
#include "sim/equipment/range.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/projectiles/basic_projectile.h"
#include "sim/state/projectiles/thrown_projectiles.h"
#include "sim/state/weapons/bomb_specs.h"
#include "sim/state/weapons/devu_ravov_weapons.h"
#include "sim/state/weapons/hammer_specs.h"
#include "sim/state/weapons/spear_specs.h"
#include "sim/state/weapons/sword_specs.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using enum DamageStyle;
using Action = CharacterActionType;

/// A hit dealt by an attack system is applied in the tick after.
int Lands(Fixed delay) {
    return TicksOf(delay) + 1;
}

/// Taps all the while, as an eager player does, and keeps the target where it stood.
void Mash(Range& range, int ticks) {
    // Taken once before the loop, because a hit can push the target; without the reset in each
    // tick the later combo steps would meet it somewhere else or miss it.
    const FixedVector2 place = range.Target().Transform2D.Position;
    for (int tick = 0; tick < ticks; ++tick) {
        range.Target().Transform2D.Position = place;
        // Down on even ticks and up on odd ones, so the button is pressed anew every second tick
        // instead of being held.
        range.Pad(0).Tap = tick % 2 == 0;
        range.Tick();
    }
}

// The start of each later step is summed up in elapsed from the durations of the steps before it,
// so a wrong duration in one step shows as a shifted tick in all that follow.
TEST(Melee, EachStepHitsAfterItsWindUpForItsOwnMultiplierAndTheComboWrapsAround) {
    for (const char* weapon : {"SwordDashSpec", "DevuRavovTeleportSpec", "HammerSpinSpec", "SpearDashSpec"}) {
        SCOPED_TRACE(weapon);
        Range range;
        // Distinct values show which multiplier a step used: 0.5, 0.75 and 1.25 become 50, 75 and
        // 125 damage. The 9 belongs to no combo step and would stand out as 900.
        range.Edit<CharacterSpec>(TEST_DUMMY).AttackMultipliers = {{0.5_fx, 0.75_fx, 1.25_fx, 9}};
        range.Begin(weapon, "", {0, 1.5_fx});
        const auto& spec = dynamic_cast<const MeleeSpec&>(range.Me().BasicWeapon());
        // Null for weapons whose combo has two steps; they go from the second step straight back
        // to the first.
        const auto* longCombo = dynamic_cast<const ThreeStepMeleeSpec*>(&spec);
        Mash(range, 70);

        const auto& first = spec.Attack1;
        const auto& second = spec.Attack2;
        Hits expected{{Lands(first.ActivationTime), 50, first.DamageStyle}};
        std::vector<Action> steps{Action::BasicAttack, Action::ComboAttack1};
        // The second step starts when the first has run its time plus the frames frozen by its
        // hit, less one. With 10 ticks of action and 3 frozen frames that is tick 12, and a
        // wind-up of 4 ticks then lands at 12 + 5 = 17.
        int elapsed = TicksOf(first.ActionTime) + first.HitStopFrames - 1;
        // The spear's second step is a flurry that shares the 75 damage among three stabs of 25,
        // at set ticks after the step begins. Its stabs add no frozen frames, so elapsed grows by
        // the action time alone.
        if (dynamic_cast<const SpearSpec*>(&spec)) {
            for (const int stab : {8, 15, 22}) {
                expected.push_back({elapsed + stab, 25, second.DamageStyle});
            }
            elapsed += TicksOf(second.ActionTime);
        } else {
            expected.push_back({elapsed + Lands(second.ActivationTime), 75, second.DamageStyle});
            elapsed += TicksOf(second.ActionTime) + second.HitStopFrames - 1;
        }
        if (longCombo) {
            expected.push_back({elapsed + Lands(longCombo->Attack3.ActivationTime), 125, Knockdown});
            steps.push_back(Action::ComboAttack2);
        }
        // The step after the last must be the first one again, which is what proves the wrap.
        steps.push_back(Action::BasicAttack);

        // Mashing runs on into the next round of the combo, so surplus hits are cut off. If too
        // few landed, resize pads the list with empty hits and the comparison still fails.
        Hits hits = range.HitsOnTarget();
        hits.resize(expected.size());
        EXPECT_EQ(hits, expected);
        std::vector<Action> taken;
        for (const auto& event : range.Events<EventCharacterAction>()) {
            // Events of the target are passed over, and the wielder's actions are collected just
            // up to the number expected.
            if (event.Character == range.Me().EntityRef() && taken.size() < steps.size()) {
                taken.push_back(event.Type);
            }
        }
        EXPECT_EQ(taken, steps);
    }
}

TEST(Melee, AnInterruptedFlurryDoesNotCarryOverToTheNextTap) {
    Range range;
    range.Begin("SpearDashSpec", "", {0, 1.5_fx});
    // Long enough to ask for the second step while the first is still running.
    Mash(range, 8);
    range.TickUntil([&] { return range.Me().ActionInfo.CurrentAction == Action::ComboAttack1; });
    // The stun comes as soon as the flurry has begun, before its first stab, which is due 8 ticks
    // in. The 30 ticks that follow outlast the last stab at 22, so a flurry that ran on regardless
    // would be over too.
    range.TakeHit(1, Stun);
    range.Tick(30);
    // Placed relative to the wielder, who may have moved or turned during the first attack and the
    // stun.
    range.Target().Transform2D.Position = range.Me().ToWorld({0, 1.5_fx});
    range.Tap();
    range.Tick(40);
    // Ticks are counted from the new tap. A single hit at the first step's own wind-up and full
    // damage shows that neither the combo position nor a leftover stab survived the stun.
    EXPECT_EQ(range.HitsOnTarget(),
              (Hits{{Lands(range.Edit<SpearSpec>("SpearSpec").Attack1.ActivationTime), 100, Normal}}));
}

// One special attack, how far ahead the target stands, and a function that computes the expected
// hits from the specs of the range it is given.
struct SpecialCase {
    const char* Weapon;
    Fixed Distance;
    std::function<Hits(Range&, const char*)> Expected;
};

// The member pointer selects which field of the spec is the wind-up, so attacks that name this
// delay differently share one formula.
template <class Spec> Hits OneKnockdownAfter(Range& range, const char* weapon, Fixed Spec::*delay) {
    const Spec& spec = range.Edit<Spec>(weapon);
    return {{Lands(spec.*delay), DamageOf(spec.DamageMultiplier), Knockdown}};
}

Hits Dash(Range& range, const char* weapon) {
    // Reads the spec through the base DashSpec, which serves the sword and the spear alike.
    return OneKnockdownAfter(range, weapon, &DashSpec::AnticipationTime);
}

Hits HammerSpin(Range& range, const char* weapon) {
    return OneKnockdownAfter(range, weapon, &HammerSpinSpec::HitActivationTime);
}

Hits HammerBlow(Range& range, const char* weapon) {
    return OneKnockdownAfter(range, weapon, &HammerSuperHitSpec::HitActivationTime);
}

// Three stuns share the damage in whole numbers, so 200 would come as 66 each. They are half the
// attack's duration apart, plus the frames each hit freezes: a first hit at tick 5 and a gap of 12
// give ticks 5, 17 and 29.
Hits SwordSpin(Range& range, const char* weapon) {
    const auto& spec = range.Edit<SwordSpinSpec>(weapon);
    const int first = Lands(spec.HitActivationTime);
    const int gap = TicksOf(spec.AttackDuration / 2) + spec.HitStopFrames;
    const int damage = DamageOf(spec.DamageMultiplier) / 3;
    return {{first, damage, Stun}, {first + gap, damage, Stun}, {first + 2 * gap, damage, Stun}};
}

Hits Teleport(Range& range, const char* weapon) {
    const auto& spec = range.Edit<DevuRavovTeleportSpec>(weapon);
    // Each phase is turned into ticks by itself, since rounding their sum could give another tick.
    // The extra tick for applying the hit is added once, at the end.
    const int tick = TicksOf(spec.TeleportTime) + TicksOf(spec.AppearDelay) + Lands(spec.DamageDelay);
    return {{tick, DamageOf(spec.DamageMultiplier), Knockdown}};
}

/// The target stands so near that the projectile touches it in its first step.
template <class Spec> auto PointBlank(const char* damaging) {
    // Timing comes from the launcher but damage from another asset, the thing that does the harm,
    // which for a bomb is its explosion. The closure keeps the bare pointer to that name, so
    // callers must pass a string that outlives it, such as a literal.
    return [=](Range& range, const char* weapon) -> Hits {
        return {{Lands(range.Edit<LauncherSpec>(weapon).ActivationTime),
                 DamageOf(range.Edit<Spec>(damaging).DamageMultiplier), Knockdown}};
    };
}

Hits Mine(Range& range, const char* weapon) {
    const auto& mine = range.Edit<MineProjectileSpec>("Mine");
    // Wind-up and fuse are added without the extra tick of Lands, unlike the other attacks here.
    const int tick = TicksOf(range.Edit<MineSpec>(weapon).ActivationTime) + TicksOf(mine.ExplosionTime);
    return {{tick, DamageOf(mine.ExplosionSpec->DamageMultiplier), Knockdown}};
}

// The distance is part of each case: point-blank cases would land later if the target stood
// farther off, and the teleport needs 6.25 because it strikes where it arrives.
std::vector<SpecialCase> SpecialCases() {
    return {{"SwordDashSpec", 1.25_fx, Dash},
            {"SwordSpinSpec", 1.25_fx, SwordSpin},
            {"HammerSpinSpec", 1.25_fx, HammerSpin},
            {"HammerSuperHitSpec", 2, HammerBlow},
            {"SpearDashSpec", 1.5_fx, Dash},
            {"SpearThrowSpec", 1.25_fx, PointBlank<ThrowingSpearSpec>("ThrowingSpear")},
            {"BombLargeSpec", 1.1_fx, PointBlank<ExplosionSpec>("LargeBombExplosion")},
            {"MineSpec", 1.5_fx, Mine},
            {"DevuRavovDarkHitSpec", 1.5_fx, PointBlank<BasicProjectile>("DarkWave")},
            {"DevuRavovTeleportSpec", 6.25_fx, Teleport}};
}

TEST(SpecialAttack, HitsAnEnemyOnTimeSparesATeammateAndIsCancelledByAStun) {
    for (const SpecialCase& special : SpecialCases()) {
        for (const std::string_view target : {"enemy", "teammate", "enemy that stuns"}) {
            SCOPED_TRACE(fmt::format("{}: {}", special.Weapon, target));
            Range range;
            range.Begin(special.Weapon, "", {0, special.Distance}, target == "teammate" ? Range::ALLY : Range::ENEMY);
            range.Special();
            if (target == "enemy that stuns") {
                // The stun deals no damage, so the check for 1000 health below holds for all three
                // targets and also shows that an attack does not hurt its own wielder.
                range.TakeHit(0, Stun);
            }
            // Long enough for every attack to finish, so anything left active or in flight counts
            // as a failure.
            range.Tick(90);
            EXPECT_EQ(range.HitsOnTarget(), target == "enemy" ? special.Expected(range, special.Weapon) : Hits{});
            EXPECT_EQ(range.Me().Damageable.Health, 1000);
            EXPECT_FALSE(range.Me().SpecialAttack.AttackActive);
            EXPECT_TRUE(range.Projectiles().empty());
        }
    }
}

TEST(Weapons, ReachAsFarAsBotsAreTold) {
    for (const SpecialCase& special : SpecialCases()) {
        for (const std::string_view reach : {"basic", "least", "most"}) {
            SCOPED_TRACE(fmt::format("{}, {}", special.Weapon, reach));
            Range range;
            const auto& weapon = range.Edit<SpecialAttackSpec>(special.Weapon);
            // The least distance is raised to 1 so that the target does not stand inside the
            // wielder: a minimum of 0 is tried at 1, a minimum of 2 at 2.
            const Fixed ofSpecial = reach == "most" ? weapon.MaxHitDistance : FixedMath::Max(weapon.MinHitDistance, 1);
            range.Begin(special.Weapon, "", {0, reach == "basic" ? weapon.BasicAttackSpec->HitDistance : ofSpecial});
            reach == "basic" ? range.Tap() : range.Special();
            range.Tick(60);
            // Asks for some hit, not a particular one, since timing and damage are checked in the
            // test above.
            EXPECT_FALSE(range.HitsOnTarget().empty());
        }
    }
}

TEST(Dash, CoversItsDistanceAndThrowsVictimsOffThePath) {
    for (const char* weapon : {"SwordDashSpec", "SpearDashSpec"}) {
        for (const Fixed side : {-1.1_fx, 1.1_fx}) {
            Range range;
            range.Begin(weapon, "", {side, 3});
            range.Special();
            // The duration can be read once the forced movement has begun, after the dash's
            // wind-up.
            range.TickUntil([&] { return range.Me().IsForcingMovement(); });
            const auto* spear = dynamic_cast<const SpearDashSpec*>(&range.Me().Weapon());
            EXPECT_EQ(range.Me().ActionInfo.ForceMoveDuration,
                      spear ? spear->DashTime + spear->SettleTime : range.Edit<SwordDashSpec>(weapon).MoveTime)
                << "the spear slides on through its recovery";
            range.Tick(60);
            EXPECT_NEAR(range.Me().Transform2D.Position.Y.ToDouble(),
                        range.Edit<DashSpec>(weapon).DashDistance.ToDouble(), 1);
            // Dividing by the side folds left and right into one check: a victim thrown from -1.1
            // to -2.5 gives about 2.27. One thrown across the path would give a negative value.
            EXPECT_GT(range.Target().Transform2D.Position.X / side, 2) << weapon;
        }
    }
}

TEST(HammerSpin, DragsItsWielderAndThenRootsIt) {
    Range range;
    // The target stands far off to the side, so the spin runs without hitting it.
    range.Begin("HammerSpinSpec", "", {9, 9});
    const auto& spin = range.Edit<HammerSpinSpec>("HammerSpinSpec");
    EXPECT_EQ(spin.InertiaFactor(range.Frame(), range.Me().SpecialAttack), 1.5_fx);
    range.Special();
    range.Tick(TicksOf(spin.AttackDuration));
    // The stick was not touched, so any change of place comes from the spin itself.
    EXPECT_NE(range.Me().Transform2D.Position, FixedVector2());
    EXPECT_GT(range.Me().ActionInfo.PreventMovementTimer, 0);
    EXPECT_EQ(spin.InertiaFactor(range.Frame(), range.Me().SpecialAttack), 1);
}

TEST(Teleport, StopsShortOfAWallAndTurnsToTheNearestEnemy) {
    Range range;
    range.Begin("DevuRavovTeleportSpec", "", {1.5_fx, 19});
    range.Me().Transform2D.Position = {0, 17};
    const Character& me = range.Me();
    Character& mate = *CharacterCreationUtil::CreateCharacter(range.Frame(), {}, 4, me.Fields.TeamId, me.Spec(), 1,
                                                              me.Weapon(), 1, nullptr, 0);
    // The teammate ends up 1 unit from the arrival point at (0, 19) and the enemy 1.5 units.
    // Facing +X therefore proves that the teammate, though nearer, is passed over.
    mate.Transform2D.Position = {-1, 19};
    range.Special();
    // The vanishing must be awaited first; otherwise the wait for visibility would end at once,
    // before the teleport had begun.
    range.TickUntil([&] { return range.Me().Fields.Invisible; });
    EXPECT_TRUE(range.Me().Damageable.Invulnerable);
    range.TickUntil([&] { return !range.Me().Fields.Invisible; });
    EXPECT_FALSE(range.Me().Damageable.Invulnerable);
    EXPECT_NEAR(range.Events<EventDevuRavovTeleportArrive>().at(0).Position.Y.ToDouble(), 19, 0.01);
    EXPECT_NEAR(range.Me().ForwardDirection().X.ToDouble(), 1, 0.01);
}

TEST(Teleport, CancelledWhileVanishedEndsWhereItBegan) {
    Range range;
    range.Begin("DevuRavovTeleportSpec", "", {1, 1});
    range.Special();
    range.TickUntil([&] { return range.Me().Fields.Invisible; });
    // Resetting in mid-teleport has to undo everything the vanishing changed: visibility,
    // invulnerability and place. The 40 ticks that follow would reveal an arrival or a hit still
    // pending.
    range.Me().Weapon().ResetAttack(range.Frame(), range.Me().SpecialAttack);
    range.Tick(40);
    EXPECT_FALSE(range.Me().Fields.Invisible || range.Me().Damageable.Invulnerable);
    EXPECT_EQ(range.Me().Transform2D.Position, FixedVector2());
    EXPECT_EQ(range.HitsOnTarget(), Hits{});
}

TEST(Bomb, LooksLikeItsWeaponAndBurstsOnceOnTheFloorForTheBasicDamage) {
    for (const auto& [weapon, view] : {std::pair{"BombLargeSpec", "bomb"}, {"MineSpec", "bomb_spiked"}}) {
        Range range;
        // Half of 100 leaves 950 of 1000 health. The nines would expose a burst that used the
        // multiplier of a later step.
        range.Edit<CharacterSpec>(TEST_DUMMY).AttackMultipliers = {{0.5_fx, 9, 9, 9}};
        range.Begin(weapon, "", {1.2_fx, 4});
        range.Tap();
        // Stops one tick short of the burst, while the bomb still exists and its view can be read.
        range.Tick(TicksOf(range.Edit<BombSpec>("BombSpec").HitActivationTime) - 1);
        EXPECT_EQ(range.Projectiles().at(0)->ViewRef, EntityViewRef::FromGuid(view));
        range.Tick(40);
        EXPECT_EQ(range.Target().Damageable.Health, 950);
        EXPECT_GT(range.Target().Transform2D.Position.X, 1.2_fx);
        // Counting the events catches a bomb that bursts twice even if the second burst misses.
        EXPECT_EQ(range.Events<EventSpawnEffect>().size(), 1u);
        EXPECT_EQ(range.Events<EventProjectileHit>().size(), 1u);
    }
}

} // namespace
} // namespace tussel::test
