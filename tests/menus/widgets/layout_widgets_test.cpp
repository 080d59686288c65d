/*
 * Lays out menu widgets on small canvases and compares the resulting rectangles with numbers that
 * can be worked out by hand. A test sets fields on a widget and then either runs frames or calls
 * Layout() or Refresh() itself, and reads the places back as anchored positions or screen
 * rectangles. The scrolling tests share a fixture whose sizes give the scroll range used in their
 * numbers. The last test needs no canvas: it searches and empties a plain tree of objects.
 */
#include "menus/widgets/layouts.h"
#include "menus/widgets/panel_borders.h"
#include "menus/widgets/safe_area_inset.h"
#include "menus/widgets/smooth_scroll_manager.h"
#include "menus/widgets/transform_category.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

Vector2 PositionOf(const Component& parent, int child) {
    return parent.Owner().Child(child).Get<RectTransform>().AnchoredPosition();
}

// Every child starts at the same place, so any distance found between them later is the layout's
// work.
void AddChildren(const Component& parent, const std::vector<Vector2>& sizes) {
    for (const Vector2& size : sizes) {
        AddAt<RectTransform>(parent, {{0, 0}, size});
    }
}

// The area runs from -400 to 400 and from 300 down to -300. For Top, the column's first middle is
// at 300 - 20 - 50 = 230, and the row, 340 with its left padding, starts at -170, which gives -170
// + 20 + 50 = -100. For BottomRight, the column gives -300 + 270 + 20 - 50 = -60 and the row 400 -
// 320 + 50 = 130, where the left padding plays no part.
TEST(Flows, PlaceTheirChildrenByTheAnchor) {
    struct Case {
        Alignment Anchor;
        Vector2 FirstInColumn;
        Vector2 FirstInRow;
    };
    // The column is 270 long and the row 320, and each has a padding of 20.
    const Case cases[] = {{Alignment::Top, {0, 230}, {-100, 230}},
                          {Alignment::Left, {-350, 95}, {-330, -20}},
                          {Alignment::BottomRight, {350, -60}, {130, -270}}};
    for (const Case& expected : cases) {
        TestCanvas ui;
        auto& column = AddAt<LayoutVerticalFlow>(ui.Root, {{0, 0}, {800, 600}});
        auto& row = AddAt<LayoutHorizontalFlow>(ui.Root, {{0, 0}, {800, 600}});
        column.ChildAnchor = row.ChildAnchor = expected.Anchor;
        column.Spacing = row.Spacing = 10;
        column.PaddingTop = row.PaddingTop = row.PaddingLeft = 20;
        AddChildren(column, {{100, 100}, {100, 50}, {100, 100}});
        AddChildren(row, {{100, 100}, {100, 100}, {100, 100}});
        ui.Step();
        EXPECT_TRUE(IsNear(PositionOf(column, 0), expected.FirstInColumn));
        // Middle to middle is half of each child plus the spacing: 50 + 10 + 25 = 85, then 25 + 10
        // + 50 more makes 170. These hold for every anchor, because the anchor moves the children
        // as a group.
        EXPECT_TRUE(IsNear(PositionOf(column, 1) - PositionOf(column, 0), {0, -85}));
        EXPECT_TRUE(IsNear(PositionOf(column, 2) - PositionOf(column, 0), {0, -170}));
        EXPECT_TRUE(IsNear(PositionOf(row, 0), expected.FirstInRow));
        EXPECT_TRUE(IsNear(PositionOf(row, 2) - PositionOf(row, 0), {220, 0}));
    }
}

TEST(Flows, StretchOnRequestAndCountASpacingForAHiddenFirstChild) {
    TestCanvas ui;
    auto& column = AddAt<LayoutVerticalFlow>(ui.Root, {{0, 0}, {800, 600}});
    column.StretchToFitChildren = true;
    column.Spacing = 10;
    AddChildren(column, {{100, 100}, {100, 50}, {100, 100}});
    ui.Step();
    // The height drops from 600 to 100 + 50 + 100 + 2 * 10 = 270. The first middle is then half a
    // child below the new top edge: 135 - 50 = 85.
    EXPECT_EQ(column.Area().Height(), 270);
    EXPECT_TRUE(IsNear(PositionOf(column, 0), {0, 85}));

    column.Owner().Child(0).SetActive(false);
    ui.Step();
    // Hiding a child does not lay the column out again, even after a frame. The old height stands
    // until Layout() is called.
    EXPECT_EQ(column.Area().Height(), 270);
    column.Layout();
    // The two visible children take 150, and both spacings are still counted: 50 + 100 + 2 * 10 =
    // 170.
    EXPECT_EQ(column.Area().Height(), 170);
}

