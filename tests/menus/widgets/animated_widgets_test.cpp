/*
 * Runs the small animated widgets on a test canvas, where a test lets a stated time pass, touches
 * the screen or presses a key, and then reads the visible texts, scales and sizes. Many of the
 * expected numbers depend on the time added up over earlier calls in the same test, so putting in
 * a further run shifts the later checks. The blur and the bloom are judged by rendered pixels and
 * use an offscreen host instead. The last test gives widgets a divisor of zero or less and expects
 * an error that names the field.
 */
#include "app/audio/audio_mw_wrapper.h"
#include "app/audio/audio_script.h"
#include "app/popups/ui_stack_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_event_bus.h"
#include "engine/host/offscreen_host.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/hit_test.h"
#include "menus/widgets/bloom_camera_effect.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/counters.h"
#include "menus/widgets/flash.h"
#include "menus/widgets/floating_text_manager.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/rotations.h"
#include "menus/widgets/waiting_captions.h"
#include "scenes/kit/ui.h"
#include "support/log_capture.h"
#include "support/test_canvas.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

const Rect BOX{{100, 100}, {200, 200}};

// Gives an empty string when nothing is visible, so a test can compare without looking at the list
// first.
std::string FrontText() {
    const std::vector<VisibleText> texts = VisibleTexts();
    return texts.empty() ? "" : texts.front().Text;
}

TEST(Toast, IgnoresAMeekCallWhileShowingAndRestartsForAnOverridingOne) {
    TestCanvas ui;
    FloatingTextManager& toast = kit::MakeToast(ui.Scene());
    // A second toast must not take the place of the first as the shared instance.
    kit::MakeToast(ui.Scene());
    EXPECT_EQ(FloatingTextManager::Instance(), &toast);

    toast.ShowNewMessage("first", false);
    ui.Run(2);
    toast.ShowNewMessage("meek", false);
    EXPECT_EQ(FrontText(), "first");
    // Overriding starts the time over. The first toast was 2 seconds old, yet the second is still
    // up after another 2.25 and gone 0.1 later.
    toast.ShowNewMessage("second", true);
    ui.Run(2.25f);
    EXPECT_EQ(FrontText(), "second");
    ui.Run(0.1f);
    // Both have to be off: the plate, and the camera that draws the toast.
    EXPECT_FALSE(toast.Plate->Owner().IsActive() || toast.ToastCamera->IsEnabled());

    toast.ShowNewMessage("cleared", false);
    ui.Run(0.1f);
    // Takes the toast down long before its time, which a run of only 0.6 seconds in all shows.
    toast.ClearTexts();
    ui.Run(0.5f);
    EXPECT_EQ(FrontText(), "");
}

TEST(Toast, LiesOnAPlateThatHugsItsTextAndRisesWithIt) {
    TestCanvas ui;
    FloatingTextManager& toast = kit::MakeToast(ui.Scene());
    for (const char* message :
         {"OK", "NOT ENOUGH POWER POINTS\nTO UPGRADE",
          "A MESSAGE FAR TOO LONG FOR ONE LINE OF THE TOAST, WHICH THEREFORE WRAPS ONTO A SECOND"}) {
        SCOPED_TRACE(message);
        // Overrides, because the message of the round before is still showing.
        toast.ShowNewMessage(message, true);
        ui.Run(0.1f);
        const Rect before = VisibleTexts().front().Area;
        // Looks once near the start and once 1.5 seconds later, so the plate has to follow the
        // text on its way up.
        for (const float wait : {0.0f, 1.5f}) {
            ui.Run(wait);
            const Rect text = VisibleTexts().front().Area;
            const Rect plate = toast.Plate->ScreenRect();
            // The far corner is drawn in by one unit, so a text that ends right on the plate's
            // edge still counts as inside.
            EXPECT_TRUE(plate.Contains(text.Min) && plate.Contains(text.Max() - Vector2(1)));
            // Hugging: no more than the margin on each side, and the text in the middle.
            EXPECT_LT(plate.Size.x, text.Size.x + 100);
            EXPECT_LT(plate.Size.y, text.Size.y + 60);
            EXPECT_NEAR(plate.Center().x, text.Center().x, 4);
            EXPECT_NEAR(plate.Center().y, text.Center().y, 4);
        }
        EXPECT_GT(VisibleTexts().front().Area.Center().y, before.Center().y);
    }
}

