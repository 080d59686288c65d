/*
 * Draws small scenes into an offscreen window and judges them by the colours of chosen pixels.
 * Tests place models before a camera with a blue background, change materials, layers or cameras,
 * and call Shot, which renders, checks the log for errors and returns the picture. A world
 * coordinate c lands at pixel 64 + 64 * c, so 0.5 becomes 96, and y counts upward from the bottom.
 * The last two tests cover texture counting and camera arithmetic without reading a picture.
 */
#include "engine/animation/model_icon.h"
#include "engine/host/window.h"
#include "engine/input/screen.h"
#include "engine/render/art/art_catalog.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

constexpr int SIDE = 128;
constexpr int MIDDLE = SIDE / 2;
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};
constexpr Pixel WHITE{255, 255, 255, 255};

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("is {} {} {} {}", arg.R, arg.G, arg.B, arg.A);
    // Compares the channel that is furthest off, alpha included, and allows a difference of 4 for
    // rounding and blending.
    return std::max({std::abs(arg.R - expected.R), std::abs(arg.G - expected.G), std::abs(arg.B - expected.B),
                     std::abs(arg.A - expected.A)}) <= 4;
}

/// The camera sees from -1 to 1, so one unit is 64 pixels.
class Rendering : public testing::Test {
protected:
    Rendering() {
        ArtCatalog::Add(ArtKind::Models, "rendering.json", R"({
            "test_ball": {"Parts": {"Ball": 0.7, "Color": "#FF8000"}},
            "test_block": {"Material": "unlit", "Parts": {"Box": 0.5, "Round": 0, "Color": "#FF0000"}},
            "test_puppet": {"Material": "unlit", "Bones": {"*Hand": ["", 0.5, 0, 0]}, "Parts": [
                {"Bone": "RightHand", "Box": 0.2, "At": [0.25, 0, 0], "Mirror": true, "Color": "#FF0000"},
                {"Box": 0.2, "Faces": 0, "Color": "#00FF00"}, {"Box": 0.2, "Faces": [1, 4]}]}})");
        // Must agree with the size of the window below, or the pixel positions in the tests would
        // no longer fit.
        Screen::SetSize({SIDE, SIDE});
    }

    Camera& AddCamera() {
        auto& camera = World.Scene().AddChild("Camera").Add<Camera>();
        camera.Orthographic = true;
        camera.OrthographicSize = 1;
        camera.Background = Color::Hex(0x0000FF);
        camera.Owner().SetPosition({0, 0, -5});
        return camera;
    }

    MeshRenderer& Place(std::string_view model, Vector3 position = {}) {
        MeshRenderer& renderer = AddModel(World.Scene().AddChild("Model"), model);
        renderer.Owner().SetPosition(position);
        return renderer;
    }

    // Renders the enabled cameras into a new frame and reads it back. An error logged at any time
    // since the fixture was built fails the test here, which also catches trouble that leaves the
    // sampled pixels unchanged.
    Picture Shot() {
        Display.BeginFrame();
        Camera::RenderAll();
        EXPECT_THAT(Logged.Errors(), testing::IsEmpty());
        return Display.Capture();
    }

    // The order of these members matters: the log is captured before the window and world are
    // made, and the camera needs the world.
    test::LogCapture Logged;
    Window Display{{.Width = SIDE, .Height = SIDE, .Offscreen = true}};
    test::TestWorld World;
    Camera& View = AddCamera();
};

TEST_F(Rendering, ABallHasTwoTonesAnOutlineAndSmoothEdges) {
    Place("test_ball");
    // The ball has no blue and the background is full of it, so a middling blue value marks a
    // pixel blended across the edge.
    View.Background = Color::WHITE;
    for (const Smoothing smoothing : {Smoothing::Multisample, Smoothing::Filter}) {
        Camera::SetSmoothing(smoothing);
        const Picture shot = Shot();
        // With a radius of 0.7, about 45 pixels, both points lie inside the ball: the first on its
        // bright upper left, the second on its shaded lower right.
        EXPECT_GT(shot.At(MIDDLE - 15, MIDDLE + 15).R, 245);
        EXPECT_THAT(shot.At(MIDDLE + 20, MIDDLE - 30).R, testing::AllOf(testing::Gt(150), testing::Lt(220)));
        EXPECT_THAT(shot.At(2, 2), IsNear(WHITE));
        const auto count = [&](auto test) { return std::ranges::count_if(shot.Pixels, test); };
        EXPECT_GT(count([](Pixel pixel) { return pixel.R < 90 && pixel.B < 100; }), 100) << "outline";
        EXPECT_GT(count([](Pixel pixel) { return pixel.B > 100 && pixel.B < 220; }), 60) << "blended edge";
    }
}

