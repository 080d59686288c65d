/*
 * Feeds finger and key events to the device input and compares the touches of each frame as text.
 * Placing, moving and lifting are queued between frames, and a step turns them into touch phases.
 * Key presses take the same path, as fingers placed on the stick or a button.
 */
#include "engine/host/key_fingers.h"
#include "engine/input/device_input.h"
#include "support/test_world.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tussel {
namespace {

class Fingers : public testing::Test {
protected:
    /// Runs frames and describes their touches, with a bar after each frame.
    std::string Frames(int count) {
        // Indexed by the numeric value of the touch phase, so the order must match that enum.
        constexpr const char* PHASES[] = {"began", "moved", "still", "ended", "cancelled"};
        std::string seen;
        for (; count > 0; --count, seen += "|") {
            Game.Step();
            for (const Touch& touch : Input.Touches()) {
                seen += fmt::format("{}@{:.0f},{:.0f} ", PHASES[static_cast<int>(touch.Phase)], touch.Position.x,
                                    touch.Position.y);
            }
        }
        return seen;
    }

    test::TestWorld Game;
    DeviceInput& Input = DeviceInput::Current();
};

TEST_F(Fingers, TwoTapsWithinOneFrameAreBothSeenWhole) {
    // Finger 7 is used twice before a frame runs. Its four events are spread over four frames, one
    // phase each, and the fifth frame is empty.
    for (const float x : {1, 2}) {
        Input.PlaceFinger(7, {x, 0});
        Input.LiftFinger(7);
    }
    EXPECT_EQ(Frames(5), "began@1,0 |ended@1,0 |began@2,0 |ended@2,0 ||");
}

TEST_F(Fingers, ThePointerStaysWithTheFirstFinger) {
    Input.PlaceFinger(1, {1, 1});
    Frames(1);
    Input.PlaceFinger(2, {2, 2});
    Input.PlaceFinger(1, {5, 5});
    EXPECT_EQ(Frames(1), "moved@5,5 began@2,2 |");
    EXPECT_EQ(Input.Pointer().Position, Vector2(5, 5));
    // Down lasts for the frame of the press alone, which was the one before.
    EXPECT_FALSE(Input.Pointer().Down);

    Input.CancelFingers();
    EXPECT_EQ(Frames(1), "cancelled@5,5 cancelled@2,2 |");
    EXPECT_TRUE(Input.Pointer().Up);
}

TEST_F(Fingers, KeysHoldTheStickFromItsCentreAndPressButtons) {
    KeyFingers& keys = KeyFingers::Current();
    keys.SetKey(FingerKey::W, true);
    EXPECT_EQ(Frames(1), "|");

    keys.SetTargets({.StickCenter = Vector2(200, 200), .StickReach = 100, .Space = Vector2(900, 100)});
    EXPECT_EQ(Frames(2), "began@200,200 |moved@200,300 |");
    // Up and left together stay within the reach of 100: each axis moves 100 * 0.707, from 200 to
    // 271 and 129. E has no target and therefore places no finger.
    keys.SetKey(FingerKey::Left, true);
    keys.SetKey(FingerKey::Space, true);
    keys.SetKey(FingerKey::E, true);
    EXPECT_EQ(Frames(1), "moved@129,271 began@900,100 |");
    keys.ReleaseAll();
    // This frame still reports the fingers ending, so the check waits for the next.
    Frames(1);
    EXPECT_EQ(Frames(1), "|");
}

} // namespace
} // namespace tussel
