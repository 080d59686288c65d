#include "sim/support/test_match.h"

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
    EXPECT_NEAR(runner.Transform2D.Position.X.ToDouble(), 19.5, 0.05);
}

} // namespace
} // namespace tussel::test
