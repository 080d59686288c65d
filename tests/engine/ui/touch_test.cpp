/*
 * Sends fingers, mouse and keys through a test canvas and checks which element receives them and
 * what the controls make of them. Hit testing decides what lies under a point; buttons, scroll
 * views, sliders, text fields and dropdowns are then driven by touches, drags and lifts, and their
 * events, values or positions compared. A finger stays with its id until it is lifted or
 * cancelled, so tests with several steps depend on the order of those calls.
 */
#include "base/unicode.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/hit_test.h"
#include "support/test_canvas.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Rect LEFT_BOX{{100, 100}, {200, 200}};
const Rect RIGHT_BOX{{500, 100}, {200, 200}};

/// Writes d, u and c for each down, up and click.
class SpyButton final : public Button {
public:
    std::string Events;

    SpyButton() {
        Clicked.Listen([this] { Events += 'c'; });
    }
    void OnPointerDown(const PointerEvent& event) override {
        Button::OnPointerDown(event);
        Events += 'd';
    }
    // The base class runs first and u is noted after it, so the order "duc" also shows that the
    // click is raised after the base handler has returned, not from within it.
    void OnPointerUp(const PointerEvent& event) override {
        Button::OnPointerUp(event);
        Events += 'u';
    }
};

TEST(HitTest, ListsWhatBlocksFrontFirstAcrossCanvases) {
    TestCanvas ui;
    Canvas& above = AddCanvas(ui.Scene(), 5);
    auto& blocker = AddAt<TouchArea>(above, LEFT_BOX);
    auto& parent = AddAt<Image>(ui.Root, LEFT_BOX);
    auto& child = AddAt<Image>(parent, {{0, 0}, {400, 100}});
    AddAt<Label>(ui.Root, LEFT_BOX);
    // The label lies over the same point but is not listed, as text does not block touches. The
    // child reaches x 500, beyond its parent's 300, so it can be hit outside the parent until a
    // clip is added.
    EXPECT_THAT(HitTest({150, 150}), ElementsAre(&blocker, &child, &parent));
    EXPECT_THAT(HitTest({400, 150}), ElementsAre(&child));

    parent.Owner().Add<RectClip>();
    EXPECT_THAT(HitTest({400, 150}), IsEmpty());
    // A canvas whose camera is off takes no touches, and neither does an element scaled to
    // nothing.
    above.ViewCamera->SetEnabled(false);
    child.Owner().SetLocalScale(0);
    EXPECT_THAT(HitTest({150, 150}), ElementsAre(&parent));
    parent.Owner().Add<CanvasGroup>().BlocksTouches = false;
    EXPECT_THAT(HitTest({150, 150}), IsEmpty());
}

TEST(VisibleTexts, AreWhatAPlayerCouldReadAndReach) {
    TestCanvas ui;
    auto& button = AddOnImage<Button>(ui.Root, LEFT_BOX);
    AddAt<Label>(button, {{0, 0}, {200, 200}}).Text = "<color=#FF0000>PLAY</color>";
    AddAt<Image>(button, {{0, 0}, {200, 200}});
    AddAt<Label>(ui.Root, RIGHT_BOX).Text = "behind";
    AddAt<TouchArea>(ui.Root, RIGHT_BOX);
    AddAt<Label>(ui.Root, {{3000, 0}, {100, 100}}).Text = "off screen";
    auto& faded = AddAt<Label>(ui.Root, LEFT_BOX);
    faded.Text = "faded";
    faded.Owner().Add<CanvasGroup>().Alpha = 0;

    const std::vector<VisibleText> texts = VisibleTexts();
    ASSERT_EQ(texts.size(), 2u);
    // The frontmost text comes first. The touch area covers "behind", while the image over "PLAY"
    // does not count as cover, since it belongs to the same button and a touch there still reaches
    // it. Tags are stripped, and texts off the screen or faded to nothing are left out.
    EXPECT_EQ(std::tie(texts[0].Text, texts[0].IsCovered), std::tuple("behind", true));
    EXPECT_EQ(std::tie(texts[1].Text, texts[1].IsCovered), std::tuple("PLAY", false));
    EXPECT_TRUE(IsNear(texts[1].Area.Center(), LEFT_BOX.Center()));
}

