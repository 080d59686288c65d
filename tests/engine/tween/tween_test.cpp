/*
 * Checks tween timing by running a test world for set spans and comparing a card's scale, position
 * and completion count with values worked out by hand. The fixture builds the world before the
 * card that lives in it, and tests pass the shared callback to see whether an end was reached.
 */
#include "engine/tween/tween.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

class Tweening : public testing::Test {
protected:
    test::TestWorld Game;
    SceneObject& Card = Game.Scene().AddChild("Card");
    int Completions = 0;
    std::function<void()> Complete = [this] { ++Completions; };
};

TEST_F(Tweening, StartsFromWhereTheDelayLeavesItAndEndsExactly) {
    Tweens::Scale(Card, 5, 1).Delayed(1).Eased(Ease::CubicOut).OnComplete(Complete);
    Tweens::MoveLocalY(Card, 8, 2);
    Card.SetLocalScale(3);
    Card.SetActive(false);
    Game.Run(1.5f);
    // The scale tween reads its start when the delay ends, so it begins at 3, and half a second
    // later it is 1 - 0.5^3 = 0.875 of the way.
    EXPECT_NEAR(Card.LocalScale().x, 3 + 2 * 0.875f, 1e-3);
    EXPECT_NEAR(Card.LocalPosition().y, 6, 1e-3);
    Game.Run(1);
    EXPECT_EQ(Card.LocalScale(), Vector3(5));
    EXPECT_EQ(Completions, 1);
}

TEST_F(Tweening, CancellingAnObjectTakesItsWholeSequence) {
    SceneObject& other = Game.Scene().AddChild("Other");
    TweenSequence(Card)
        .Then(Tweens::Scale(other, 2, 1))
        .Call(Complete)
        .Pause(1)
        .Then(Tweens::Scale(other, 0, 1))
        .Call(Complete);
    Game.Run(2.5f);
    Tweens::Cancel(Card);
    Game.Run(1);
    // At 2.5 s the last scaling was halfway from 2 to 0.
    EXPECT_NEAR(other.LocalScale().x, 1, 1e-3);
    EXPECT_EQ(Completions, 1);
}

TEST_F(Tweening, PopsInFromNothingThroughEachPartInTurn) {
    Tweens::MoveLocalY(Card, 8, 1);
    Card.SetLocalScale(3);
    const std::vector<ScaleAnimationPart> parts{{2, 0.5f}, {0.5f, 0.25f}, {1, 0.25f}};
    Tweens::PopIn(Card, parts);
    EXPECT_EQ(Card.LocalScale(), Vector3(0));
    Game.Run(0.5f);
    EXPECT_NEAR(Card.LocalScale().x, 2, 1e-3);
    Game.Run(0.25f);
    EXPECT_NEAR(Card.LocalScale().x, 0.5f, 1e-3);
    Game.Run(0.5f);
    EXPECT_EQ(Card.LocalScale(), Vector3(1));
    // PopIn dropped the earlier move, or y would be 8 by now.
    EXPECT_EQ(Card.LocalPosition().y, 0);
}

TEST_F(Tweening, DiesWithItsObject) {
    Tweens::RotateBy(Card, Axis::UP, 720, 1).OnComplete(Complete);
    Card.Destroy();
    Game.Run(2);
    EXPECT_EQ(Completions, 0);
}

} // namespace
} // namespace tussel