TEST(LayoutSimpleGrid, HoldsOneMoreInALineThanItsMaximum) {
    TestCanvas ui;
    auto& grid = AddAt<LayoutSimpleGrid>(ui.Root, {{0, 0}, {400, 200}});
    grid.SpacingX = 100;
    grid.SpacingY = -50;
    grid.MaxAlignedElements = 3;
    AddChildren(grid, std::vector(8, Vector2(10)));
    ui.Step();
    EXPECT_TRUE(IsNear(PositionOf(grid, 3), {150, 75}));
    EXPECT_TRUE(IsNear(PositionOf(grid, 4), {-150, 25}));
    grid.MaxAlignedElements = 0;
    grid.FillColumnFirst = true;
    grid.Layout();
    // Index 7 is seven steps of 50 straight below the first place: 75 - 350 = -275.
    EXPECT_TRUE(IsNear(PositionOf(grid, 7), {-150, -275}));
}

TEST(PanelBorders, CoverTheCornersAndStopWhereANeighbourIsOff) {
    TestCanvas ui;
    auto& borders = AddAt<PanelBorders>(ui.Root, {{-50, -25}, {100, 50}});
    borders.Position = PanelBorders::BorderPosition::Outside;
    // Finds the strip by name on each call, so no reference is kept across a Layout() that may
    // remove strips. The strip has to exist, as the result of FindChild is used unchecked.
    const auto strip = [&](const char* name) {
        return borders.Owner().FindChild(name)->Get<RectTransform>().ScreenRect();
    };
    ui.Step();
    // The panel spans -50 to 50 and -25 to 25, and a strip is 5 thick. Both the left and the top
    // strip reach 5 past the panel's corner, so they overlap there.
    EXPECT_TRUE(IsNear(strip("LeftBorder"), {{-55, -30}, {5, 60}}));
    EXPECT_TRUE(IsNear(strip("TopBorder"), {{-55, 25}, {110, 5}}));
    borders.TopOn = false;
    borders.Layout();
    EXPECT_EQ(borders.Owner().FindChild("TopBorder"), nullptr);
    // With the top strip gone, the right one ends at the panel's own top edge: -30 + 55 = 25
    // instead of 30.
    EXPECT_TRUE(IsNear(strip("RightBorder"), {{50, -30}, {5, 55}}));
}

TEST(SafeAreaInset, AppliesItsOptionsAndTellsOfEachNewAreaOnce) {
    TestCanvas ui;
    Screen::SetSize({2160, 1080});
    Screen::SetSafeArea({{80, 20}, {2000, 1060}});
    auto& inset = AddAt<SafeAreaInset>(ui.Root, {});
    int changes = 0;
    inset.SafeAreaChanged.Listen([&] { ++changes; });
    ui.Step(2);
    inset.Refresh();
    // Two frames and a Refresh() saw the same area, so the listener ran just for the first.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(IsNear(inset.Area().ScreenRect(), Screen::SafeArea()));

    inset.Sidebar = AddAt<RectTransform>(ui.Root, {{0, 0}, {200, 100}});
    EXPECT_TRUE(IsNear(inset.ModifySafeArea(Screen::SafeArea()), {{200, 20}, {1800, 1060}}));
    inset.Sidebar = nullptr;
    inset.FakeFullHeightSafeArea = inset.RemoveLeftSideArea = true;
    // The left margin of 80 and the bottom one of 20 are given up, while the right edge stays at
    // 80 + 2000 = 2080.
    EXPECT_TRUE(IsNear(inset.ModifySafeArea(Screen::SafeArea()), {{0, 0}, {2080, 1080}}));
    inset.RemoveRightSideArea = true;
    inset.Refresh();
    EXPECT_TRUE(IsNear(inset.Area().ScreenRect(), {{0, 0}, {2160, 1080}}));
    // The second call comes from the Refresh() above. ModifySafeArea only works out a rectangle
    // and tells no listener.
    EXPECT_EQ(changes, 2);
}