TEST(Button, ClicksOnlyOnAReleaseOverItWhileUsable) {
    // Each case runs between press and release. Where the finger is at the release decides, not
    // its path, so leaving and coming back still clicks. Whatever prevents the click, the button
    // must get its up event, or it would stay pressed. A button that shrank away is forgiven only
    // while the finger keeps still: after a drag to (300, 300) there is no click.
    const std::pair<std::string, std::function<void(TestCanvas&, Button&)>> cases[] = {
        {"duc", [](TestCanvas&, Button& button) { EXPECT_TRUE(button.IsPressed()); }},
        {"duc",
         [](TestCanvas& ui, Button&) {
             ui.Drag({900, 900}, {120, 120});
         }},
        {"du",
         [](TestCanvas& ui, Button&) {
             ui.Touch({900, 900});
         }},
        {"du", [](TestCanvas&, Button& button) { button.Interactable = false; }},
        {"du", [](TestCanvas&, Button& button) { button.SetEnabled(false); }},
        // A pressed button shrinks from under a finger near its edge.
        {"duc", [](TestCanvas&, Button& button) { button.Owner().SetLocalScale(0); }},
        {"du",
         [](TestCanvas& ui, Button& button) {
             button.Owner().SetLocalScale(0);
             ui.Drag(LEFT_BOX.Center(), {300, 300});
         }},
        {"du", [](TestCanvas& ui, Button&) { AddAt<TouchArea>(ui.Root, LEFT_BOX); }},
        {"du", [](TestCanvas&, Button&) { DeviceInput::Current().CancelFingers(); }}};
    for (const auto& [expected, whileDown] : cases) {
        TestCanvas ui;
        auto& button = AddOnImage<SpyButton>(ui.Root, LEFT_BOX);
        ui.Touch(LEFT_BOX.Center());
        whileDown(ui, button);
        ui.Lift();
        EXPECT_EQ(button.Events, expected);
        EXPECT_FALSE(button.IsPressed());
    }
}

// As a tag over its card: once the pressed button has shrunk off the finger, the spot shows what the press also hit,
// and the tap is still the button's, unless something new came over the spot.
TEST(Button, AStillTapClicksAButtonThatShrankOffTheFingerOverWhatLayBehindIt) {
    for (const bool covered : {false, true}) {
        TestCanvas ui;
        AddAt<Image>(ui.Root, LEFT_BOX);
        auto& button = AddOnImage<SpyButton>(ui.Root, LEFT_BOX);
        ui.Touch(LEFT_BOX.Center());
        button.Owner().SetLocalScale(0);
        if (covered) {
            AddAt<Image>(ui.Root, LEFT_BOX);
        }
        ui.Lift();
        EXPECT_EQ(button.Events, covered ? "du" : "duc") << covered;
    }
}

TEST(Button, FollowsTwoFingersAtOnceAndSurvivesBeingDestroyedUnderOne) {
    TestCanvas ui;
    auto& left = AddOnImage<SpyButton>(ui.Root, LEFT_BOX);
    auto& right = AddOnImage<SpyButton>(ui.Root, RIGHT_BOX);
    ui.Touch(LEFT_BOX.Center(), 1);
    ui.Touch(RIGHT_BOX.Center(), 2);
    ui.Lift(1);
    EXPECT_EQ(left.Events, "duc");
    EXPECT_TRUE(right.IsPressed());

    right.Owner().Destroy();
    // Finger 2 was never lifted, so this moves it onto the left button instead of pressing there.
    // The left button must therefore see no events from it, though the button that finger 2 had
    // pressed is gone.
    ui.Touch(LEFT_BOX.Center(), 2);
    ui.Lift(2);
    EXPECT_EQ(left.Events, "duc");
}

TEST(Button, TakesAQuickClickOfAMouse) {
    TestCanvas ui;
    auto& toggle = AddOnImage<Toggle>(ui.Root, LEFT_BOX);
    toggle.Checkmark = toggle.Owner().AddChild("Checkmark");
    DeviceInput& input = DeviceInput::Current();
    input.SetHasTouchScreen(false);
    input.MoveMouse(LEFT_BOX.Center());
    for (const bool expected : {true, false}) {
        // Press and release both arrive before the next step, so a click shorter than a frame must
        // not be lost.
        input.SetMouseButton(MouseButton::Left, true);
        input.SetMouseButton(MouseButton::Left, false);
        ui.Step();
        EXPECT_EQ(toggle.IsOn(), expected);
        EXPECT_EQ(toggle.Checkmark->IsActive(), expected);
    }
}

struct ScrollViewTest : testing::Test {
    TestCanvas Ui;
    ScrollView& View = AddOnImage<ScrollView>(Ui.Root, {{0, 0}, {400, 1000}});
    // The content spans y -2000 to 1000 and starts with its top in view, which is position 1. The
    // view shows 1000 of its 3000, so 2000 units of scrolling lead to position 0.
    SpyButton& Item = AddOnImage<SpyButton>(View, {{0, -2000}, {400, 3000}});

    void SetUp() override { View.Content = Item.Area(); }
    float Position() const { return View.NormalizedPosition().y; }
};