// Takes itself off the stack on the back key, so the stack is already empty while the same key
// press is still being handled.
class SelfClosingPopup final : public Component, public IStackPopup {
    void OnAddToStack() override {}
    void OnBecomeTopElement() override {}
    void OnCovered() override {}
    void OnRemoveFromStack() override {}
    void NativeBackButtonPressed() override { UIStackManager::Instance()->RemoveFromStack(*this); }
};

// One button is added before the stack and one after it, so that whichever order the objects
// update in, one of them has its turn after the popup has gone. Neither may click on that first
// press. The second press reaches both, which makes two clicks, though neither is interactable.
TEST(BasicButton, GetsTheBackKeyOnlyWhenNoPopupDoesWhicheverUpdatesFirst) {
    TestCanvas ui;
    int clicks = 0;
    const auto addButton = [&] {
        auto button = kit::Ui(ui.Root).Button("BACK").AsBack().OnClick([&] { ++clicks; });
        button->Interactable = false;
    };
    addButton();
    auto& stack = ui.Scene().AddChild("Stack").Add<UIStackManager>();
    addButton();
    stack.AddToStack(stack.Owner().Add<SelfClosingPopup>());

    ui.Press(Key::Back);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(clicks, 0);
    ui.Press(Key::Back);
    EXPECT_EQ(clicks, 2);
}

TEST(BasicButton, ShrinksWhilePressedOnlyIfInteractable) {
    TestCanvas ui;
    auto& button = AddOnImage<BasicButton>(ui.Root, BOX);
    button.Owner().SetLocalScale(2);
    // The shrinking is relative to the scale the button already has: 2 becomes 1.8, nine tenths of
    // it, and returns to 2 on lifting.
    for (const auto& [interactable, pressedScale] : {std::pair(true, 1.8f), std::pair(false, 2.0f)}) {
        button.Interactable = interactable;
        ui.Touch(BOX.Center());
        ui.Run(0.2f);
        EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, pressedScale);
        ui.Lift();
        ui.Run(0.2f);
        EXPECT_FLOAT_EQ(button.Owner().LocalScale().x, 2);
    }
}

/// Takes the two click sounds over, and lists them.
class ClickRecorder final : public AudioScript {
public:
    std::vector<std::string> Heard;

private:
    void MapActions() override {
        for (const char* name : {"ui/select", "ui/back"}) {
            // Casting to a reference throws if the event carries other arguments, so a wrong kind
            // of event cannot pass unnoticed.
            MappedActions()[name] = [this](const EventArgs& args) {
                Heard.push_back(dynamic_cast<const AudioEventArgs&>(args).MappedEventName);
            };
        }
    }
};

TEST(BasicButton, SoundsByItsTypeEvenWhenNotInteractable) {
    TestCanvas ui;
    AudioEventBus::Current().SetDevice(AudioDevice::OpenLoopback());
    AudioMwWrapper& sound = ui.Scene().Instantiate([](SceneObject& root) -> AudioMwWrapper& {
        AudioMwWrapper& backEnd = AudioMwWrapper::Build(root);
        root.Get<AudioScriptHandler>().ScriptTypes.push_back(
            [](SceneObject& object) -> AudioScript& { return object.Add<ClickRecorder>(); });
        return backEnd;
    });
    auto& button = AddOnImage<BasicButton>(ui.Root, BOX);
    button.Interactable = false;
    // Three taps and two sounds: the type None is silent, and the others are heard in the order of
    // the taps.
    for (const auto type :
         {BasicButton::AudioType::None, BasicButton::AudioType::Select, BasicButton::AudioType::Back}) {
        button.Audio = type;
        ui.Tap(BOX.Center());
    }
    EXPECT_EQ(sound.Owner().Get<ClickRecorder>().Heard, (std::vector<std::string>{"ui/select", "ui/back"}));
}

