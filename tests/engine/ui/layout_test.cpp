/*
 * Places elements on a test canvas, steps it so that layout runs, and compares the resulting
 * rectangles with values worked out by hand; the text tests call the layout function directly,
 * without a canvas. Rectangles are given as lower left corner and size, with y pointing up.
 * Changes to sizes, children or the screen are read back after the next step.
 */
#include "engine/input/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/row_layout.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

TEST(RectTransform, FollowsItsAnchorsWhenTheScreenChanges) {
    TestCanvas ui;
    auto& bar = AddAt<RectTransform>(ui.Root, {});
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetInsets({.Left = 20, .Bottom = -100, .Right = 40});
    auto& corner = AddAt<RectTransform>(bar, {{0, 0}, {60, 40}});
    corner.SetAnchors({1, 0});
    corner.SetPivot({1, 0});
    corner.SetAnchoredPosition({-10, 10});

    // The canvas scales by the smaller of width / 1920 and height / 1080. At 960 by 720 that is
    // 0.5, which makes the canvas 1920 by 1440. The bar then ends at x 1880 and has its bottom at
    // 1340, so the corner's box starts at 1880 - 10 - 60 = 1810 and 1340 + 10 = 1350, or (905,
    // 675) on the screen.
    const std::pair<Vector2, Rect> screens[] = {{{1920, 1080}, {{1810, 990}, {60, 40}}},
                                                {{2160, 1080}, {{2050, 990}, {60, 40}}},
                                                {{1080, 540}, {{1025, 495}, {30, 20}}},
                                                {{960, 720}, {{905, 675}, {30, 20}}}};
    for (const auto& [screen, expected] : screens) {
        Screen::SetSize(screen);
        ui.Step();
        EXPECT_TRUE(IsNear(corner.ScreenRect(), expected)) << screen.x;
        EXPECT_TRUE(IsNear(corner.AnchoredPosition(), {-10, 10}));
    }
}

TEST(RectTransform, AgreesWithItsCameraAboutWhereThingsAre) {
    for (const bool orthographic : {false, true}) {
        TestCanvas ui;
        Camera& camera = *ui.Root.ViewCamera;
        camera.Orthographic = orthographic;
        camera.Owner().SetPosition({3, 8, -5});
        camera.Owner().SetRotation(FromEuler({40, 15, 0}));
        auto& panel = AddAt<RectTransform>(ui.Root, {{100, 200}, {400, 200}});
        panel.Owner().SetLocalScale(2);
        panel.Owner().SetLocalRotation(FromEuler({0, 0, 90}));
        auto& dot = AddAt<RectTransform>(panel, {{290, 90}, {20, 20}});
        ui.Step();

        // The dot's centre is (100, 0) from the panel's centre at (300, 300). Doubled and turned
        // by 90 degrees that becomes (0, 200), hence (300, 500), whatever the camera's pose or
        // projection.
        EXPECT_TRUE(IsNear(dot.LocalToScreen({}), {300, 500}));
        EXPECT_TRUE(IsNear(camera.WorldToScreen(dot.Owner().Position()), {300, 500}));
        EXPECT_TRUE(IsNear(panel.ScreenToLocal({300, 500}), {100, 0}));
        dot.Owner().SetParent(ui.Root.Owner(), KeepPose::World);
        EXPECT_TRUE(IsNear(dot.AnchoredPosition(), {300, 500}));
        Tweens::MoveLocalY(dot.Owner(), 0, 0.1f);
        ui.Run(0.2f);
        // The tween sets y relative to the root's middle, which is 540 above the bottom edge that
        // the anchored position counts from.
        EXPECT_TRUE(IsNear(dot.AnchoredPosition(), {300, 540}));
    }
}

TEST(RowLayout, RepacksWhenChildrenChangeAndLeavesTheExemptAlone) {
    TestCanvas ui;
    auto& row = AddAt<RowLayout>(ui.Root, {{0, 0}, {1000, 100}});
    row.Flow = {.Spacing = 10, .Padding = {.Left = 5}, .Align = Alignment::Left};
    auto& first = AddAt<RectTransform>(row, {{0, 0}, {100, 100}});
    auto& exempt = AddAt<RectTransform>(row, {{700, 7}, {50, 50}});
    auto& last = AddAt<RectTransform>(row, {{0, 0}, {200, 40}});
    exempt.ExemptFromRow = true;
    ui.Step();
    // Padding 5, the first child's 100 and spacing 10 give x 115, as the exempt child takes no
    // room. Centring a height of 40 in 100 gives y 30.
    EXPECT_TRUE(IsNear(last.ScreenRect(), {{115, 30}, {200, 40}}));
    EXPECT_TRUE(IsNear(exempt.ScreenRect().Min, {700, 7}));

    first.SetWidth(300);
    row.Flow.FitWidth = true;
    ui.Step();
    // 5 + 300 + 10 + 200; without the first child it is 5 + 200, with no spacing left over.
    EXPECT_FLOAT_EQ(row.Area().Width(), 515);
    first.Owner().Detach();
    ui.Step();
    EXPECT_FLOAT_EQ(row.Area().Width(), 205);
    EXPECT_TRUE(IsNear(last.ScreenRect().Max(), row.Area().ScreenRect().Max() - Vector2(0, 30)));
}

