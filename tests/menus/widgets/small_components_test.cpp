/*
 * Runs small menu components in a bare world or canvas and checks what they did to labels,
 * parents, rotations, materials and pooled previews. Fields are set before the first step wherever
 * a component acts on start, and time passes only through Step() and Run(). Objects that may die
 * during a test are watched through weak handles, because a plain reference to them could not be
 * asked whether they are alive.
 */
#include "engine/render/renderer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "menus/widgets/counters.h"
#include "menus/widgets/delayed_component_call.h"
#include "menus/widgets/monospaced_text.h"
#include "menus/widgets/renderer_extensions.h"
#include "menus/widgets/renderer_texture_pooling.h"
#include "menus/widgets/rotations.h"
#include "menus/widgets/small_components.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

TEST(DelayedCall, RunsInALaterFrameOnlyWhileItsObjectLives) {
    TestWorld world;
    // One case lets the call happen with a delay of 0, and the other two end the object before its
    // 0.5 seconds are over. KeepGlobalRotation merely serves as a component to hang the call on.
    for (const std::string_view ending : {"", "deactivated", "destroyed"}) {
        SceneObject& object = world.Scene().AddChild("Caller");
        const WeakHandle<Component> component = object.Add<KeepGlobalRotation>();
        int calls = 0;
        DelayedComponentCall::DelayedCall(*component, ending.empty() ? 0 : 0.5f, [&] { ++calls; });
        // Even a delay of 0 does not run the call on the spot.
        EXPECT_EQ(calls, 0);
        world.Step();
        if (ending == "deactivated") {
            // Switching the object back on must not revive the call: the frame spent inactive has
            // already cancelled it.
            object.SetActive(false);
            world.Step();
            object.SetActive(true);
        } else if (ending == "destroyed") {
            object.Destroy();
        }
        // Outlasts the longest delay within this pass of the loop, as the callback refers to a
        // counter that ends with the pass.
        world.Run(1);
        EXPECT_EQ(calls, ending.empty() ? 1 : 0) << ending;
    }
}

TEST(MenuUtil, TagsTextAsMonospacedInTheShortestDecimalForm) {
    // 0.6f is not exactly 0.6, so printing all its digits would give a longer number. The shortest
    // form that reads back as the same float is wanted, and a whole number gets no decimal point.
    EXPECT_EQ(MenuUtil::GetMonospacedText("+25", 0.6f), "<mspace=0.6em>+25</mspace>");
    EXPECT_EQ(MenuUtil::GetMonospacedText("7", 1), "<mspace=1em>7</mspace>");
}

TEST(SmallComponents, CopyLabelTextsUpAndDown) {
    TestWorld world;
    SceneObject& parent = world.Scene().AddChild("Parent");
    Label& parentLabel = parent.Add<Label>();
    SceneObject& source = parent.AddChild("Source");
    Label& sourceLabel = source.Add<Label>();
    sourceLabel.Text = "12";
    Label& childLabel = source.AddChild("Child").Add<Label>();
    // A child without a label, which the copying has to pass over.
    source.AddChild("Plain");
    source.Add<CopyTextToChildren>().RefreshEveryFrame = true;
    source.Add<CopyTextToParent>().RefreshEveryFrame = true;
    world.Step();
    EXPECT_EQ(childLabel.Text, "12");
    EXPECT_EQ(parentLabel.Text, "12");

    sourceLabel.Text = "13";
    // One frame is enough for both directions, since each copy reads the source label directly.
    world.Step();
    EXPECT_EQ(childLabel.Text, "13");
    EXPECT_EQ(parentLabel.Text, "13");
}

TEST(SmallComponents, SelfDestructEndsItsObjectOnTimeEvenWhenHidden) {
    TestWorld world;
    SceneObject& object = world.Scene().AddChild("Doomed");
    object.Add<SelfDestruct>().SelfDestructIn = 1;
    const WeakHandle<SceneObject> doomed = object;
    // No time set, no end.
    const WeakHandle<SceneObject> keeper = world.Scene().AddChild("Keeper");
    keeper->Add<SelfDestruct>().SelfDestructIn = 0;
    world.Run(0.5f);
    object.SetActive(false);
    EXPECT_TRUE(doomed);
    // Brings the total to 1.1 seconds, past the limit of 1. The 0.6 spent hidden must count, or
    // the object would still be alive.
    world.Run(0.6f);
    EXPECT_FALSE(doomed);
    world.Run(5);
    EXPECT_TRUE(keeper);
}

