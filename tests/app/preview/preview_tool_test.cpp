/*
 * Checks how the character preview finds hit areas in a weapon's fields, turns them into rings of
 * points and shows the time of an action. The first tests call its static helpers on specs, on
 * plain JSON and on numbers. The last two put a preview into a test world, where a change to its
 * fields shows up only after the world has stepped.
 */
#include "app/preview/character_preview.h"
#include "base/json.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "sim/state/weapons/bomb_specs.h"
#include "sim/state/weapons/hammer_specs.h"
#include "sim/state/weapons/spear_specs.h"
#include "sim/state/weapons/sword_specs.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using namespace testing;

// Builds the fixed-point values from whole quarters, so the arguments should be multiples of 0.25.
// A radius of 1.5 becomes 6 / 4 and stays exact, while 0.3 would be cut to 1 / 4.
template <class Spec> Spec MeleeWith(float radius, Vector2 position) {
    Spec spec;
    spec.HitRadius = Fixed(static_cast<int>(radius * 4)) / 4;
    spec.HitPosition = {Fixed(static_cast<int>(position.x * 4)) / 4, Fixed(static_cast<int>(position.y * 4)) / 4};
    return spec;
}

TEST(PreviewTool, FindsTheMeleeHitAreaByItsFieldsAndNoneOnABomb) {
    const SwordSpec sword = MeleeWith<SwordSpec>(1.5f, {0.25f, 2});
    const SpearSpec spear = MeleeWith<SpearSpec>(1, {0, 3});
    const HammerSpec hammer = MeleeWith<HammerSpec>(2, {0, 1.5f});
    for (const SimAsset* spec : std::initializer_list<const SimAsset*>{&sword, &spear, &hammer}) {
        const auto areas = CharacterPreview::HitAreasOf(*spec);
        ASSERT_THAT(areas, SizeIs(1));
        EXPECT_EQ(areas[0].Name, "");
    }
    const auto areas = CharacterPreview::HitAreasOf(sword);
    EXPECT_FLOAT_EQ(areas[0].Radius, 1.5f);
    EXPECT_FLOAT_EQ(areas[0].Offset.x, 0.25f);
    EXPECT_FLOAT_EQ(areas[0].Offset.y, 2);
    EXPECT_THAT(CharacterPreview::HitAreasOf(BombSpec{}), IsEmpty());
}

TEST(PreviewTool, AnAreaWithoutAPositionIsCentredAndCaseIsIgnored) {
    // The two inner fields pair up although their case differs, and the area's name keeps the
    // spelling of the radius field. HitRadiusScale does not end in HitRadius and NameHitRadius
    // holds text, so neither makes an area.
    const Json fields = Json::Parse(R"({"innerhitradius": 2, "InnerHitPosition": [1, 1], "OuterHitRadius": 3,
        "HitRadiusScale": 9, "NameHitRadius": "text"})");
    const auto areas = CharacterPreview::HitAreasOf(fields);
    ASSERT_THAT(areas, SizeIs(2));
    EXPECT_EQ(areas[0].Name, "inner");
    EXPECT_EQ(areas[0].Offset, Vector2(1, 1));
    EXPECT_EQ(areas[1].Name, "Outer");
    EXPECT_EQ(areas[1].Offset, Vector2(0, 0));
}

TEST(PreviewTool, ACircleIsThirtyTwoSegmentsInTheHorizontalPlane) {
    const std::vector<Vector3> ring = CharacterPreview::CirclePoints({1, 0.01f, 2}, 2);
    // Thirty-two segments need 33 points, as the last repeats the first to close the ring. Around
    // x 1 and z 2 with radius 2, point 8 is a quarter turn on at z = 2 + 2, and point 16 is half a
    // turn on at x = 1 - 2.
    ASSERT_THAT(ring, SizeIs(33));
    EXPECT_NEAR(ring[0].x, 3, 1e-5);
    EXPECT_NEAR(ring[8].z, 4, 1e-5);
    EXPECT_NEAR(ring[16].x, -1, 1e-5);
    EXPECT_EQ(ring.front(), ring.back());
    for (const Vector3& point : ring) {
        EXPECT_FLOAT_EQ(point.y, 0.01f);
    }
    EXPECT_THAT(CharacterPreview::CirclePoints({}, 1, 0), IsEmpty());
}