TEST(RowLayout, WrapsIntoAGridFromTheTop) {
    TestCanvas ui;
    auto& grid = AddAt<RowLayout>(ui.Root, {{0, 0}, {500, 500}});
    grid.Flow = {.Spacing = 10, .Align = Alignment::TopLeft, .PerLine = 2};
    for (int i = 0; i < 3; ++i) {
        AddAt<RectTransform>(grid, {{0, 0}, {100, 50}});
    }
    ui.Step();
    // The second cell starts at x 100 + 10 and y 500 - 50; the third opens a new line at y 450 -
    // 10 - 50.
    EXPECT_TRUE(IsNear(grid.Owner().Child(1).Get<RectTransform>().ScreenRect().Min, {110, 450}));
    EXPECT_TRUE(IsNear(grid.Owner().Child(2).Get<RectTransform>().ScreenRect().Min, {0, 390}));
}

TEST(Canvas, LaysNothingOutWhileNothingChanges) {
    TestCanvas ui;
    auto& row = AddAt<RowLayout>(ui.Root, {{0, 0}, {0, 100}});
    row.Flow.FitWidth = true;
    auto& label = AddAt<Label>(row, {{0, 0}, {0, 40}});
    label.Text = "Coins";
    label.FitWidth = true;
    // Lets the label's width reach the row before the counters are read.
    ui.Step(2);
    const float width = row.Area().Width();
    const UiCounters before = UiCounters::Total();
    ui.Step(10);
    EXPECT_EQ(UiCounters::Total(), before);

    label.Text = "Many more coins";
    ui.Step();
    EXPECT_GT(row.Area().Width(), 2 * width);
}

TEST(TextLayout, BreaksLinesAtLineEndsBlanksAndInOverlongWords) {
    const TextFormat format{.Size = 10, .Wrap = true};
    // Every character is 10 wide here, so a line holds five. A blank at a break does not count
    // towards the width, as "abcde f" shows, and letters count once however many bytes they take.
    const std::pair<std::string, int> texts[] = {{"", 1},       {"abcde", 1},       {"ab cd", 1},   {"abc def", 2},
                                                 {"a\n\nb", 3}, {"abcdefghijk", 3}, {"abcde f", 2}, {"äöüßé", 1}};
    for (const auto& [text, lines] : texts) {
        const TextLayout layout = LayOutText("<mspace=1em>" + text, format, {50, 100});
        EXPECT_EQ(layout.LineCount, lines) << text;
        EXPECT_LE(layout.Extent.x, 50) << text;
    }
}

TEST(TextLayout, ShrinksToFitButNotBelowItsMinimum) {
    const TextFormat format{.Size = 60, .MinSize = 20};
    const TextLayout fitted = LayOutText("A rather long caption", format, {300, 80});
    EXPECT_LE(fitted.Extent.x, 300);
    // The size must shrink no further than the width demands.
    EXPECT_GT(fitted.Extent.x, 280);
    EXPECT_EQ(LayOutText("A rather long caption", format, {30, 80}).FontSize, 20);
    EXPECT_EQ(LayOutText("OK", format, {300, 80}).FontSize, 60);
}

TEST(TextLayout, ObeysItsTagsAndShowsAnythingElseInBrackets) {
    const TextLayout colored = LayOutText("a<COLOR=#ff2682>b<color=#00FF00>c</color>d</color>e", {}, {});
    ASSERT_EQ(colored.Glyphs.size(), 5u);
    EXPECT_FALSE(colored.Glyphs[0].Tint || colored.Glyphs[4].Tint);
    EXPECT_EQ(colored.Glyphs[2].Tint, Color::Hex(0x00FF00));
    EXPECT_EQ(colored.Glyphs[3].Tint, Color::Hex(0xFF2682));
    EXPECT_FLOAT_EQ(LayOutText("<mspace=0.6em>iW1</mspace>", {.Size = 50}, {}).Extent.x, 90);
    // Only well-formed known tags vanish: the colour with two digits stays, while its closing tag
    // goes even without an accepted opening one.
    EXPECT_EQ(StripTags("1 <2 <color=#12>x</color> <b> <"), "1 <2 <color=#12>x <b> <");
    EXPECT_EQ(LayOutText("</color>", {.Tags = false}, {}).Glyphs.size(), 8u);
}

} // namespace
} // namespace tussel::test