/// Ten items of 200 in a window of 400.
struct SmoothScroll : testing::Test {
    TestCanvas Ui;
    // Must stay below Ui, since members are initialised in the order of their declaration and this
    // one uses Ui.Root.
    SmoothScrollManager& Manager = AddOnImage<SmoothScrollManager>(Ui.Root, {{0, 0}, {400, 100}});

    void SetUp() override {
        Manager.Direction = SmoothScrollManager::ScrollDirection::Horizontal;
        Manager.View = Manager.Owner().Add<ScrollView>();
        Manager.View->Horizontal = true;
        Manager.Content = Manager.View->Content = AddAt<RectTransform>(Manager, {{-1000, 0}, {2000, 100}});
        Manager.Content->SetPivot({0, 0.5f});
        for (int i = 0; i < 10; ++i) {
            AddAt<RectTransform>(*Manager.Content, {{200 * i - 100, 0}, {200, 100}}).SetPivot({0, 0.5f});
        }
        // The first frame runs once View and Content are set, so the manager never meets a frame
        // without them.
        Ui.Step();
    }
    RectTransform& Item(int index) const { return Manager.Content->Owner().Child(index).Get<RectTransform>(); }
};

TEST_F(SmoothScroll, GlidesToAnItemUnlessATouchStopsIt) {
    Manager.ScrollToItemMiddle(Item(5));
    Ui.Run(1.1f);
    // The content can move by 2000 - 400 = 1600. Item 5 has its middle at 1100, so it is centred
    // at an offset of 900, a scroll of 0.5625.
    EXPECT_TRUE(IsNear(Item(5).ScreenRect().Center(), {200, 50}));
    Manager.ScrollToItemRight(Item(9));
    Ui.Run(1.1f);
    EXPECT_FLOAT_EQ(Manager.CurrentScroll(), 1);

    Manager.ScrollToItemLeft(Item(0));
    Ui.Run(0.2f);
    // The tap lands far outside the window and still ends the glide. It comes early enough that
    // the scroll, on its way from 1 to 0, is still above 0.3.
    Ui.Tap({900, 900});
    const float stoppedAt = Manager.CurrentScroll();
    Ui.Run(1);
    EXPECT_EQ(Manager.CurrentScroll(), stoppedAt);
    EXPECT_GT(stoppedAt, 0.3f);

    // Wherever an item's pivot is, its middle comes to the window's.
    Item(4).SetPivot({0.5f, 0.5f});
    Manager.ScrollToItemMiddle(Item(4));
    Ui.Run(1.1f);
    EXPECT_TRUE(IsNear(Item(4).ScreenRect().Center(), {200, 50}));
}

TEST_F(SmoothScroll, SnapsToTheNearestItemAndStaysPutWithoutARange) {
    Manager.BlockBasedScrolling = true;
    // An offset of 0.33 * 1600 = 528 puts the window's middle at 728. Item 3, with its middle at
    // 700, is nearer than item 4 at 900.
    Manager.SetCurrentScroll(0.33f);
    Ui.Run(3);
    EXPECT_TRUE(IsNear(Item(3).ScreenRect().Center(), {200, 50}));

    // Content as wide as the window leaves a range of 0, so a request to scroll must not move it.
    Manager.Content->SetWidth(400);
    Manager.ScrollToItemMiddle(Item(1));
    Ui.Run(1.1f);
    EXPECT_TRUE(IsNear(Manager.Content->ScreenRect().Min, {0, 0}));
}

TEST(TransformCategory, SearchesLevelByLevelAndEmptiesAListAtOnce) {
    TestWorld world;
    SceneObject& root = world.Scene().AddChild("Canvas");
    SceneObject& deep = root.AddChild("Panel").AddChild("Button");
    const WeakHandle<SceneObject> shallow = root.AddChild("Button");
    // The deeper Button comes first in child order, so a search that went down each branch in turn
    // would return the wrong one.
    EXPECT_EQ(TransformCategory::FindChildRecursively(root, "Button"), shallow.Get());
    EXPECT_EQ(TransformCategory::GetFullPath(deep), "Canvas/Panel/Button");
    EXPECT_EQ(&TransformCategory::GetRoot(deep), &root);
    EXPECT_EQ(TransformCategory::GetChildren(root, true).size(), 3u);

    TransformCategory::DestroyChildren(root);
    // The children leave the parent at once but live on until the next step, which is why a weak
    // handle is kept to ask about one afterwards.
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_TRUE(shallow);
    world.Step();
    EXPECT_FALSE(shallow);
}

} // namespace
} // namespace tussel::test
