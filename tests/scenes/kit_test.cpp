/*
 * Checks the UI kit in two ways: by the rectangles it works out on a bare canvas, and by playing
 * scripts of taps and keys through the showcase scene on an offscreen host. In the second test the
 * scripts do all the input, and between them the test looks at screenshots, at objects of the
 * world and at the draw calls. The first screenshot is kept so that the page can be compared with
 * itself under the popup.
 */
#include "engine/host/driver.h"
#include "engine/input/screen.h"
#include "scenes/showcase_scene.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

using namespace kit;

TEST(Kit, PlacesAgainstTheSidesItIsToldWhateverTheOrderAndTheScreen) {
    TestCanvas ui;
    const Ui root(ui.Root);
    // Positions count from the bottom left. On the 2160 by 1080 screen the first panel gets x =
    // 2160 - 24 - 200 = 1936 and y = 1080 - 48 - 100 = 932, and swapping At and Size must not
    // change that.
    const std::pair<Ui<>, Rect> cases[] = {
        {root.Panel().At(TopRight, 24, 48).Size(200, 100), {{1936, 932}, {200, 100}}},
        {root.Panel().Size(200, 100).At(TopRight, 24, 48), {{1936, 932}, {200, 100}}},
        {root.Label("A").At(Bottom, -80, 10).Size(200, 100), {{900, 10}, {200, 100}}},
        {root.Box(10, 10).At(Left, 24).Pivot(TopRight).Size(200, 100), {{24, 490}, {200, 100}}},
        {root.Panel().Dock(Right, 300, 24), {{1836, 24}, {300, 1032}}},
        {root.Group().Height(80), {{0, 500}, {2160, 80}}}};
    // The size is set after the nodes are made, so their rectangles have to follow the screen and
    // not the moment of building.
    Screen::SetSize({2160, 1080});
    ui.Step();
    for (const auto& [node, expected] : cases) {
        EXPECT_TRUE(IsNear(node.Area().ScreenRect(), expected)) << node.Object().SiblingIndex();
    }
}

/// The largest step of brightness between neighbours in a row of pixels.
int Sharpness(const Picture& picture, int y, int fromX, int toX) {
    // Compares green alone. The last step reads column toX itself, so toX must lie inside the
    // picture; an empty range gives 0.
    int sharpest = 0;
    for (int x = fromX; x < toX; ++x) {
        sharpest = std::max(sharpest, std::abs(picture.At(x + 1, y).G - picture.At(x, y).G));
    }
    return sharpest;
}

TEST(Showcase, IsWorkedByAScript) {
    const TempDir data;
    OffscreenHost host({data.Root(), {.Width = 960, .Height = 540}});
    World& world = host.GetWorld();
    world.RegisterScene("Showcase", BuildShowcase);
    world.LoadScene("Showcase");
    Driver driver(host, data.Root());

    // The name field drops the dash and turns letters into capitals, so the text stands at ZOË77X
    // until backspace removes the X.
    driver.Run(R"(
        tap-text "Your name"
        type "zoë-77x"
        key backspace
        key enter
        wait-text "Hello, ZOË77!" 1
        tap-text "Stand"
        tap-text "Run"
        wait-gone "Stand" 1
        wait 0.5
    )");
    const Picture page = host.Screenshot();
    EXPECT_LE(Gpu::Counters().DrawCalls, 30);
    EXPECT_EQ(world.FindObject("Hero")->Get<Animator>().CurrentState().Name, "Run");
    EXPECT_GT(world.Find<ParticleSystem>()->ParticleCount(), 0);

    driver.Run(R"(
        wait-gone "TROPHY" 1
        drag 100 60 100 480 0.3
        tap-text "TROPHY" 5
        wait-text "You picked the trophy" 1
        wait 0.5
    )");
    const Picture popup = host.Screenshot();
    // The same stretch of row 270 must have hard edges on the page and nearly none beside the
    // popup, where the blurred backdrop covers it.
    EXPECT_GT(Sharpness(page, 270, 0, 190), 40);
    EXPECT_LT(Sharpness(popup, 270, 0, 190), 10);
    const Pixel lawn = popup.At(480, 130);
    EXPECT_GT(lawn.G, lawn.B + 40) << "the video shows";

    driver.Run(R"(
        key back
        wait-text "Hello" 1
    )");
    EXPECT_EQ(world.Find<VideoStage>(), nullptr);
}

} // namespace
} // namespace tussel::test