TEST_F(Rendering, BonesMoveAndHidePartsAndTheFaceFollowsItsNumber) {
    MeshRenderer& puppet = Place("test_puppet");
    // The mirrored part sits on the left hand: -0.5 for the bone and -0.25 for the part give
    // -0.75, which is 48 pixels left of the middle.
    EXPECT_THAT(Shot().At(MIDDLE - 48, MIDDLE), IsNear(RED));
    EXPECT_THAT(Shot().At(MIDDLE, MIDDLE), IsNear(GREEN));

    // Turning the right hand by 90 degrees swings its box from beside the bone to above it: 0.5
    // across is 32 pixels, 0.25 up is 16. Scaling the left hand to 0 hides its box and bares the
    // background.
    puppet.Owner().FindChild("RightHand")->SetLocalRotation(FromEuler({0, 0, 90}));
    puppet.Owner().FindChild("LeftHand")->SetLocalScale(0);
    // Face 4 is listed by the uncoloured box, which is drawn white, while the green box belongs to
    // face 0 alone.
    puppet.OwnMaterial().SetFloat("_CurrentFace", 4);
    const Picture shot = Shot();
    EXPECT_THAT(shot.At(MIDDLE + 32, MIDDLE + 16), IsNear(RED));
    EXPECT_THAT(shot.At(MIDDLE - 48, MIDDLE), IsNear(BLUE));
    EXPECT_THAT(shot.At(MIDDLE, MIDDLE), IsNear(WHITE));
}

TEST_F(Rendering, OwnMaterialsAndPropertyBlocksChangeOneRendererOnly) {
    MeshRenderer& left = Place("test_block", {-0.5f, 0, 0});
    Place("test_block", {0.5f, 0, 0});
    left.OwnMaterial().SetColor("_TintColor", Color::WHITE);
    EXPECT_THAT(Shot().At(32, MIDDLE), IsNear(WHITE));
    EXPECT_THAT(Shot().At(96, MIDDLE), IsNear(RED));

    left.Properties.SetColor("_TintColor", Color::Hex(0x00FF00));
    // The property block outlives the change of material and wins over it, so the block is green
    // rather than metal.
    left.SetMaterial(Material::Load("metal"));
    EXPECT_THAT(Shot().At(32, MIDDLE), IsNear(GREEN));
    left.SetEnabled(false);
    EXPECT_THAT(Shot().At(32, MIDDLE), IsNear(BLUE));
}

TEST_F(Rendering, CamerasStackByDepthAndFilterByLayer) {
    Place("test_block");
    // Seen from the front, this block covers pixels 61 to 93 and the nearer one 48 to 80. Pixel 72
    // lies in both, 54 only in the near block and 88 only in the far one.
    MeshRenderer& far = Place("test_block", {0.2f, 0, 9});
    far.Properties.SetColor("_TintColor", Color::WHITE);
    EXPECT_THAT(Shot().At(MIDDLE + 8, MIDDLE), IsNear(RED));

    far.Owner().Layer = 3;
    View.CullingMask = LayerBit(0);
    Camera& upper = AddCamera();
    // Clearing depth but not colour keeps the first camera's picture, and lets the far block be
    // drawn over the near one.
    upper.Clear = CameraClear::DepthOnly;
    upper.CullingMask = LayerBit(3);
    upper.Depth = 1;
    EXPECT_THAT(Shot().At(MIDDLE + 8, MIDDLE), IsNear(WHITE));
    EXPECT_THAT(Shot().At(MIDDLE - 10, MIDDLE), IsNear(RED));
    // Now the upper camera draws first, and the main camera's blue background wipes out its block.
    upper.Depth = -1;
    EXPECT_THAT(Shot().At(MIDDLE + 24, MIDDLE), IsNear(BLUE));
}

