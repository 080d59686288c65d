/*
 * Builds a figure with an arm, a leg and a face, drives it with clips and a controller written as
 * JSON, and reads the outcome from state names and the bones' local positions. Tests set triggers,
 * bools and floats first and then run frames, in which the controller acts on them.
 */
#include "engine/animation/animator.h"
#include "engine/render/art/art_catalog.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

class Animating : public testing::Test {
protected:
    static Animator& AddAnimator(SceneObject& figure) {
        ArtCatalog::Add(ArtKind::Clips, "animator.json", R"({
            "test_rest": {"Keys": {"T": 0}},
            "test_raise": {"Ease": "linear", "Keys": [{"Face": 1}, {"T": 1, "Arm.Move": [0, 1, 0], "Face": 3}]},
            "test_kick": {"Keys": {"Leg.Move": [0, 0, 1], "Arm.Move": [0, 9, 0]}}})");
        ArtCatalog::Add(ArtKind::Controllers, "animator.json", R"({"test_figure": {
            "Triggers": ["Attack", "Combo"], "Bools": ["Dead", "Kicking"], "Floats": {"Pace": 1},
            "States": {
                "Idle": {"Clip": "test_rest"},
                "Die": {"Clip": "test_raise", "On": "Dead", "Fade": 0},
                "Attack": {"Clip": "test_raise", "On": "Attack !Dead", "Speed": "Pace", "Fade": 0.2,
                           "To": {"Combo": "Combo @0.5"}, "Then": "Idle"},
                "Combo": {"Clip": "test_kick", "Fade": 0}},
            "Layers": {"Legs": {"Mask": "Leg", "States": {
                "Free": {}, "Kick": {"Clip": "test_kick", "On": "Kicking", "Fade": 0}}}}}})");
        return figure.Add<Animator>("test_figure");
    }

    Animating() { Arm.SetLocalPosition({2, 0, 0}); }

    test::TestWorld World;
    SceneObject& Figure = World.Scene().AddChild("Figure");
    SceneObject& Arm = Figure.AddChild("Skeleton_Arm");
    SceneObject& Leg = Figure.AddChild("Skeleton_Leg");
    SceneObject& Face = Figure.AddChild("Skeleton_FaceExpression");
    // Declared last because members are built in order: the bones exist before the animator is
    // added.
    Animator& Machine = AddAnimator(Figure);
};

TEST_F(Animating, ATriggerFadesIntoItsStateWhichPlaysAtItsSpeedAndExits) {
    Machine.SetTrigger("Attack");
    Machine.SetFloat("Pace", 2);
    World.Run(0.1f);
    EXPECT_FALSE(Machine.GetBool("Attack"));
    EXPECT_EQ(Machine.CurrentState().Name, "Idle");
    EXPECT_EQ(Machine.NextState().Name, "Attack");
    EXPECT_NEAR(Machine.NextState().NormalizedTime, 0.2, 1e-4);
    // After 0.1 s at Pace 2 the clip is at 0.2, and the 0.2 s fade is half done, so the arm rises
    // 0.2 * 0.5 = 0.1 above its own place. The face holds key 1 and is neither interpolated nor
    // faded.
    EXPECT_LT(Length(Arm.LocalPosition() - Vector3(2, 0.1f, 0)), 1e-3);
    EXPECT_EQ(Face.LocalPosition().y, 1);

    World.Run(0.6f);
    EXPECT_EQ(Machine.CurrentState().Name, "Idle");
    EXPECT_EQ(Arm.LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(Animating, ATriggerWaitsUntilItIsUsedAndSpeedZeroFreezes) {
    Machine.SetTrigger("Combo");
    World.Run(1);
    // The unused Combo trigger is still set. Attack starts at 0.3 and leaves for Combo once past
    // 0.5: 0.1 s brings it to 0.4, another 0.2 s to 0.6.
    Machine.Play("Attack", 0, 0.3f);
    Machine.Speed = 0;
    World.Run(1);
    EXPECT_FLOAT_EQ(Arm.LocalPosition().y, 0.3f);
    Machine.Speed = 1;
    World.Run(0.1f);
    EXPECT_EQ(Machine.CurrentState().Name, "Attack");
    World.Run(0.2f);
    EXPECT_EQ(Machine.CurrentState().Name, "Combo");
}

TEST_F(Animating, ALastingConditionDoesNotRestartItsStateAndALayerMovesOnlyItsMask) {
    Machine.SetBool("Dead", true);
    Machine.SetBool("Kicking", true);
    World.Run(0.5f);
    // Restarting Die on each frame would hold the arm near 0. The kick clip also lifts the arm by
    // 9, which the Legs mask keeps out.
    EXPECT_NEAR(Arm.LocalPosition().y, 0.5, 1e-3);
    EXPECT_EQ(Leg.LocalPosition().z, 1);
}

TEST_F(Animating, DeactivationResetsItUnlessItKeepsItsState) {
    for (const bool keep : {true, false}) {
        Machine.KeepStateWhenInactive = keep;
        Machine.SetBool("Dead", true);
        World.Step();
        Figure.SetActive(false);
        Figure.SetActive(true);
        World.Step();
        // Idle shows that the reset clears Dead too, since a Dead left set would lead straight
        // back to Die.
        EXPECT_EQ(Machine.CurrentState().Name, keep ? "Die" : "Idle");
    }
}

} // namespace
} // namespace tussel
