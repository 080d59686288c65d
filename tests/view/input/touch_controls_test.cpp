/*
 * Drives the HUD's touch controls with simulated fingers and a mouse, and checks what reaches the
 * match. HudInput stands between the two: when the match polls for input it passes on what
 * UIManager reports for player 0 and counts the polls in which the tap is down. The tests place
 * and lift fingers between steps, then compare that count, the range marker or the opponent's
 * health.
 */
#include "engine/input/device_input.h"
#include "match/runner/sim_callbacks.h"
#include "view/attacks/range_indicator.h"
#include "view/input/ui_manager.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

/// The HUD's input for the local player, as the match reads it; nobody else touches anything.
class HudInput final : public SimInputProvider {
public:
    int Taps = 0;

    Input PollInput(int player) override {
        if (player != 0) {
            return {};
        }
        const Input input = UIManager::Instance()->GetInput();
        // One poll with the tap down adds one, so a press that is lost leaves 0 and one that two
        // ticks see gives 2.
        Taps += input.TapAction.IsDown();
        return input;
    }
};

class TouchControls : public testing::Test {
protected:
    TouchControls() : Input(World::Current().Scene().AddChild("HudInput").Add<HudInput>()) {
        Match.Place(0, {0, 0});
        // The opponent stands 2.5 to the left of the local player, in the direction in which the
        // aiming test drags the stick.
        Match.Place(1, {-2.5_fx, 0});
        Match.Run(1);
    }

    static Vector2 AttackStick() {
        return UIManager::Instance()->AttackJoystick->JoystickPosition->ScreenRect().Center();
    }

    static SceneObject& Marker(int player) {
        // The marker is inactive until the player aims, so the search has to include inactive
        // objects.
        return test::ShownMatch::View(player).FindInChildren<RangeIndicator>(Search::IncludeInactive)->Owner();
    }
    static Vector2 MoveSide() { return {100, 100}; }

    test::ShownMatch Match{{{"Dadi", "Weapon2_Dadi"}, {"Vevaz"}}};
    // Declared after Match, whose world its initialiser looks up through World::Current.
    HudInput& Input;
};

TEST_F(TouchControls, EveryPressOfTheAttackStickReachesExactlyOneTick) {
    DeviceInput& device = DeviceInput::Current();
    struct Case {
        std::string_view Name;
        std::function<void()> Press;
        int Taps;
    };
    const Case cases[] = {
        {"a tap",
         [&] {
             device.PlaceFinger(1, AttackStick());
             Match.Step(3);
             device.LiftFinger(1);
         },
         1},
        {"two taps by two fingers, a tick apart",
         [&] {
             device.PlaceFinger(1, AttackStick());
             Match.Step();
             device.LiftFinger(1);
             Match.Step(2);
             device.PlaceFinger(2, AttackStick());
             Match.Step();
             device.LiftFinger(2);
         },
         2},
        {"a tap lifted after the finger below it",
         [&] {
             device.PlaceFinger(1, MoveSide());
             Match.Step();
             device.PlaceFinger(2, AttackStick());
             Match.Step(2);
             // The finger that came first leaves first, while the one on the stick stays down; its
             // press must neither be lost nor count again.
             device.LiftFinger(1);
             Match.Step(2);
             device.LiftFinger(2);
         },
         1},
        {"a click pressed and let go within one frame",
         [&] {
             device.SetHasTouchScreen(false);
             device.MoveMouse(AttackStick());
             device.SetMouseButton(MouseButton::Left, true);
             // No step lies between press and release, so the button is already up when the next
             // frame reads the mouse.
             device.SetMouseButton(MouseButton::Left, false);
         },
         1},
    };
    for (const Case& press : cases) {
        SCOPED_TRACE(press.Name);
        Input.Taps = 0;
        press.Press();
        Match.Run(0.5);
        EXPECT_EQ(Input.Taps, press.Taps);
        EXPECT_FALSE(UIManager::Instance()->IsAttackJoystickInUse());
        // Undoes the switch to the mouse, as the rows share one device.
        device.SetHasTouchScreen(true);
    }
}

TEST_F(TouchControls, AimsTheSpecialAttackWhereTheAttackStickIsDragged) {
    const int health = Match.Player(1).Damageable.Health;
    DeviceInput& device = DeviceInput::Current();
    const Vector2 stick = AttackStick();
    device.PlaceFinger(4, stick);
    Match.Step(2);
    device.PlaceFinger(4, stick + Vector2(-200, 0));
    Match.Run(0.8);
    // Only the local player sees where it will land.
    EXPECT_TRUE(Marker(0).IsActive());
    // This search skips inactive markers, so a single hit means that the opponent's is not
    // showing.
    EXPECT_EQ(World::Current().FindAll<RangeIndicator>().size(), 1);
    device.LiftFinger(4);
    Match.Run(1.5);
    EXPECT_LT(Match.Player(1).Damageable.Health, health);
    EXPECT_FALSE(Marker(0).IsActive());
}

} // namespace
} // namespace tussel