TEST_F(Rendering, APostProcessCanDrawAMaskOfTaggedMaterials) {
    Place("test_block", {-0.5f, 0.5f, 0}).SetMaterial(Material::Load("invisible"));
    Place("test_block", {0.5f, 0.5f, 0});
    Camera& mask = AddCamera();
    // A disabled camera is left out of the normal rendering, so it draws only when the post
    // process asks it to.
    mask.SetEnabled(false);
    Picture given;
    View.PostProcess = [&](RenderTexture& source, RenderTexture* destination) {
        given = source.ReadPixels();
        mask.CopyFrom(View);
        mask.TargetTexture = RenderTexture::Temporary(MIDDLE, MIDDLE);
        // Only materials with this tag are drawn, in the mask's material. The invisible block
        // therefore turns white, while the plain red one is missing and leaves the background
        // copied from the main camera.
        mask.RenderWithShader(Material::Load("mask"), "MyTag");
        Blit(*mask.TargetTexture, destination);
    };
    const Picture shot = Shot();
    // The source holds the finished scene, red block included. The result lacks it because nothing
    // but the mask was copied to the destination.
    EXPECT_THAT(given.At(96, 96), IsNear(RED));
    EXPECT_THAT(shot.At(32, 96), IsNear(WHITE));
    EXPECT_THAT(shot.At(96, 96), IsNear(BLUE));
}

TEST_F(Rendering, ACapturedPictureCanBeBlurredAndSaved) {
    Place("test_block", {0, 0.5f, 0});
    const auto target = View.TargetTexture = std::make_shared<RenderTexture>(SIDE, SIDE);
    View.Render();
    // The blur reads from this copy, because a draw must not sample the texture it is writing to.
    Texture sharp(target->ReadPixels());
    // Copied by value, so the blur amount does not reach the shared material.
    Material blur = *Material::Load("blur");
    blur.SetFloat("_BlurAmount", 30);
    Blit(sharp, target.get(), blur);

    const test::TempDir folder;
    const Path file = Path(folder.Root()) / "blurred.png";
    target->ReadPixels().SavePng(file);
    const Picture saved = Picture::LoadPng(file);
    EXPECT_THAT(saved.At(MIDDLE, 96), IsNear(RED));
    // The block ends at pixel 80, so this point lies just outside it. The blur carries 40 percent
    // red there: 0.4 * 255 = 102, and the remaining 153 is background blue.
    EXPECT_THAT(saved.At(MIDDLE + 18, 96), IsNear(Pixel{102, 0, 153, 255}));
}

TEST_F(Rendering, SpritesAreTintedAndTwoSidedAndTrailsCanBeCleared) {
    auto& sprite = World.Scene().AddChild("Sprite").Add<SpriteRenderer>();
    sprite.Tint = Color::Hex(0xFF0000, 0.5f);
    // Turned by 180 degrees, the sprite shows its back, which must be drawn as well. Half opaque
    // red over blue gives 128 and 127.
    sprite.Owner().SetRotation(FromEuler({0, 180, 0}));
    auto& trail = World.Scene().AddChild("Trail").Add<TrailRenderer>();
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        trail.Owner().SetPosition({x, 0.75f, 0});
        // A frame after each move lets the trail record the position. Height 0.75 is pixel row
        // 112, and column 40 lies between the first two points.
        World.Step();
    }
    EXPECT_THAT(Shot().At(MIDDLE, MIDDLE), IsNear(Pixel{128, 0, 127, 255}));
    EXPECT_THAT(Shot().At(40, 112), IsNear(WHITE));
    trail.Clear();
    EXPECT_THAT(Shot().At(40, 112), IsNear(BLUE));
}

TEST_F(Rendering, ParticlesStayBehindOnlyInWorldSpaceAndCanBeHidden) {
    ArtCatalog::Add(ArtKind::Effects, "rendering.json", R"({"test_spaces": {"Emitters": {
        "carried": {"Shape": "disc", "Size": 0.3, "Color": "#FF0000"},
        "left": {"Shape": "disc", "Size": 0.3, "Color": "#00FF00", "World": true}}}})");
    ParticleSystem& effect = AddEffect(World.Scene().AddChild("Effect"), "test_spaces");
    // Both emitters release their particle at the origin before the object moves. The red one
    // travels along to pixel 96, and the green one, marked World, stays at 64.
    World.Step();
    effect.Owner().SetPosition({0.5f, 0, 0});
    EXPECT_THAT(Shot().At(96, MIDDLE), IsNear(RED));
    EXPECT_THAT(Shot().At(MIDDLE, MIDDLE), IsNear(GREEN));
    effect.GetRenderer().SetEnabled(false);
    EXPECT_THAT(Shot().At(96, MIDDLE), IsNear(BLUE));
}

