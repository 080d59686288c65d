/*
 * Builds the tutorial's own canvas above the match HUD and puts a TutorialFlow on it. The flow is
 * handed the HUD's joysticks and buttons, the lesson texts, and the panels, finger, black screen
 * and confetti made here; nothing in this code advances a lesson. The HUD has to be complete
 * first, because both joysticks are dereferenced while the flow is wired up.
 */
#include "scenes/match/tutorial_hud.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "view/effects/effects.h"
#include "view/input/ui_manager.h"
#include "view/tutorial/tutorial_flow.h"

namespace tussel {
namespace {

using namespace kit;

/// Over the HUD and the intro's words, so that the fades cover everything.
constexpr float TUTORIAL_DEPTH = 12;

// Each lesson pairs a prompt with a Finished line. Dodge and SuperAbility have a second prompt as
// well, and Done stands alone at the end.
const TutorialFlow::Texts TEXTS{
    .Move = "Drag on the left side to run\\nor hold W A S D",
    .MoveFinished = "Nice moves!",
    .Attack = "Tap the attack button\\nto knock out the dummy",
    .AttackFinished = "Great hits!",
    .Aim = "Hold the attack button and drag\\nto aim your special attack",
    .AimFinished = "Right on target!",
    .Dodge = "Look out! Press dodge\\nto jump out of the way",
    .Dodge2 = "Dodge the blows and\\nknock him out",
    .DodgeFinished = "Quick feet!",
    .SuperAbility = "Land hits to charge\\nyour super ability",
    .SuperAbility2 = "Your super is ready!\\nPress it to unleash it",
    .SuperAbilityFinished = "Super!",
    .Done = "You are ready to tussel!",
};

Ui<Label> AddInstructions(Ui<> safe, TutorialFlow& flow) {
    // The flow gets the whole panel as InstructionsElement, while the caller gets only the label
    // inside it, so the words can change without touching the panel's visibility.
    Ui panel = safe.Panel().Size(1248, 216).At(Top, 0, 2 * GRID).Named("Instructions");
    panel->BlocksTouches = false;
    Ui text = panel.Heading("", 56).Fill(GRID);
    text->Format.Wrap = true;
    flow.InstructionsElement = panel.Object();
    return text;
}

Ui<> AddHowToHold(Ui<> canvas) {
    Ui picture = canvas.Panel(INK.WithAlpha(0.75f)).Size(624, 264).At(Bottom, 0, 6 * GRID).Named("HowToHold");
    picture->BlocksTouches = false;
    // The sign mirrors the hands: -1 puts one at -204 turned by 20, 1 puts the other at 204 turned
    // by -20.
    for (const float side : {-1, 1}) {
        picture.Icon("hand", 120).At(Center, side * 204, 36).Turn(side * -20);
    }
    picture.Icon("stick_ring", 120).At(Center, 0, 36);
    picture.Label("Play with both thumbs").At(Bottom, 0, 2 * GRID);
    return picture;
}

Ui<TutorialFinger> AddFinger(Ui<> canvas) {
    // The box has no size, so its position is exactly the point shown. The hand is a child and can
    // move without shifting that point.
    Ui finger = canvas.Box(0, 0).Pivot(BottomLeft).Named("TutorialFinger").Hidden();
    Ui hint = finger.With<TutorialFinger>();
    Ui hand = finger.Box(0, 0);
    // The tip of the finger sits on the point shown.
    hand.Icon("hand", 168).Move(36, -72).Turn(20);
    hint->Hand = hand.Object();
    return hint;
}

void AddEndEffects(SceneObject& scene, TutorialFlow& flow) {
    SceneObject* camera = scene.FindChild("Main Camera");
    SceneObject& effects = camera->AddChild("TutorialEndEffects");
    effects.SetLocalPosition(Vector3(0, 0, 14));
    for (const float x : {-5, 0, 5}) {
        if (SceneObject* burst = Effects::Attach("tutorial_confetti", effects)) {
            burst->SetLocalPosition(Vector3(x, -1.5f, 0));
        }
    }
    // The bursts hang under one inactive parent, so activating that parent starts all of them
    // together.
    effects.SetActive(false);
    flow.EndEffects = effects;
}

} // namespace

void AddTutorial(SceneObject& scene, const MatchHud& hud) {
    Ui canvas = MakeCanvas(scene, "Tutorial", TUTORIAL_DEPTH);
    Ui<TutorialFlow> flow = canvas.With<TutorialFlow>();
    UIManager& controls = hud.Controls;
    flow->UiManager = controls;
    flow->MoveJoystick = controls.MoveJoystick->JoystickPosition;
    flow->AttackJoystick = controls.AttackJoystick->JoystickPosition;
    flow->DodgeButton = controls.DodgeButtonArea;
    flow->SuperButton = controls.SuperAbilityButtonArea;
    flow->Text = TEXTS;
    flow->WallDestroyEffect = "wall_crumble";

    flow->HowToHoldImage = AddHowToHold(canvas).Object();
    flow->InstructionsText = AddInstructions(canvas.SafeArea(), *flow);
    flow->Finger = AddFinger(canvas);
    // Added last so that it lies over the other tutorial pictures. It starts opaque, yet lets
    // touches through to the controls below.
    Ui black = canvas.Image("", Color::BLACK).Fill().Named("BlackScreen");
    black->BlocksTouches = false;
    flow->BlackScreen = black;
    AddEndEffects(scene, *flow);
}

} // namespace tussel