TEST(SmallComponents, MovedObjectsStayWhereTheyAreInTheWorld) {
    for (const bool destroyed : {false, true}) {
        TestWorld world;
        SceneObject& panel = world.Scene().AddChild("Panel");
        panel.SetLocalPosition({10, 0, 0});
        SceneObject& glow = panel.AddChild("Glow");
        glow.SetLocalPosition({5, 0, 0});
        const WeakHandle<SceneObject> target = glow;
        panel.Add<UnparentOnDisable>().UnparentTargets = {glow, panel.AddChild("Gone")};
        // Leaves a dead handle among the targets, which must not keep Glow from being moved. Glow
        // is child 0 and Gone is child 1.
        panel.Child(1).Destroy();
        world.Step();
        if (destroyed) {
            panel.Destroy();
        } else {
            panel.SetActive(false);
        }
        world.Step();
        // Stops here on failure, because the lines below go through the handle.
        ASSERT_TRUE(target) << destroyed;
        EXPECT_TRUE(target->IsActiveInScene());
        EXPECT_EQ(target->Parent(), &world.Scene());
        // 10 from the panel and 5 of its own. Keeping just the local position would give 5.
        EXPECT_EQ(target->Position(), Vector3(15, 0, 0));
    }

    TestWorld world;
    SceneObject& holder = world.Scene().AddChild("Holder");
    holder.SetLocalPosition({0, 3, 0});
    SceneObject& moved = world.Scene().AddChild("Moved");
    moved.SetLocalPosition({1, 0, 0});
    auto& change = world.Scene().AddChild("Mover").Add<ChangeParentOnStart>();
    change.MoveTarget = moved;
    change.NewParent = holder;
    world.Step();
    EXPECT_EQ(moved.Parent(), &holder);
    // The world position is unchanged under a parent at height 3, so the local one has become (1,
    // -3, 0).
    EXPECT_EQ(moved.Position(), Vector3(1, 0, 0));
}

TEST(SmallComponents, KeepGlobalRotationHoldsItsObjectStillWhileItsParentTurns) {
    TestWorld world;
    SceneObject& wheel = world.Scene().AddChild("Wheel");
    wheel.Add<RotateOverTime>().RotationPerSec = {0, 0, 90};
    SceneObject& rider = wheel.AddChild("Rider");
    rider.Add<KeepGlobalRotation>();
    SceneObject& spoke = wheel.AddChild("Spoke");
    world.Run(1);
    // The spoke shows that the wheel really turns its children, without which the rider's check
    // would prove nothing. The margin of 2 degrees allows for time passing in whole frames.
    EXPECT_NEAR(ToEuler(spoke.Rotation()).z, 90, 2);
    // The dot product of two unit quaternions is 1 when they are equal.
    EXPECT_NEAR(glm::dot(rider.Rotation(), Quaternion()), 1, 1e-4f);
}

TEST(SliderValue, ShowsTheSliderAboveItExactlyAtFirstAndWholeAfterAChange) {
    TestCanvas ui;
    auto& slider = AddOnImage<Slider>(ui.Root, {{0, 0}, {400, 40}});
    // Set before the value, so that 2.5 and 7.9 both lie within the range.
    slider.Max = 10;
    slider.SetValue(2.5f);
    Label& caption = AddAt<Label>(slider, {{0, 0}, {100, 40}});
    caption.Owner().Add<SliderValue>();
    ui.Step();
    EXPECT_EQ(caption.Text, "2.5");
    slider.SetValue(7.9f);
    // 7.9 is cut to 7, not rounded to 8, and the caption follows without another frame.
    EXPECT_EQ(caption.Text, "7");
}

TEST(RendererExtensions, SwapsEachMaterialThatHasAMenuVariant) {
    TestWorld world;
    auto& renderer = world.Scene().AddChild("Model").Add<MeshRenderer>();
    renderer.SetMaterials({Material::Load("toon"), Material::Load("metal"), Material::Load("glare")});
    // Gives the third slot its own copy, whose name gains a suffix. The swap has to see past that
    // suffix to find glare_Menu, while metal has no variant and stays.
    renderer.OwnMaterial(2);
    ASSERT_EQ(renderer.Materials()[2]->Name, "glare (Instance)");
    RendererExtensions::ChangeMaterialsToMenuMaterials(renderer);
    std::vector<std::string> names;
    for (const MaterialRef& material : renderer.Materials()) {
        names.push_back(material->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"toon_Menu", "metal", "glare_Menu"}));
}

// Stands in for a real preview: the pool needs a component with Remove3dObjects, and this one
// counts the calls.
struct FakePreview final : Component {
    int Emptied = 0;
    void Remove3dObjects() { ++Emptied; }
};

TEST(PreviewPool, HandsOutTheFirstFreePreviewEmptied) {
    TestWorld world;
    // The list is filled inside the callback, so the pool has its previews by the time Instantiate
    // returns. They are already switched off then, with no frame run.
    auto& pool = world.Scene().Instantiate([](SceneObject& object) -> PreviewPool<FakePreview>& {
        auto& added = object.Add<PreviewPool<FakePreview>>();
        for (int i = 0; i < 2; ++i) {
            added.CharacterRenderers.emplace_back(object.AddChild("Preview").Add<FakePreview>());
        }
        return added;
    });
    FakePreview& first = *pool.CharacterRenderers[0];
    EXPECT_FALSE(first.Owner().IsActive());
    EXPECT_EQ(pool.ReserveParent(), &first);
    EXPECT_EQ(pool.ReserveParent(), pool.CharacterRenderers[1].Get());
    // A pool with nothing free returns null and does not hand out a preview twice.
    EXPECT_EQ(pool.ReserveParent(), nullptr);
    pool.FreeParent(first);
    EXPECT_EQ(first.Emptied, 1);
    EXPECT_EQ(pool.ReserveParent(), &first);
    // The count went from 1 to 2 across the last ReserveParent alone, so a preview is emptied as
    // it is handed out.
    EXPECT_EQ(first.Emptied, 2);
    pool.ResetAllCharacterRenderers();
    EXPECT_FALSE(first.Owner().IsActive() || pool.CharacterRenderers[1]->Owner().IsActive());
}

} // namespace
} // namespace tussel::test