TEST_F(ScrollViewTest, TakesADragFromAButtonAndCoastsToRest) {
    Ui.Tap({200, 200});
    Ui.Drag({200, 200}, {200, 400});
    // A drag of 200 out of 2000 moves the position by 0.1.
    EXPECT_NEAR(Position(), 0.9f, 1e-4f);
    Ui.Lift();
    // The tap gives "duc"; the drag then takes the press from the button, which gets its up event
    // but no click.
    EXPECT_EQ(Item.Events, "ducdu");
    EXPECT_GT(View.Velocity().y, 500);
    Ui.Run(4);
    EXPECT_LT(Position(), 0.8f);
    EXPECT_EQ(View.Velocity(), Vector2(0));
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEndsAndStaysWhenDisabled) {
    Ui.Drag({200, 800}, {200, 400});
    EXPECT_GT(Position(), 1);
    Ui.Lift();
    Ui.Run(1);
    EXPECT_FLOAT_EQ(Position(), 1);

    View.SetNormalizedPosition(1, 0);
    EXPECT_TRUE(IsNear(Item.Area().ScreenRect().Min, {0, 0}));
    View.SetEnabled(false);
    Ui.Drag({200, 800}, {200, 400});
    Ui.Lift();
    EXPECT_EQ(Position(), 0);

    View.SetEnabled(true);
    Item.Area().SetHeight(100);
    Ui.Run(1.5f);
    // Content shorter than the view rests at the top: 1000 - 100 = 900.
    EXPECT_TRUE(IsNear(Item.Area().ScreenRect().Min, {0, 900}));
}

TEST_F(ScrollViewTest, LeavesADragToASliderInsideIt) {
    auto& slider = AddOnImage<Slider>(Item, {{0, 2000}, {400, 100}});
    slider.Max = 10;
    slider.WholeNumbers = true;
    slider.Handle = AddAt<RectTransform>(slider, {{-10, 0}, {20, 20}});
    std::vector<float> values;
    slider.Changed.Listen([&](float value) { values.push_back(value); });
    Ui.Drag({85, 50}, {900, 400}, 1);
    // With 400 units for a range of 10, x 85 gives 2.125, rounded to 2, and x 900 lies past the
    // end and is held at 10. The drag also rises by 350, yet the view must not scroll.
    EXPECT_THAT(values, ElementsAre(2, 10));
    EXPECT_TRUE(IsNear(slider.Handle->ScreenRect().Center(), {400, 10}));
    EXPECT_FLOAT_EQ(Position(), 1);
}

TEST(TextField, FiltersAndLimitsTypingWhileItHasTheFocus) {
    TestCanvas ui;
    auto& field = AddOnImage<TextField>(ui.Root, LEFT_BOX);
    field.Display = AddAt<Label>(field, {});
    field.CharacterLimit = 5;
    field.Filter = [](char32_t typed) { return IsLetterOrDigit(typed) ? std::optional(ToUpper(typed)) : std::nullopt; };
    std::vector<std::string> events;
    field.Focused.Listen([&] { events.emplace_back("focus"); });
    field.EditEnded.Listen([&](const std::string& text) { events.push_back(text); });

    DeviceInput::Current().Type("lost");
    ui.Tap(LEFT_BOX.Center());
    DeviceInput::Current().Type("a-é ж1öxyz");
    ui.Step();
    // The filter drops the dash and the blank and turns the rest into capitals before the limit
    // applies, so five letters remain. They are counted as characters, not bytes, and Backspace
    // likewise removes the whole two-byte Ö.
    EXPECT_EQ(field.Display->Text, "AÉЖ1Ö");
    ui.Press(Key::Backspace);
    ui.Tap(RIGHT_BOX.Center());
    // Taking the focus from code raises the same event as a tap and keeps the text.
    field.Focus();
    ui.Press(Key::Enter);
    EXPECT_THAT(events, ElementsAre("focus", "AÉЖ1", "focus", "AÉЖ1"));
}

TEST(Dropdown, OpensOnScreenOverEverythingAndClosesOnAChoiceOrATouchOutside) {
    TestCanvas ui;
    auto& dropdown = AddOnImage<Dropdown>(ui.Root, LEFT_BOX);
    auto& neighbour = AddOnImage<SpyButton>(ui.Root, RIGHT_BOX);
    dropdown.Options = {"Easy", "Medium", "Hard"};
    dropdown.Caption = AddAt<Label>(dropdown, {});
    dropdown.OptionTemplate = [](SceneObject& root, const std::string&, bool) -> Button& {
        root.Add<Image>();
        return root.Add<Button>();
    };

    ui.Tap(LEFT_BOX.Center());
    EXPECT_TRUE(dropdown.IsOpen());
    ui.Tap(RIGHT_BOX.Center());
    EXPECT_FALSE(dropdown.IsOpen());
    // The touch that closes the list is used up by it and must not press what lies beneath.
    EXPECT_EQ(neighbour.Events, "");

    ui.Tap(LEFT_BOX.Center());
    // Only 100 units lie below the box, yet y 50 hits the last of three options, so the list has
    // been placed to fit the screen.
    ui.Tap({200, 50});
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(dropdown.Caption->Text, "Hard");
    EXPECT_FALSE(dropdown.IsOpen());
}

} // namespace
} // namespace tussel::test