TEST(MovementSensitiveButton, ClicksUnlessThePressEverTravelledTooFar) {
    // The limit itself still counts as a click: 20 units pass and 21 do not.
    for (const auto& [travel, expected] : {std::pair(20.0f, 1), std::pair(21.0f, 0)}) {
        TestCanvas ui;
        int clicks = 0;
        AddOnImage<MovementSensitiveButton>(ui.Root, BOX).Setup([&] { ++clicks; });
        // The drag leaves the finger down, and the tap brings it back to the middle and lifts it,
        // so the two make one press. Coming back does not help a press that once went too far.
        ui.Drag(BOX.Center(), BOX.Center() + Vector2(travel, 0), 1);
        ui.Tap(BOX.Center());
        // Lies on top of the button and takes the next tap, so the number of clicks must not
        // change.
        AddAt<TouchArea>(ui.Root, BOX);
        ui.Tap(BOX.Center());
        EXPECT_EQ(clicks, expected);
    }
}

TEST(ProgressBar, ShowsItsShareAndCaption) {
    struct Case {
        float Current;
        int Target;
        int Start;
        float Width;
        const char* Caption;
        bool Complete;
    };
    TestCanvas ui;
    auto bar = kit::Ui(ui.Root).Bar().Width(100);
    // The width is the share of 100 between start and target: 150 between 100 and 200 is 50. The
    // caption drops the fraction, so 7.9 reads 7, and unlike the width it may go past the target.
    // When start and target are equal there is nothing to divide: the bar is full once the target
    // is reached, as with 0 of 0, and otherwise empty, as with 3 of 5.
    for (const Case& fill :
         {Case{7.9f, 10, 0, 79, "7/10", false}, Case{12, 10, 0, 100, "12/10", true},
          Case{150, 200, 100, 50, "150/200", false}, Case{0, 0, 0, 100, "0/0", true}, Case{3, 5, 5, 0, "3/5", false}}) {
        bar->SetFillWithCustomStartPoint(fill.Current, fill.Target, fill.Start);
        EXPECT_FLOAT_EQ(bar->Fill->Width(), fill.Width);
        EXPECT_EQ(bar.Caption()->Text, fill.Caption);
        EXPECT_EQ(bar->Completed(), fill.Complete);
    }
}

TEST(ProgressBar, SwitchesItsMarkersAsAnAnimatedFillReachesTheTarget) {
    TestCanvas ui;
    auto bar = kit::Ui(ui.Root).Bar();
    auto ready = bar.Label("");
    bar->ObjectMarkers = {{.TargetObject = ready}};
    bar->TextMarkers = {{.TargetText = ready, .CompleteText = "READY", .EraseTextWhenInProgress = true}};
    bar->AnimationLength = 2;
    // Fills from 3 by 4 toward a target of 6. After 1.1 of the 2 seconds it stands at about 5.2,
    // shown as 5, and it ends at 7.
    bar->StartFillAnimation(3, 6, 4);
    ui.Run(1.1f);
    // The marker's text is blank while the fill is short of the target, so the caption is the
    // first text to be seen.
    EXPECT_EQ(FrontText(), "5/6");
    ui.Run(1);
    EXPECT_EQ(bar.Caption()->Text, "7/6");
    EXPECT_EQ(FrontText(), "READY");

    // At the highest level the marker stays blank even though 8 is past the target.
    bar->IsMaxLevel = true;
    bar->IncreaseByOne();
    EXPECT_EQ(FrontText(), "8/6");
    EXPECT_EQ(ready->Text, "");
}

TEST(CountAnimation, CountsAtItsRateAndLeavesTheIconAtRest) {
    TestCanvas ui;
    auto counter = kit::Ui(ui.Root).Counter("coin").Hidden().With<CountAnimation>();
    counter->Icon = counter.Glyph();
    counter->Count = counter.Caption();
    counter->Type = CountAnimation::AnimationType::ConstantCountIncreasePerSecond;
    // Set up while hidden. The count starts when the object is activated.
    counter->Setup(250);
    counter.Object().SetActive(true);
    ui.Run(2.4f);
    // At 100 a second, 2.4 seconds make 240, with some room for whole frames. The 250 are reached
    // at 2.5 seconds, before the next check.
    EXPECT_NEAR(std::stoi(FrontText()), 240, 4);
    ui.Run(0.5f);
    EXPECT_EQ(counter->Count->Text, "<mspace=0.6em>+250</mspace>");
    EXPECT_EQ(counter->Icon->Owner().LocalScale(), Vector3(1));

    counter.Hidden()->Setup(0);
    counter.Object().SetActive(true);
    EXPECT_EQ(FrontText(), "0");
}

