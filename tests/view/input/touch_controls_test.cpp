#include "engine/input/device_input.h"
#include "match/runner/sim_callbacks.h"
#include "view/input/ui_manager.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

/// The HUD's input for the local player, as the match reads it; nobody else touches anything.
class HudInput final : public SimInputProvider {
public:
    Input PollInput(int player) override { return player == 0 ? UIManager::Instance()->GetInput() : Input{}; }
};

class TouchControls : public testing::Test {
protected:
    TouchControls() {
        World::Current().Scene().AddChild("HudInput").Add<HudInput>();
        Match.Place(0, {0, 0});
        Match.Place(1, {-2.5_fx, 0});
        Match.Run(1);
    }

    static Vector2 AttackStick() {
        return UIManager::Instance()->AttackJoystick->JoystickPosition->ScreenRect().Center();
    }

    test::ShownMatch Match{{{"Dadi", "Weapon2_Dadi"}, {"Vevaz"}}};
};

TEST_F(TouchControls, AimsTheSpecialAttackWhereTheAttackStickIsDragged) {
    const int health = Match.Player(1).Damageable.Health;
    DeviceInput& device = DeviceInput::Current();
    const Vector2 stick = AttackStick();
    device.PlaceFinger(4, stick);
    Match.Step(2);
    device.PlaceFinger(4, stick + Vector2(-200, 0));
    Match.Run(0.8);
    device.LiftFinger(4);
    Match.Run(1.5);
    EXPECT_LT(Match.Player(1).Damageable.Health, health);
}

} // namespace
} // namespace tussel
