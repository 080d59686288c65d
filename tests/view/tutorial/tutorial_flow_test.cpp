/*
 * Checks what the tutorial shows by raising its state events in a running match instead of playing
 * the lessons through. The fixture starts a match with one player in the tutorial scene and lets
 * it reach the first lesson; the tests then move it on with Advance and read the controls, texts,
 * finger and sounds from the scene. The dodge lesson stops the simulation until PressDodge touches
 * the button, so a test that goes on to later lessons has to press first.
 */
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "engine/input/device_input.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/images.h"
#include "match/runner/sim_callbacks.h"
#include "sim/state/events/events.h"
#include "view/entities/entity_view_updater.h"
#include "view/input/ui_manager.h"
#include "view/support/shown_match.h"
#include "view/tutorial/tutorial_flow.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

using enum TutorialState;

/// The HUD's input, as the match reads it, with the ticks that carried a dodge.
class HudInput final : public SimInputProvider {
public:
    std::vector<int> DodgeTicks;

    // Passes the input on unchanged and notes the frame number of each poll with dodge down, which
    // tells both when a press arrived and how often.
    Input PollInput(int) override {
        const Input input = UIManager::Instance()->GetInput();
        if (input.DodgeAction.IsDown()) {
            DodgeTicks.push_back(SimUtil::CurrentFrame()->Number);
        }
        return input;
    }
};

/// Which of the four controls show: move, attack, dodge, super.
using Shown = std::array<bool, 4>;

class TutorialView : public testing::Test {
protected:
    // Gives the tutorial time to bring up its first lesson, whose control and text the first test
    // expects without any further wait.
    TutorialView() { Match.Run(4.5); }

    static TutorialFlow& Flow() { return *World::Current().Find<TutorialFlow>(); }
    static UIManager& Controls() { return *UIManager::Instance(); }
    static Shown ShownControls() {
        const UIManager& controls = Controls();
        return {controls.MoveJoystick->Owner().IsActive(), controls.AttackJoystick->Owner().IsActive(),
                controls.DodgeButtonArea->Owner().IsActive(), controls.SuperAbilityButtonArea->Owner().IsActive()};
    }
    static std::string Instructions() { return Flow().InstructionsText->Text; }
    static bool FingerShown() { return Flow().Finger->Owner().IsActive(); }

    // Nothing has to be achieved in the match for this: the subscribers are told of the new state,
    // and `seconds` is the time they get to show it before the caller looks.
    void Advance(TutorialState state, double seconds = 0.5) {
        EventTutorialStateChanged event;
        event.State = state;
        Match.Raise(event);
        Match.Run(seconds);
    }

    void PressDodge() {
        DeviceInput::Current().PlaceFinger(1, Controls().DodgeButtonArea->ScreenRect().Center());
        // The finger being down and its being lifted each get a frame, so the HUD sees a whole
        // press.
        Match.Step();
        DeviceInput::Current().LiftFinger(1);
        Match.Step();
    }

    test::ShownMatch Match{{{"Dadi"}}, "TutorialGameMode"};
};

TEST_F(TutorialView, BringsInTheControlsAndTextsLessonByLesson) {
    // The parentheses around the expected value keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(ShownControls(), (Shown{true, false, false, false}));
    EXPECT_EQ(Instructions(), "Drag on the left side to run\nor hold W A S D");

    // A state to enter, how long to wait in it, and then the controls and a part of the text that
    // must show.
    struct Step {
        TutorialState State;
        double Seconds;
        Shown Controls;
        std::string_view Text;
    };
    // The rows run in order on one tutorial, so each starts from what the last one left. In
    // AimTutorial, for example, only the attack joystick may show, and AimTutorialFinished has to
    // bring the move joystick back.
    const Step steps[] = {
        {MoveTutorialFinished, 0.5, {true, false, false, false}, "Nice moves!"},
        {AttackTutorial, 0.5, {true, true, false, false}, "Tap the attack button"},
        {AttackTutorialFinished, 2, {true, true, false, false}, "Great hits!"},
        {AimTutorial, 0.5, {false, true, false, false}, "Hold the attack button"},
        {AimTutorialFinished, 2, {true, true, false, false}, "Right on target!"},
        {DodgeTutorial, 2, {false, false, true, false}, "Press dodge"},
        {DodgeTutorialFinished, 2, {true, true, true, false}, "Quick feet!"},
        {SuperAbilityTutorial, 1, {true, true, true, true}, "charge"},
        {SuperAbilityTutorialAbilityReady, 0.5, {true, true, true, true}, "Your super is ready!"},
        {SuperAbilityTutorialFinished, 2, {true, true, true, true}, "Super!"},
        {TutorialFinished, 1, {false, false, false, false}, "You are ready to tussel!"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.State));
        Advance(step.State, step.Seconds);
        EXPECT_EQ(Flow().CurrentState(), step.State);
        EXPECT_EQ(ShownControls(), step.Controls);
        EXPECT_NE(Instructions().find(step.Text), std::string::npos) << Instructions();
        // The match stands still in this lesson, and the press sets it going again for the rows
        // that follow.
        if (step.State == DodgeTutorial) {
            PressDodge();
        }
    }
    EXPECT_TRUE(UserSettings::Get(Setting::TUTORIAL_COMPLETED));
}

