/*
 * Adds the touch controls to the HUD's canvas and hands their parts to the UIManager, which it
 * returns. The canvas itself carries the components that deal with input. The sticks hang directly
 * from the canvas, while the buttons keep to its safe area. The dodge and super buttons get no
 * click handler here: the manager is given their areas instead, and just the exit button is wired
 * to a method.
 */
#include "scenes/match/hud_controls.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "menus/widgets/safe_area_inset.h"
#include "view/hud/leave_game_button.h"
#include "view/hud/super_ability_button.h"
#include "view/input/local_input.h"
#include "view/input/ui_manager.h"

#include <utility>

namespace tussel {
namespace {

using namespace kit;

constexpr float RING = 312;
constexpr float BUTTON = 168;

/// Its place is that of its origin, so it is a point with the ring and the knob around it.
Ui<Joystick> AddStick(Ui<> canvas, const std::string& name, Alignment corner, Art knob, float knobSize) {
    Ui root = canvas.Box(0, 0).At(corner, 264, 252).Named(name);
    root.With<CanvasGroup>();
    Ui stick = root.With<Joystick>();
    // Any corner other than the bottom left makes it a right-hand stick.
    stick->LeftAnchored = corner == BottomLeft;
    stick->JoystickPosition = root;
    stick->Ring = root.Icon("stick_ring", RING);
    stick->Knob = root.Icon(std::move(knob), knobSize);
    return stick;
}

void AddKeyHint(Ui<> button, std::string key) {
    button.Label(std::move(key), TEXT_SMALL).At(Bottom, 0, -24).Tint(TEXT_MUTED);
}

// The area returned is larger than the face by half a GRID on every side, so a touch just beside
// the picture still falls within it.
Ui<> AddSuperButton(Ui<> safe) {
    Ui area = safe.Box(BUTTON + GRID, BUTTON + GRID).At(BottomRight, 48, 444).Named("SuperButton");
    Ui face = area.Box(BUTTON, BUTTON);
    Ui button = face.With<SuperAbilityButton>();
    button->Glow = face.Rays(BUTTON * 2).Hidden();
    face.Icon("super_empty", BUTTON);
    button->SuperIcon = face.Image("");
    // The icon lies over the empty button and is uncovered round the circle as its fill grows from
    // 0 to 1. It has no picture yet; the charging and ready sprites below are the ones to choose
    // from.
    button->SuperIcon->Fill = ImageFill::Radial;
    button->SuperIcon->FillAmount = 0;
    button->SuperChargingIcon = Sprite("super_charging");
    button->SuperReadyIcon = Sprite("super_ready");
    button->TimerText = face.Heading("", 84).Hidden();
    AddKeyHint(area, "E");
    return area;
}

} // namespace

UIManager& AddControls(Ui<Canvas> canvas) {
    canvas.With<InputManager>();
    canvas.With<LocalInput>();
    UIManager& controls = *canvas.With<UIManager>();
    controls.UiCamera = canvas->ViewCamera;

    controls.MoveJoystick = AddStick(canvas, "MoveStick", BottomLeft, "stick_move", 144);
    // Set for the move stick alone; the attack stick keeps its default.
    controls.MoveJoystick->FollowTouch = true;
    controls.AttackJoystick = AddStick(canvas, "AttackStick", BottomRight, "stick_attack", BUTTON);
    // The knob is held as an area, so its image is fetched from the object that owns it.
    controls.AttackJoystickImage = controls.AttackJoystick->Knob->Owner().Get<Image>();
    // Remembers the picture the knob starts with, so it must be read before anything replaces it.
    controls.AttackIcon = controls.AttackJoystickImage->Source;

    Ui safe = canvas.SafeArea();
    // The dodge and super buttons lie to the left of and above the attack stick, whose origin is
    // at 264, 252 from the same corner.
    Ui dodge = safe.Box(BUTTON + GRID, BUTTON + GRID).At(BottomRight, 456, 48).Named("DodgeButton");
    controls.DodgeButtonArea = dodge;
    controls.DodgeIcon = dodge.Icon("dodge_button", BUTTON);
    AddKeyHint(dodge, "SPACE");
    controls.SuperAbilityButtonArea = AddSuperButton(safe);

    // Hidden at first; whoever wants to offer the way out has to show it through ExitButton.
    Ui exit = safe.IconButton("exit", RED).At(TopLeft, GRID, GRID).Named("ExitButton").Hidden();
    controls.ExitButton = exit.OnClick(*exit.With<LeaveGameButton>(), &LeaveGameButton::LeaveMatch);
    return controls;
}

} // namespace tussel