TEST_F(Rendering, VideosAndIconsAreDrawnOutOfSightOfOtherCameras) {
    ArtCatalog::Add(ArtKind::Videos, "rendering.json", R"({"test_video": {"Size": 32, "From": [0, 0, -3], "LookAt": 0,
        "Actors": {"block": {"Model": "test_block"}}, "Cues": {"T": 0.5, "Who": "block", "Move": [9, 0, 0]}}})");
    VideoStage& video = VideoStage::Create("test_video");
    video.Play();
    // Sampled at 0.4, 0.8 and 1.2 s: the block is in view, then gone after the cue at 0.5 s moved
    // it by 9, then back in its first place. The empty picture is transparent, not blue.
    for (const Pixel expected : {RED, Pixel{}, RED}) {
        World.Run(0.4f);
        // The video's actor must not show up in the main camera, although it is drawn in the same
        // world.
        EXPECT_THAT(Shot().At(MIDDLE, MIDDLE), IsNear(BLUE));
        EXPECT_THAT(video.Output()->ReadPixels().At(16, 16), IsNear(expected));
    }
    const Picture icon = PaintModelIcon({.ModelName = "test_ball"}, 32, 32);
    EXPECT_EQ(icon.At(16, 4).A, 255);
    EXPECT_EQ(icon.At(1, 1).A, 0);
}

TEST_F(Rendering, EveryMaterialsShaderCompiles) {
    MeshRenderer& ball = Place("test_ball");
    for (const std::string& name : ArtCatalog::Names(ArtKind::Materials)) {
        SCOPED_TRACE(name);
        ball.SetMaterial(Material::Load(name));
        // Drawing with the material brings a shader error into the log, where Shot finds it. The
        // trace adds the material's name to the failure.
        Shot();
    }
}

TEST(Textures, AreCountedFromTheirMakingToTheirEndWhateverTheirKind) {
    const int before = Texture::LiveCount();
    {
        const Texture blank(4, 4);
        const Texture painted(Picture(2, 2, {255, 0, 0, 255}));
        const RenderTexture target(8, 8, {.Depth = true});
        EXPECT_EQ(Texture::LiveCount(), before + 3);
        const std::shared_ptr<Texture> shared = std::make_shared<RenderTexture>(2, 2);
        // A render texture held as a plain Texture counts once, and its end must be counted
        // through the base pointer as well.
        EXPECT_EQ(Texture::LiveCount(), before + 4);
    }
    EXPECT_EQ(Texture::LiveCount(), before);
}

TEST(CameraConversions, AgreeWithTheProjectionAndKeepDepthInWorldUnits) {
    test::TestWorld world;
    auto& camera = world.Scene().AddChild("Camera").Add<Camera>();
    camera.Owner().SetPosition({1, 8, -6});
    camera.Owner().SetRotation(FromEuler({50, 20, 0}));
    for (const bool orthographic : {false, true}) {
        camera.Orthographic = orthographic;
        const Vector3 point = camera.ScreenToWorld({300, 900, 8});
        const Vector4 clip = camera.ViewProjection() * Vector4(point, 1);
        // Depth is the distance along the camera's forward axis, not the straight line to the
        // point, in both projections.
        EXPECT_NEAR(Dot(point - camera.Owner().Position(), camera.Owner().Forward()), 8, 1e-3);
        // Projects the point independently of WorldToScreen: dividing by w gives -1 to 1, and
        // adding 1 and scaling by half of 1920 by 1080 gives pixels again.
        EXPECT_LT(Length((Vector2(clip) / clip.w + 1.0f) * Vector2(960, 540) - Vector2(300, 900)), 0.1);
        EXPECT_LT(Length(camera.WorldToScreen(point) - Vector3(300, 900, 8)), 0.1);
    }
}

} // namespace
} // namespace tussel
