/*
 * Draws small scenes and compares single pixels with colours worked out by hand, first for
 * drawings rasterized straight from text lines, then for whole canvases rendered by an offscreen
 * host. The canvas tests add elements to the fixture's root, take a screenshot and in places read
 * the draw call count afterwards. Screenshots count y upwards like the canvas, and bare background
 * is black.
 */
#include "base/json.h"
#include "engine/animation/model_icon.h"
#include "engine/host/offscreen_host.h"
#include "engine/render/texture.h"
#include "engine/ui/art/layer_text.h"
#include "engine/ui/label.h"
#include "support/test_canvas.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

constexpr Pixel BLACK{0, 0, 0, 255};
constexpr Pixel WHITE{255, 255, 255, 255};
constexpr Pixel RED{255, 0, 0, 255};

Picture Paint(std::initializer_list<std::string_view> lines, float outline = 0) {
    art::DrawingBuilder builder({100, 100}, outline, {});
    for (const std::string_view line : lines) {
        builder.Add(line);
    }
    return art::Rasterize(builder.Result(), 100, 100);
}

TEST(VectorArt, CombinesFiguresAndOutlinesTheWhole) {
    const Picture picture =
        Paint({"box 10 10 30 60 0 - circle 25 25 9 mirror #FF0000", "box 0 60 100 40 0 #FFFFFF inside"}, 4);
    // Picture rows run against the drawing's y: row 35 shows y 65, where the white band covers the
    // red box, and row 75 shows y 25, the middle of the cut-out circle. Mirroring repeats the box
    // from x 10 to 40 at 60 to 90. Nothing shows at (50, 35), since inside keeps the band to what
    // is already painted and the outline of 4 cannot reach the middle of a gap of 20.
    EXPECT_EQ(picture.At(25, 50), RED);
    EXPECT_EQ(picture.At(75, 50), RED);
    EXPECT_EQ(picture.At(25, 35), WHITE);
    EXPECT_EQ(picture.At(25, 75).A, 0);
    EXPECT_EQ(picture.At(50, 35).A, 0);
    EXPECT_EQ(picture.At(8, 50), (Pixel{0x16, 0x12, 0x3A, 255}));
    for (const std::string_view bad :
         {"", "circle 1 2", "box 0 0 9 9 0 shiny", "#FFFFFF", "poly 1 2 3", "circle 5 5 nan", "star 5 5 4 2 1e9",
          "star 5 5 4 2 -3e9", "box 0 0 9 9 0 repeat 2e9", "arc 2 5 5 4 0 1e12"}) {
        EXPECT_THROW(Paint({bad}), std::invalid_argument) << bad;
    }
}

TEST(VectorArt, BorrowsAPictureInOtherColoursWithoutItsShadingSpilling) {
    art::DrawingBuilder dot({100, 100}, 0, {});
    dot.Add("circle 50 50 40 #00FF00");
    dot.Add("box 50 0 50 100 0 #000000 inside");
    // Without the explicit return type the lambda would return a copy instead of the reference
    // that the lookup promises.
    art::DrawingBuilder host({100, 100}, 0, [&](std::string_view) -> const art::Drawing& { return dot.Result(); });
    host.Add("box 0 0 100 100 0");
    host.Add("use dot 50 0 0.5 #00FF00 #FF0000");

    const Picture picture = art::Rasterize(host.Result(), 100, 100);
    // The borrowed picture is halved and moved to x 50, so pixel (65, 75) is its point (30, 50),
    // green turned to red, and (85, 75) is (70, 50), in the black half. The corner at (97, 97)
    // lies outside the circle, where the shading must leave the host white.
    EXPECT_EQ(picture.At(65, 75), RED);
    EXPECT_EQ(picture.At(85, 75), BLACK);
    EXPECT_EQ(picture.At(97, 97), WHITE);

    // Else a downloaded file whose drawings each use the one before twice would grow without end.
    const auto useItOverAndOver = [&] {
        for (int use = 0; use < 1000; ++use) {
            host.Add("use dot 0 0 1");
        }
    };
    EXPECT_THROW(useItOverAndOver(), std::invalid_argument);
}

TEST(Sprite, EveryOneInTheContentPaintsSomething) {
    // An empty list would let the loop below pass without testing anything.
    ASSERT_FALSE(Sprite::Names().empty());
    for (const std::string& name : Sprite::Names()) {
        const Picture picture = Sprite(name).Rasterize(24, 24);
        EXPECT_TRUE(std::ranges::any_of(picture.Pixels, [](Pixel pixel) { return pixel.A > 0; })) << name;
    }
    EXPECT_THROW(Sprite("no such sprite"), std::invalid_argument);
    // As a downloaded file may have it.
    EXPECT_THROW(Sprite::ReadAll(Json::Parse(R"({"huge": {"Size": [1e300, 10], "Layers": ["circle 5 5 4"]}})"), "a"),
                 JsonError);
}

/// A unit is a pixel.
struct UiDrawing : testing::Test {
    TempDir Data;
    OffscreenHost Host{{Data.Root(), {.Width = 400, .Height = 200}}};
    Canvas& Root = AddCanvas(Host.GetWorld().Scene());

    void SetUp() override { Root.ReferenceSize = {400, 200}; }
};