TEST(PreviewTool, TheReadoutCountsFramesAtThirtyTicksAndHoldsAtTheEnd) {
    test::TestWorld world;
    const auto build = [](SceneObject& root) -> CharacterPreview& {
        auto& preview = root.Add<CharacterPreview>();
        preview.TimeText = root.AddChild("TimeText").Add<Label>();
        return preview;
    };
    CharacterPreview& preview = world.Scene().Instantiate(build, "Preview");
    world.Step();
    EXPECT_EQ(preview.TimeText->Text, "Time: 0.00\nFrame: 0");
    EXPECT_THAT(preview.GetHitAreas(), IsEmpty());

    preview.OnStartAction(0.5f);
    world.Step();
    EXPECT_THAT(preview.TimeText->Text, EndsWith("Frame: 1"));
    world.Run(0.5f);
    // Half a second at 30 ticks is 15 frames, and the count already stood at 1 after the first
    // step, which gives 16.
    EXPECT_EQ(preview.TimeText->Text, "Time: 0.50\nFrame: 16");
    world.Run(1);
    EXPECT_EQ(preview.TimeText->Text, "Time: 0.50\nFrame: 16");
}

TEST(PreviewTool, DrawsTheSelectedAreaAroundTheTurnedCharacter) {
    test::TestWorld world;
    const SwordSpec sword = MeleeWith<SwordSpec>(1, {0, 2});
    SceneObject& character = world.Scene().AddChild("Character");
    character.SetPosition({5, 0, 0});
    // The turn by 90 degrees makes the spec's forward offset of 2 point along x, so the centre is
    // expected at 5 + 2 = 7.
    character.SetRotation(FromEuler({0, 90, 0}));
    auto& preview = world.Scene().AddChild("Preview").Add<CharacterPreview>();
    preview.Character = character;
    preview.BasicAttackSpec = &sword;
    preview.SelectedHitAreas = {""};
    world.Step();

    EXPECT_THAT(preview.GetHitAreas(), ElementsAre(""));
    const std::vector<LineRenderer*> lines = world->FindAll<LineRenderer>();
    ASSERT_THAT(lines, SizeIs(1));
    // Two units ahead of a character that faces along x.
    Vector3 centre{};
    // Leaves out point 33, which repeats the first and would pull the average towards that side.
    for (int index = 0; index < 32; ++index) {
        centre += lines[0]->Points[index] / 32.0f;
    }
    EXPECT_NEAR(centre.x, 7, 1e-4);
    EXPECT_NEAR(centre.z, 0, 1e-4);

    // A weapon without hit areas, or none selected, leaves no ring of the one before.
    const BombSpec bomb;
    const struct {
        const char* Case;
        const BasicAttackSpec* Spec;
        std::vector<std::string> Selected;
    } cleared[] = {{"bomb", &bomb, {""}}, {"nothing selected", &sword, {}}};
    // Draws the sword's ring again before each change, so that the empty line afterwards is due to
    // the change alone. The count of renderers shows that the same one is cleared and reused.
    for (const auto& change : cleared) {
        preview.BasicAttackSpec = &sword;
        preview.SelectedHitAreas = {""};
        world.Step();
        ASSERT_THAT(lines[0]->Points, SizeIs(33)) << change.Case;
        preview.BasicAttackSpec = change.Spec;
        preview.SelectedHitAreas = change.Selected;
        world.Step();
        EXPECT_THAT(lines[0]->Points, IsEmpty()) << change.Case;
        EXPECT_THAT(world->FindAll<LineRenderer>(), SizeIs(1)) << change.Case;
    }
}

} // namespace
} // namespace tussel