TEST(BouncyAnimation, HoldsStillUnderAFingerAndEndsAtRestWhenCancelled) {
    TestCanvas ui;
    auto& button = AddOnImage<BasicButton>(ui.Root, BOX);
    // Turned off so that the bounce is the only thing that changes the scale.
    button.AllowScalingWhilePressing = false;
    auto& bounce = button.Owner().Add<BouncyAnimation>();
    // Compares after every frame rather than at the end, because a bounce that has come back to
    // its first scale would look like no movement.
    const auto movesWithin = [&](int frames) {
        const Vector3 before = button.Owner().LocalScale();
        bool moved = false;
        for (; frames > 0; --frames) {
            ui.Step();
            moved |= button.Owner().LocalScale() != before;
        }
        return moved;
    };
    ui.Touch(BOX.Center());
    ui.Run(0.2f);
    EXPECT_FALSE(movesWithin(180));
    // Lifting the finger starts the pause over: nothing for 50 frames, then the bounce sets in
    // within the next 16.
    ui.Lift();
    EXPECT_FALSE(movesWithin(50));
    EXPECT_TRUE(movesWithin(16));

    bounce.Cancel();
    EXPECT_FALSE(movesWithin(180));
    EXPECT_EQ(button.Owner().LocalScale(), Vector3(1));
    // A single loop moves once and is not followed by another, even though the bounce repeated by
    // itself before it was cancelled.
    bounce.PlayOneLoop();
    EXPECT_TRUE(movesWithin(60));
    EXPECT_FALSE(movesWithin(180));
}

TEST(MotionEffects, KeepTheirPace) {
    TestCanvas ui;
    const kit::Ui root(ui.Root);
    auto spinner = root.Spinner().Object().Find<RotateByStep>();
    spinner->FullRotationTime = 6;
    auto dots = root.Label("Searching");
    dots.With<RollingDots>();
    auto loading = root.Label("").With<LoadingTextAnimation>();
    loading->LoadingText = loading.Object().Get<Label>();
    auto flash = root.Group().With<Flash>();
    flash->FlashImage = flash.Image({}).Hidden();
    auto hopper = root.Box(10, 10).With<JumpingAnimation>();

    auto swing = root.Box(10, 10).Turn(5).With<AnimatedRotation>();
    // Swings up to 40 and back in 0.8 seconds. At the last check 1.1 seconds have passed, 0.3 into
    // the second round, which is 30 on the way up, and the 5 the box was turned by come on top:
    // 35.
    swing->RotationZ = {.Keys = {{0, 0}, {0.4f, 40}, {0.8f, 0}}, .Loop = true};

    flash->FlashNow();
    ui.Run(0.2f);
    EXPECT_NEAR(flash->FlashImage->Tint.A, 0.8f, 0.1f);
    ui.Run(0.15f);
    EXPECT_NEAR(hopper.Object().LocalPosition().y, 24, 1);
    // Hiding the object in mid-jump puts it back on the ground.
    EXPECT_EQ(hopper.Hidden().Object().LocalPosition().y, 0);
    ui.Run(0.75f);
    EXPECT_FALSE(flash->FlashImage->Owner().IsActive());
    // A turn of minus 90 degrees reads as 270 here.
    EXPECT_NEAR(ToEuler(spinner->Owner().LocalRotation()).z, 270, 0.1f);
    EXPECT_NEAR(ToEuler(swing.Object().LocalRotation()).z, 35, 2);
    EXPECT_EQ(dots->Text, "Searching..");
    EXPECT_EQ(loading->LoadingText->Text, "LOADING..");
}