TEST_F(UiDrawing, OrdersFadesAndClipsInOneDrawCall) {
    auto& parent = AddAt<Image>(Root, {{0, 0}, {100, 100}});
    parent.Owner().Add<RectClip>();
    AddAt<Image>(parent, {{50, 0}, {100, 50}}).Tint = {1, 0, 0};
    auto& group = AddAt<CanvasGroup>(Root, {{200, 0}, {100, 100}});
    group.Alpha = 0.5f;
    AddAt<Image>(group, {{0, 0}, {100, 100}}).Tint.A = 0.5f;
    AddAt<Image>(Root, {{400, 100}, {-100, 100}});
    auto& gray = AddAt<Image>(Root, {{0, 100}, {100, 100}});
    gray.Tint = {1, 0, 0};
    gray.Grayscale = true;
    AddAt<Image>(Root, {{100, 100}, {100, 100}}).BottomTint = Color::BLACK;
    AddAt<Label>(Root, {{300, 0}, {100, 100}}).Text = "Hi";

    const Picture shot = Host.Screenshot();
    EXPECT_EQ(Gpu::Counters().DrawCalls, 1);
    EXPECT_EQ(shot.At(25, 25), WHITE);
    EXPECT_EQ(shot.At(99, 25), RED);
    EXPECT_EQ(shot.At(100, 25), BLACK);
    // Group and tint multiply: 0.5 * 0.5 * 255 is about 64 over black.
    EXPECT_NEAR(shot.At(250, 50).R, 64, 1);
    EXPECT_EQ(shot.At(350, 150), BLACK);
    EXPECT_EQ(shot.At(50, 150).R, shot.At(50, 150).G);
    // Three quarters of the way up from black to white, so about 0.75 * 255.
    EXPECT_NEAR(shot.At(150, 175).R, 192, 2);
}

TEST_F(UiDrawing, SlicesAndFillsSpritesAndShowsTextures) {
    AddAt<Image>(Root, {{0, 0}, {400, 100}}).Source = Sprite("rounded");
    AddAt<Image>(Root, {{0, 100}, {100, 100}}).FillAmount = 0.3f;
    auto& pie = AddAt<Image>(Root, {{100, 100}, {100, 100}});
    pie.Fill = ImageFill::Radial;
    pie.FillAmount = 0.3f;
    AddAt<RawImage>(Root, {{300, 100}, {100, 100}}).Source = std::make_shared<Texture>(Picture(2, 2, RED));

    const Picture shot = Host.Screenshot();
    // The rounded corners keep their size however wide the image is, so (26, 3) is already white.
    // A fill of 0.3 ends at x 30. As a pie it covers 108 degrees clockwise from the top: (190,
    // 145), at about 97 degrees, is in and (190, 120), at about 127, is out.
    const std::tuple<int, int, Pixel> expected[] = {
        {4, 4, BLACK},     {26, 3, WHITE},    {373, 96, WHITE},  {28, 150, WHITE},  {32, 150, BLACK},
        {190, 190, WHITE}, {190, 145, WHITE}, {190, 120, BLACK}, {140, 190, BLACK}, {350, 150, RED}};
    for (const auto& [x, y, pixel] : expected) {
        EXPECT_EQ(shot.At(x, y), pixel) << x << ", " << y;
    }
}

TEST_F(UiDrawing, KeepsOutlinedTextSharpAtAnySize) {
    auto& label = AddAt<Label>(Root, {{0, 0}, {400, 200}});
    label.Text = "I";
    label.OutlineWidth = 0.1f;
    label.OutlineColor = {1, 0, 0};
    for (const float size : {40.0f, 500.0f}) {
        label.Format.Size = size;
        const Picture shot = Host.Screenshot();
        const std::span row(&shot.At(0, 100), 400);
        const auto outline = std::ranges::count(row, RED);
        EXPECT_EQ(shot.At(200, 100), WHITE);
        // The row crosses the outline on both sides of the stroke, each 0.1 of the size wide: 8
        // pixels in all at size 40, 100 at 500.
        EXPECT_NEAR(static_cast<float>(outline), 0.2f * size, 4);
        EXPECT_GE(outline + std::ranges::count(row, WHITE) + std::ranges::count(row, BLACK), 400 - 6);
    }
}

TEST_F(UiDrawing, PaintsAModelsIconInTheMiddleOfAPage) {
    const auto paint = [](int width, int height) { return PaintModelIcon({.ModelName = "mannequin"}, width, height); };
    AddAt<Image>(Root, {{0, 0}, {400, 200}}).Tint = {1, 0, 0};
    AddAt<Image>(Root, {{100, 0}, {200, 200}}).Source = Sprite("portrait", {100, 100}, paint);
    AddAt<Image>(Root, {{300, 0}, {100, 200}});

    const Picture shot = Host.Screenshot();
    EXPECT_EQ(shot.At(105, 100), RED);
    EXPECT_GT(shot.At(200, 100).G, 40);
    // Painting the icon in mid-page must not disturb the elements drawn after it.
    EXPECT_EQ(shot.At(350, 100), WHITE);
}

TEST_F(UiDrawing, DrawsEverythingEvenWhenTheAtlasOverflows) {
    constexpr int COUNT = 20;
    for (int i = 0; i < COUNT; ++i) {
        const Pixel color{static_cast<std::uint8_t>(10 * i), 255, 0, 255};
        // Each sprite starts 20 to the right of the last and is drawn over it, so a strip 20 wide
        // of each colour stays visible. They share one name, so only their colours tell them
        // apart.
        AddAt<Image>(Root, {{20 * i, 0}, {1024, 1024}}).Source =
            Sprite("large", {1024, 1024}, [color](int width, int height) { return Picture(width, height, color); });
    }
    const Picture shot = Host.Screenshot();
    EXPECT_GT(Gpu::Counters().DrawCalls, 1);
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(shot.At(20 * i + 10, 100).R, 10 * i);
    }
}

} // namespace
} // namespace tussel::test
