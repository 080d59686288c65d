/*
 * Steps characters and a crate through the floor map and checks where they end up, first in the
 * plane and then along the height axis. Expected distances rest on the fixed tick length, and
 * walls are edited before the match begins.
 */
#include "lockstep/navigation/sim_map.h"
#include "sim/state/config/game_data.h"
#include "sim/support/sparring.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

TEST(Movement, GainsAQuarterOfFullSpeedATickAndStopsAtWalls) {
    TestMatch match;
    match.Play({{}});
    Character& runner = match.Player(0);
    match.Pad(0).Stick = FixedVector2::RIGHT;
    match.Tick();
    EXPECT_EQ(runner.DynamicBody.Velocity, FixedVector2(1, 0));
    match.Tick(10);
    EXPECT_EQ(runner.DynamicBody.Velocity, FixedVector2(4, 0));
    EXPECT_EQ(runner.ForwardDirection(), FixedVector2::RIGHT);
    match.Tick(200);
    // Two hundred ticks at speed 4 would cover more than 26 units, so it is the wall that holds
    // the runner near 19.5.
    EXPECT_NEAR(runner.Transform2D.Position.X.ToDouble(), 19.5, 0.05);
}

TEST(Movement, AForcedMoveIgnoresTheStickAndEndsAtRest) {
    TestMatch match;
    match.Play({{}});
    Character& runner = match.Player(0);
    match.Pad(0).Stick = FixedVector2::RIGHT;
    // The vector is the whole distance: 3 over ten ticks is 0.3 a tick, and nine travelled ticks
    // give 2.7.
    runner.SetForcedMovement({0, 3}, match.Frame().DeltaTime() * 10, nullptr);
    EXPECT_EQ(match.TickUntil([&] { return !runner.IsForcingMovement(); }), 10);
    EXPECT_NEAR(runner.Transform2D.Position.Y.ToDouble(), 2.7, 0.01) << "the last tenth is not travelled";
    EXPECT_EQ(runner.Transform2D.Position.X, 0);
    EXPECT_EQ(runner.DynamicBody.Velocity, FixedVector2::ZERO);
}

TEST(HeightAxis, LetsThingsFlyOverLowObstaclesAndOverCharacters) {
    // The crate starts at height 2. A wall of 1.5 lets it pass, one of exactly 2 stops it, and a
    // height of 0 blocks like a wall without a top.
    for (const auto& [wallHeight, passes] : {std::pair{1.5_fx, true}, {2_fx, false}, {0_fx, false}}) {
        Sparring match;
        for (StaticCollider2D& wall : match.Edit<SimMap>(TEST_FLOOR).StaticColliders) {
            wall.Height = wallHeight;
        }
        match.Begin();
        CarryableItem& item = match.AddCrate({0, -2});
        item.ZAxis.PositionZ = 2;
        for (int tick = 0; tick < 120; ++tick) {
            // Setting the speed anew each tick keeps the crate from slowing down short of the
            // wall. Unblocked, it would cover about 32 units, passing over red at the origin.
            item.DynamicBody.Velocity = {0, 8};
            match.Tick();
        }
        EXPECT_EQ(item.Transform2D.Position.Y > 22, passes);
        EXPECT_EQ(match.Red().Transform2D.Position, FixedVector2::ZERO);
    }
}

TEST(HeightAxis, HoldsThingsOnTheFloorOrInFreeFallAtTheDeathBarrier) {
    Sparring match;
    match.Begin();
    match.Red().ZAxis.PositionZ = 1;
    // Free fall takes blue through the floor at 0, where red comes to rest, down to the barrier.
    match.Blue().ZAxis.FreeFall = true;
    match.Tick(60);
    EXPECT_EQ(match.Red().ZAxis.PositionZ, 0);
    EXPECT_EQ(match.Blue().ZAxis.PositionZ, GameData::Constants().DeathBarrierZPosition);
}

} // namespace
} // namespace tussel::test