TEST_F(TutorialView, HoldsTheMatchStillInTheDodgeLessonUntilDodgeIsPressed) {
    // The scripted pads know nothing of the HUD, so a press on its button can only be seen through
    // a provider that reads the HUD.
    auto& input = World::Current().Scene().AddChild("HudInput").Add<HudInput>();
    Advance(DodgeTutorial, 2);
    const int frozenAt = Match.Frame().Number;
    Match.Run(1);
    EXPECT_EQ(Match.Frame().Number, frozenAt);
    EXPECT_TRUE(SimRunner::Default()->AreUpdatesStopped());

    PressDodge();
    EXPECT_FALSE(SimRunner::Default()->AreUpdatesStopped());
    Match.Run(1);
    // A single entry means that one press gave one dodge, and its number that the dodge was read
    // at the very frame where the match had stopped.
    EXPECT_EQ(input.DodgeTicks, std::vector{frozenAt});
    EXPECT_FALSE(Controls().IsDodgeQueued());
    EXPECT_NE(Instructions().find("Dodge the blows"), std::string::npos);
}

TEST_F(TutorialView, ShowsAFingerHintOnlyWhileItsLessonLasts) {
    Advance(MoveTutorialFinished);
    Advance(AttackTutorial, 2.5);
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(Flow().Finger->Playing(), "AttackTutorial");

    Advance(AttackTutorialFinished, 0.5);
    Advance(AimTutorial, 0.5);
    // The aim lesson ends after half a second and the finger is looked for two seconds later, so a
    // hint that came up late, after its lesson, would be caught as well.
    Advance(AimTutorialFinished, 2);
    EXPECT_FALSE(FingerShown());
}

/// The dodge and super lessons teach the keys written under the buttons, so the hand must leave those readable while
/// it still lies on the button.
TEST_F(TutorialView, PointsAtDodgeAndSuperWithoutHidingTheirKeys) {
    // Rectangles that merely share an edge do not overlap: with x from 0 to 10 and from 10 to 20,
    // the test 10 < 10 fails.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
    };
    const std::tuple<TutorialState, std::string_view, RectTransform*> lessons[] = {
        {DodgeTutorial, "SPACE", &*Controls().DodgeButtonArea},
        {SuperAbilityTutorialAbilityReady, "E", &*Controls().SuperAbilityButtonArea}};
    for (const auto& [state, key, button] : lessons) {
        SCOPED_TRACE(key);
        Advance(state, 2);
        ASSERT_TRUE(FingerShown());
        const Image& hand = *Flow().Finger->Hand->FindInChildren<Image>();
        const std::vector<VisibleText> texts = VisibleTexts();
        // The caption's area is taken once, before the loop, while the hand and the button are
        // measured again in every frame.
        const auto caption = std::ranges::find(texts, key, &VisibleText::Text);
        ASSERT_NE(caption, texts.end());
        // Through a whole press, squeezed and not.
        for (int frame = 0; frame < 60; ++frame) {
            Match.Step();
            const Rect over = hand.Area().ScreenRect();
            EXPECT_FALSE(overlap(over, caption->Area)) << "frame " << frame;
            EXPECT_TRUE(overlap(over, button->ScreenRect())) << "frame " << frame;
        }
        // The super lesson comes after this one, so the dodge is pressed to release the match and
        // the states between are gone through in order.
        if (state == DodgeTutorial) {
            PressDodge();
            Advance(DodgeTutorialFinished);
            Advance(SuperAbilityTutorial);
        }
    }
}

TEST_F(TutorialView, CrumblesARemovedWallBlockByBlockWithASoundEach) {
    const Wall& wall = *Match.Frame().GetAllWalls().begin();
    const int blocks = static_cast<int>(EntityViewUpdater::ViewOf(wall.EntityRef())->Owner().Children().size());
    // With a single block, falling one by one could not be told from falling all at once.
    ASSERT_GT(blocks, 1);
    // Counts the blocks of the whole scene, so the checks below compare with this number instead
    // of 0.
    const int before = test::Stage::CountObjects("Block");

    EventTutorialWallRemoved removed;
    removed.WallEntity = wall.EntityRef();
    Match.Raise(removed);
    Match.Run(0.9);
    EXPECT_EQ(test::Stage::CountObjects("Block"), before);
    // No block may be gone after 0.9 seconds. From there the blocks get 0.2 seconds for each one
    // after the first, and 0.3 to spare: five blocks give 0.2 * 4 + 0.3 = 1.1 seconds.
    Match.Run(0.2 * (blocks - 1) + 0.3);
    EXPECT_EQ(test::Stage::CountObjects("Block"), before - blocks);
    EXPECT_EQ(Match.Sounds().Count("gameplay/crumble"), blocks);
}

} // namespace
} // namespace tussel
