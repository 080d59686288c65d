/*
 * Checks how the updater turns the walls of two simulation frames into scene objects: when a view
 * appears, is replaced or goes, and how its position and heading follow the wall. Each test edits
 * walls in the verified or the predicted frame, then calls Update, which synchronizes the views
 * and steps the world, and looks at the resulting object through ViewOf. No simulation runs here,
 * so a wall changes only when a test changes it.
 */
#include "lockstep/session/lockstep_session_config.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/host/sim_game.h"
#include "support/test_world.h"
#include "view/entities/entity_view_updater.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using enum EntityViewCreateMode;

/// An updater, with a verified and a predicted frame that the test fills by hand.
class EntityViews : public testing::Test {
protected:
    EntityViews() {
        ViewTemplates::Register("Plain", [](SceneObject&) {});
        ViewTemplates::Register(
            "Certain", [](SceneObject&) {}, Verified);
        ViewTemplates::Register(
            "Turned", [](SceneObject& root) { root.Add<RotationOffset>().SetOffset(AngleAxis(90, Axis::UP)); });
        World.Step();
    }

    std::unique_ptr<Frame> NewFrame() {
        const RuntimeConfig config{.Map = {"ArenaGameMode"}, .SimulationConfig = {SimulationConfig::DEFAULT_GUID}};
        auto frame = Game.CreateFrame({}, RuntimeConfig::ToByteArray(config));
        // CreateFrame hands out a pointer to a base type, so ownership is released and taken up
        // again as the derived type. The cast is unchecked and relies on SimGame making a Frame.
        return std::unique_ptr<Frame>(static_cast<Frame*>(frame.release()));
    }

    static Wall& AddWall(Frame& frame, std::string_view view) {
        Wall& wall = *frame.CreateWall();
        wall.ViewRef = EntityViewRef::FromGuid(view);
        return wall;
    }

    static void Remove(Frame& frame, Wall& wall) {
        frame.DestroyWall(&wall);
        frame.PostSimulateCleanup();
    }

    void Update() {
        Updater.Synchronize(Certain.get(), Predicted.get());
        World.Step();
    }

    // Only for a wall that has a view at that moment, since the result is dereferenced at once.
    // Where a view may be missing, the tests ask the updater's GetObject instead.
    SceneObject& ViewOf(const Wall& wall) const { return WeakHandle(Updater.GetObject(wall.Handle))->Owner(); }

    SimContent Content;
    SimGame Game;
    test::TestWorld World;
    // Both frames are made through Game, so they must stay declared below it: members are
    // initialised in the order of their declaration.
    std::unique_ptr<Frame> Certain = NewFrame();
    std::unique_ptr<Frame> Predicted = NewFrame();
    EntityViewUpdater& Updater = World.Scene().AddChild("Updater").Add<EntityViewUpdater>();
};

TEST_F(EntityViews, AViewFollowsOnlyTheFrameThatItsTemplateNames) {
    Wall& certain = AddWall(*Predicted, "Certain");
    Wall& plain = AddWall(*Predicted, "Plain");
    // Copied now, because the wall is destroyed before the handle is looked up again.
    const EntityHandle plainHandle = plain.Handle;
    Update();
    EXPECT_FALSE(Updater.GetObject(certain.Handle));
    const WeakHandle<SceneObject> plainView = ViewOf(plain);

    // The first wall added to each frame is expected to get the same handle, which is why the view
    // of this verified wall is then found through the predicted one. The second walls pair up
    // likewise: the verified "Plain" stays, yet the view goes with the predicted wall.
    Wall& verified = AddWall(*Certain, "Certain");
    AddWall(*Certain, "Plain");
    Remove(*Predicted, plain);
    Update();
    EXPECT_EQ(ViewOf(certain).Name, "Certain");
    EXPECT_FALSE(Updater.GetObject(plainHandle));
    EXPECT_FALSE(plainView);

    Remove(*Certain, verified);
    Update();
    EXPECT_FALSE(Updater.GetObject(certain.Handle));
}