TEST(Blur, EndsOnTheSamePictureAtOnceAndFrameByFrame) {
    const TempDir data;
    OffscreenHost host({data.Root(), {.Width = 384, .Height = 216}});
    Canvas& canvas = AddCanvas(host.GetWorld().Scene());
    AddAt<Image>(canvas, {{0, 0}, {960, 1080}});
    auto& blur = canvas.Owner().Add<Blur>();
    blur.UiImage = AddAt<RawImage>(canvas, {});
    // Reads the pixels back at the moment of the call, so that pictures from different stages can
    // be compared.
    const auto picture = [&] { return static_cast<RenderTexture&>(*blur.UiImage->Source).ReadPixels(); };
    host.Step();

    blur.BlurNow();
    // Taken before any frame has run, so nothing is blurred yet.
    const Picture sharp = picture();
    host.Run(Seconds(0.5));
    const Picture gradual = picture();
    // The same blur again, now finished within the call: the picture is read with no frame in
    // between and has to match pixel for pixel.
    blur.RenderOnOneFrame = true;
    blur.BlurNow();
    EXPECT_TRUE(picture().Pixels == gradual.Pixels);
    ASSERT_EQ(sharp.Width, 96);
    // Column 50 of 96 lies just right of the middle, where the image ends. It is black in the
    // sharp picture, and the blur carries the image's light over to it.
    EXPECT_EQ(sharp.At(50, 27).R, 0);
    EXPECT_GT(gradual.At(50, 27).R, 20);
    // The camera drew into a texture for the blur and has to be given back to the screen.
    EXPECT_EQ(canvas.ViewCamera->TargetTexture, nullptr);
}

TEST(BloomCameraEffect, BrightensWhatIsBrightWhileEnabled) {
    const TempDir data;
    OffscreenHost host({data.Root(), {.Width = 64, .Height = 64}});
    auto& camera = host.GetWorld().Scene().AddChild("Camera").Add<Camera>();
    // Red is bright and green is dark, so one pixel shows both that the effect lifts the one and
    // that it leaves the other alone.
    camera.Background = {0.8f, 0.2f, 0.2f};
    auto& bloom = camera.Owner().Add<BloomCameraEffect>();
    const Pixel glowing = host.Screenshot().At(32, 32);
    bloom.SetEnabled(false);
    const Pixel plain = host.Screenshot().At(32, 32);
    EXPECT_GT(glowing.R, plain.R + 5);
    EXPECT_EQ(glowing.G, plain.G);
}

TEST(AuthoredDivisors, ThatAreNotAboveZeroAreRefusedByName) {
    // Declared before the canvas, so it is there from the first message and outlives the widgets.
    const LogCapture logged;
    TestCanvas ui;
    const kit::Ui root(ui.Root);

    auto flash = root.Group().With<Flash>();
    flash->FlashImage = flash.Image({}).Hidden();
    // A widget that is started by a call can refuse by throwing to its caller.
    flash->FlashLength = 0;
    EXPECT_THROW(flash->FlashNow(), std::invalid_argument);
    auto bar = root.Bar();
    bar->AnimationLength = 0;
    EXPECT_THROW(bar->StartFillAnimation(3, 10, 4), std::invalid_argument);
    auto blur = root.Group().With<Blur>();
    blur->BlurIterations = -1;
    EXPECT_THROW(blur->BlurNow(), std::invalid_argument);

    // Those that a hook reads are logged once, and the widget stays put.
    auto spinner = root.Spinner().Object().Find<RotateByStep>();
    spinner->StepCount = 0;
    auto counter = root.Counter("coin").Hidden().With<CountAnimation>();
    counter->Icon = counter.Glyph();
    counter->Count = counter.Caption();
    counter->Type = CountAnimation::AnimationType::ConstantCountIncreasePerSecond;
    counter->CountIncreasePerSecond = 0;
    counter->Setup(250);
    counter.Object().SetActive(true);
    Camera& camera = ui.Scene().Instantiate([](SceneObject& object) -> Camera& {
        Camera& added = object.Add<Camera>();
        // Set while the object is still being built, ahead of the first frame that would use it.
        object.Add<BloomCameraEffect>().Iterations = 0;
        return added;
    });
    ui.Run(1);
    // A full second of frames gives exactly three messages, one for each field. Their order
    // depends on which object updates first, so it is left open.
    EXPECT_THAT(logged.Errors(), testing::UnorderedElementsAre(testing::HasSubstr("RotateByStep.StepCount"),
                                                               testing::HasSubstr("CountIncreasePerSecond"),
                                                               testing::HasSubstr("BloomCameraEffect.Iterations")));
    EXPECT_EQ(spinner->Owner().LocalRotation(), Quaternion());
    EXPECT_EQ(counter->Count->Text, "");
    // The camera gets no post-processing step from an effect that was refused.
    EXPECT_FALSE(camera.PostProcess);
}

} // namespace
} // namespace tussel::test
