/*
 * Fires projectiles from a dummy in a Range and checks what they hit, what ends them and what they
 * report. Most tests call Fire on a spec directly, without the weapon that would throw it, and
 * then read hits, events and live projectiles after a number of ticks. The last one goes through
 * the pad, to show that weapon and hat cope when no projectile can be created.
 */
#include "sim/equipment/range.h"
#include "sim/state/projectiles/basic_projectile.h"
#include "sim/state/projectiles/explosion_spec.h"
#include "sim/state/projectiles/thrown_projectiles.h"

namespace tussel::test {
namespace {

// Gives null once no projectile slot is free, which is what ends the loop in the last test.
Projectile* Fire(Range& range, const char* spec, Fixed height = 1) {
    return range.Edit<ProjectileSpec>(spec).Fire(range.Frame(), range.Me(), {0, 0, height});
}

TEST(Projectile, APiercingShotHitsOnceUnlessItMayRepeatAndEndsSilentlyAtItsRange) {
    for (const bool repeats : {false, true}) {
        Range range;
        auto& wave = range.Edit<BasicProjectile>("AuraWave");
        wave.AllowRepeatingHits = repeats;
        range.Begin("", "", {0, 3});
        const Projectile& shot = *Fire(range, "AuraWave");
        Fixed farthest;
        range.TickUntil([&] {
            farthest = FixedMath::Max(farthest, shot.Transform2D.Position.Y);
            return range.Projectiles().empty();
        });
        EXPECT_LE(farthest, wave.MaxDistance);
        // MoveSpeed / 30 is the way covered in one tick, so the shot must get to within one tick
        // of its range without passing it.
        EXPECT_GT(farthest, wave.MaxDistance - wave.MoveSpeed / 30);
        // A repeating wave may hit more than twice, so the count is capped at 2.
        EXPECT_EQ(std::min(range.HitsOnTarget().size(), std::size_t{2}), repeats ? 2u : 1u);
        EXPECT_TRUE(range.Events<EventProjectileHit>().empty());
    }
}

TEST(Projectile, PassesTeammatesAndHeadsAndIsEndedByTheWall) {
    // The ally is met at floor height, while the shot at the enemy flies over its head at height
    // 2.
    for (const auto& [team, height] : {std::pair{Range::ALLY, 0}, {Range::ENEMY, 2}}) {
        Range range;
        range.Begin("", "", {0, 3}, team);
        const Projectile& shot = *Fire(range, "Flame", height);
        // The target stands at 3, so beyond 18 it has been passed and only the wall is left to end
        // the shot.
        range.TickUntil([&] { return shot.Transform2D.Position.Y > 18; });
        range.Tick(10);
        EXPECT_TRUE(range.Projectiles().empty());
        EXPECT_EQ(range.Events<EventProjectileHit>().size(), 1u);
        EXPECT_EQ(range.HitsOnTarget(), Hits{});
    }
}

TEST(Projectile, ASpearPassesThroughDuringItsDelayAndBreaksOnTheFloor) {
    Range range;
    // 0.3 seconds are about 9 ticks, time enough for the spear to pass a target 2 away.
    range.Edit<ThrowingSpearSpec>("ThrowingSpear").CollisionDelay = 0.3_fx;
    range.Begin("", "", {0, 2});
    Fire(range, "ThrowingSpear");
    range.Tick(25);
    EXPECT_EQ(range.HitsOnTarget(), Hits{});
    EXPECT_EQ(range.Events<EventProjectileHit>().size(), 1u);
}

TEST(Projectile, AWallSetsOffABombButOnlyStopsAMine) {
    Range range;
    range.Begin("", "", {9, 0});
    // Close enough to the wall for both projectiles to meet it within a few ticks.
    range.Me().Transform2D.Position = {0, 19};
    Fire(range, "SmallBomb");
    const Projectile& mine = *Fire(range, "Mine");
    range.Tick(5);
    EXPECT_EQ(range.Events<EventSpawnEffect>().at(0).EffectName, "explosion_small");
    range.Tick(25);
    EXPECT_EQ(range.Projectiles().size(), 1u);
    EXPECT_NEAR(mine.Transform2D.Position.Y.ToDouble(), 19.65, 0.1);
    EXPECT_EQ(mine.DynamicBody.Velocity, FixedVector2());
}

TEST(Projectile, ABlastReachesAsFarUpAsItReachesAround) {
    for (const bool above : {false, true}) {
        Range range;
        range.Begin("", "", {1, 0});
        const ExplosionSpec& blast = range.Edit<ExplosionSpec>("LargeBombExplosion");
        // A height of exactly the radius is still hit, and 0.1 more is not.
        range.Target().ZAxis.PositionZ = above ? blast.Radius + 0.1_fx : blast.Radius;
        blast.OnExplosion(range.Frame(), {0, 0, 0}, &range.Me());
        EXPECT_EQ(range.Target().Fields.DamageCount, above ? 0 : 1) << above;
    }
}

TEST(Projectile, WhoseSourceIsGoneIsSeenButHurtsNobody) {
    Range range;
    range.Begin("", "", {0, 3});
    for (const char* spec : {"Mine", "LargeBomb", "ThrowingSpear", "DarkWave"}) {
        Fire(range, spec);
    }
    range.Frame().DestroyEntity(&range.Me());
    // Completes the removal by hand, because the entity is destroyed between ticks.
    range.Frame().PostSimulateCleanup();
    range.Tick(60);
    EXPECT_EQ(range.Events<EventSpawnEffect>().size(), 2u);
    EXPECT_EQ(range.Target().Damageable.Health, 1000);
}

TEST(Projectile, WithEverySlotTakenNothingIsThrown) {
    Range range;
    range.Begin("BombLargeSpec", "HatFireFlamesSpec", {0, 3});
    // Keeps the mines from going off and freeing their slots while the three attacks below are
    // tried.
    range.Edit<MineProjectileSpec>("Mine").ExplosionTime = 100;
    while (Fire(range, "Mine")) {
    }
    range.Tap();
    range.Tick(30);
    range.Special();
    range.Tick(30);
    range.Super();
    range.Tick(30);
    EXPECT_EQ(range.Target().Damageable.Health, 1000);
}

} // namespace
} // namespace tussel::test