TEST_F(EntityViews, AnotherAssetReplacesTheViewWithItsOffset) {
    Wall& wall = AddWall(*Predicted, "Turned");
    Updater.Interpolation = EntityViewUpdater::InterpolationBehaviour::TeleportAlways;
    Update();
    const WeakHandle<SceneObject> first = ViewOf(wall);
    // Unturned, a view faces along z; the template's 90 degrees about the up axis bring that round
    // to x.
    EXPECT_NEAR(first->Forward().x, 1, 1e-4);

    wall.ViewRef = EntityViewRef::FromGuid("Plain");
    Update();
    EXPECT_FALSE(first);
    EXPECT_NEAR(ViewOf(wall).Forward().z, 1, 1e-4);

    wall.ViewRef = EntityViewRef::FromGuid("NoSuchTemplate");
    Update();
    EXPECT_FALSE(Updater.GetObject(wall.Handle));
    // The one child left is the updater's own object, so neither of the replaced views stays
    // behind in the scene.
    EXPECT_EQ(World.Scene().ChildCount(), 1);
}

TEST_F(EntityViews, ShortMovesAreSmoothedAndLongOnesJump) {
    struct Case {
        Fixed Move;
        bool TeleportOnce;
        float Shown;
    };
    // A move of 2 is still smoothed and shows a sixth of the way after one update, 0.333; 2.01 is
    // shown in full at once. The last row would be short enough to smooth, but the single teleport
    // asked for shows all of it.
    for (const Case& row : {Case{2, false, 2.0f / 6}, Case{2.01_fx, false, 2.01f}, Case{1, true, 1}}) {
        Wall& wall = AddWall(*Predicted, "Plain");
        Update();
        wall.Transform2D.Position.X = row.Move;
        if (row.TeleportOnce) {
            Updater.SetTeleportOnce();
        }
        Update();
        EXPECT_NEAR(ViewOf(wall).Position().x, row.Shown, 1e-3);
        EXPECT_EQ(Updater.Interpolation, EntityViewUpdater::InterpolationBehaviour::Interpolate);
    }
}

TEST_F(EntityViews, HeightBecomesUpAndAnAnticlockwiseHeadingTurnsLeft) {
    Wall& wall = AddWall(*Predicted, "Plain");
    wall.Transform2D.Position = {3, 4};
    // A quarter turn anticlockwise from z points along negative x. The plane's second coordinate
    // becomes the scene's z, and the height its y.
    wall.Transform2D.Rotation = Fixed::PI / 2;
    wall.ZAxis.PositionZ = 1.5_fx;
    Update();
    EXPECT_LT(Length(ViewOf(wall).Position() - Vector3(3, 1.5f, 4)), 1e-4);
    EXPECT_NEAR(ViewOf(wall).Forward().x, -1, 1e-3);

    // However far it jumps, it turns gradually.
    wall.Transform2D = {.Position = {30, 4}};
    Update();
    EXPECT_NEAR(ViewOf(wall).Position().x, 30, 1e-3);
    EXPECT_LT(ViewOf(wall).Forward().x, -0.9);
}

TEST_F(EntityViews, OnlyAViewOfAnEntityTurnsOnStartAndSurvivesAsALevelObject) {
    const auto build = [](SceneObject& root) {
        auto& turn = root.Add<RotateObjectOnStart>();
        turn.StartOffset = {0, 90, 0};
        turn.RotationTime = 0.5f;
        root.Add<LevelObject>();
    };
    const WeakHandle<SceneObject> placed = World.Scene().Instantiate(ViewTemplates::Register("Gem", build).Build);
    const Wall& wall = AddWall(*Predicted, "Gem");
    Update();
    EXPECT_FALSE(placed);
    EXPECT_NEAR(ViewOf(wall).Forward().x, 1, 1e-2);

    // Outlasts the rotation time of 0.5 s, after which no offset may remain.
    World.Run(0.6f);
    EXPECT_EQ(ViewOf(wall).Get<RotationOffset>().GetOffset(), Quaternion());
}

} // namespace
} // namespace tussel
