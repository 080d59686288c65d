/*
 * Reacts to tutorial events: a new state starts short routines that wait, show text, point the
 * hand at a control and show or hide controls, while OnUpdate hides the hand when a joystick is
 * used and brings it back after a rest. The routines run side by side and share the current state,
 * the hand's timer and the instructions panel, so the pointing routine checks after its wait that
 * its lesson is still on. Begin opens the first lesson without an event, and the last state hands
 * over to EndFlow, which leaves the match.
 */
#include "view/tutorial/tutorial_flow.h"

#include "app/audio/tussel_audio.h"
#include "app/session/orvane_session.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "base/log.h"
#include "engine/render/particle_system.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/math.h"
#include "engine/ui/ui_tweens.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/camera/game_camera.h"
#include "view/characters/character_actions.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view_updater.h"
#include "view/input/ui_manager.h"

namespace tussel {
namespace {

// Indexed by the number of the state, so the entries must keep the order of the TutorialState
// values.
constexpr std::string_view STATE_NAMES[] = {"MoveTutorial",
                                            "MoveTutorialFinished",
                                            "AttackTutorial",
                                            "AttackTutorialFinished",
                                            "AimTutorial",
                                            "AimTutorialFinished",
                                            "DodgeTutorial",
                                            "DodgeTutorialFinished",
                                            "SuperAbilityTutorial",
                                            "SuperAbilityTutorialAbilityReady",
                                            "SuperAbilityTutorialFinished",
                                            "TutorialFinished"};

constexpr std::string_view TAG = "Tutorial";
constexpr std::string_view END_TAG = "TutorialEnd";
/// Without touching the stick that long, the hint comes back.
constexpr float FINGER_COMEBACK = 2;

std::string_view NameOf(TutorialState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(STATE_NAMES) ? STATE_NAMES[index] : "Unknown";
}

// Replaces each written backslash and n, two characters, with one real line break, and searches on
// just after it. With the pair at index 1 of a four-character text, three characters remain and
// the search resumes at index 2.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Null when there is no local character, and the caller must check for a missing view too.
EntityViewRoot* GetEngineCharacter() {
    const Character* local = SimUtil::GetLocalCharacter();
    return local ? EntityViewUpdater::ViewOf(local->EntityRef()) : nullptr;
}

} // namespace

// The view kept in m_playing points into the static TRIGGERS table, not at the caller's string, so
// it stays valid however short-lived the argument is. An unknown trigger leaves it empty, which
// makes OnUpdate return early.
void TutorialFinger::SetTrigger(std::string_view trigger) {
    const auto known = std::ranges::find(TRIGGERS, trigger);
    m_playing = known == std::end(TRIGGERS) ? std::string_view() : *known;
    m_time = 0;
}

// Each hint is a loop of its own, worked out from the time alone, so that it can stop and go on anywhere.
void TutorialFinger::OnUpdate() {
    if (m_playing.empty() || !Hand) {
        return;
    }
    m_time += Time::Delta();
    Vector3 offset(0);
    float press = 0;
    if (m_playing == "MoveTutorial") {
        // At 2.5 radians a second the hand goes round an ellipse, 180 wide and 120 high, in about
        // 2.5 seconds, pressed all the way.
        const float angle = m_time * 2.5f;
        offset = Vector3(std::cos(angle) * 90, std::sin(angle) * 60, 0);
        press = 1;
    } else if (m_playing == "AimTutorial") {
        // A drag of two seconds: still until 0.3, then a glide that ends at 1.2, a hold until 1.6,
        // and a lifted hand until the loop starts again. At 0.75 the factor is 0.5, so the offset
        // is (-55, 35).
        const float phase = std::fmod(m_time, 2.0f);
        press = phase < 1.6f ? 1 : 0;
        offset = Vector3(-110, 70, 0) * Clamp01((phase - 0.3f) / 0.9f);
    } else {
        // A tap: pressed for the first 0.25 of every 0.9 seconds, without moving.
        const float phase = std::fmod(m_time, 0.9f);
        press = phase < 0.25f ? 1 : 0;
    }
    // The dodge and super buttons have their key written under them, which a hand from below would hide while the
    // keyboard is being taught: it comes down on those from above.
    const bool fromAbove = m_playing == "DodgeTutorial" || m_playing == "SuperTutorial";
    // Pressing shrinks the hand to 0.82 of its size; a negative height turns it upside down
    // without changing that size.
    const float scale = Lerp(1.0f, 0.82f, press);
    Hand->SetLocalPosition(offset);
    Hand->SetLocalScale(Vector3(scale, fromAbove ? -scale : scale, 1));
}

void TutorialFlow::SetupTutorialCharacter() {
    UserSettings::SelectLoadout("Dadi", "Weapon2_Dadi", "Hat2_Dadi");
}

void TutorialFlow::OnWake() {
    // The first step is timed from here, so its reported length includes the four seconds that
    // Begin waits.
    m_stepStartingTime = Time::Now();
    SetupTutorialCharacter();
    BlackScreen->Owner().SetActive(true);
    StartRoutine(FadeBlackScreen(Color::BLACK, Color::CLEAR, 1));
}

void TutorialFlow::OnEnable() {
    // The handlers capture this, so their subscriptions are kept in m_events, which OnDisable
    // empties.
    m_events.push_back(EventTutorialStateChanged::OnRaised.Add(
        [this](const EventTutorialStateChanged& event) { OnTutorialStateChanged(event.State); }));
    m_events.push_back(EventCharacterAction::OnRaised.Add([this](const EventCharacterAction& event) {
        // The aim lesson switches the tap off as it opens, and a completed hold during that lesson
        // switches it on again.
        if (m_currentState == TutorialState::AimTutorial && event.Type == CharacterActionType::HoldComplete) {
            UiManager->SetTapActionEnabled(true);
        }
    }));
    m_events.push_back(EventTutorialWallRemoved::OnRaised.Add(
        [this](const EventTutorialWallRemoved& event) { StartRoutine(DestroyWall(event.WallEntity)); }));
}

// Clears the screen of controls, then opens the move lesson itself: m_currentState already starts
// as MoveTutorial, so an event with that state would be ignored as a repeat.
Routine TutorialFlow::Begin() {
    InstructionsElement->SetActive(false);
    ShowControls(true, true, true, true, std::string(TAG), false);
    // Stays off through the attack lesson, until the aim lesson turns it on.
    UiManager->SetAttackDragEnabled(false);
    HideFingerTutorial();
    HowToHoldImage->SetActive(false);
    co_await Wait::Seconds(4);

    SetHowToHoldEnabled(true);
    ShowInstructions(Text.Move, 0.5f);
    UiManager->ShowMoveJoystick(true, std::string(TAG));
    StartRoutine(ShowFingerTutorial("MoveTutorial", MoveJoystick, 2));
}

void TutorialFlow::OnUpdate() {
    // Starts at the largest float, so the hand can't come up before a lesson has set a delay.
    m_fingerShowTimer -= Time::Delta();
    using enum TutorialState;
    // Only these three lessons teach a joystick that can be held. In the others the hand is left
    // to the state handler and the routines.
    if (m_currentState != MoveTutorial && m_currentState != AttackTutorial && m_currentState != AimTutorial) {
        return;
    }
    const bool inUse =
        m_currentState == MoveTutorial ? UiManager->IsMoveJoystickInUse() : UiManager->IsAttackJoystickInUse();
    if (inUse) {
        // Set again on each frame of use, so the two seconds count from the moment the stick is
        // let go.
        m_fingerShowTimer = FINGER_COMEBACK;
        HideFingerTutorial();
    } else if (m_fingerShowTimer <= 0 && !Finger->Playing().empty()) {
        Finger->Owner().SetActive(true);
    }
}

void TutorialFlow::OnTutorialStateChanged(TutorialState state) {
    // A repeated state must not start its routines or send its analytics a second time.
    if (state == m_currentState) {
        return;
    }
    Log::Info("Tutorial Advanced: {}", NameOf(state));
    // Stored before the switch, because ShowFingerTutorial reads it to remember which lesson it
    // belongs to.
    m_currentState = state;
    const std::string tag(TAG);
    switch (state) {
        using enum TutorialState;
    case MoveTutorialFinished:
        HideFingerTutorial();
        SetHowToHoldEnabled(false);
        StartRoutine(ShowTimedInstructions(Text.MoveFinished, 2, 0));
        SendStepCompleted("Move");
        break;
    case AttackTutorial:
        StartRoutine(ShowFingerTutorial("AttackTutorial", AttackJoystick, 2));
        ShowInstructions(Text.Attack, 0);
        UiManager->ShowAttackJoystick(true, tag);
        break;
    case AttackTutorialFinished:
        HideFingerTutorial();
        StartRoutine(ShowTimedInstructions(Text.AttackFinished, 2, 1.5f));
        SendStepCompleted("Attack");
        break;
    case AimTutorial:
        StartRoutine(ShowFingerTutorial("AimTutorial", AttackJoystick, 1.5f));
        ShowInstructions(Text.Aim, 0);
        // For this lesson movement is taken away and the tap is off, which leaves dragging the
        // attack control. AimTutorialFinished brings the move joystick back.
        UiManager->ShowMoveJoystick(false, tag);
        UiManager->SetTapActionEnabled(false);
        UiManager->SetAttackDragEnabled(true);
        break;
    case AimTutorialFinished:
        HideFingerTutorial();
        UiManager->ShowMoveJoystick(true, tag);
        StartRoutine(ShowTimedInstructions(Text.AimFinished, 2, 1.5f));
        SendStepCompleted("Aim");
        break;
    case DodgeTutorial:
        // The idle animation is set before DodgeLesson freezes the match. Without a local
        // character or its view the lesson goes on all the same.
        if (EntityViewRoot* view = GetEngineCharacter()) {
            if (auto* actions = view->Owner().Find<CharacterActions>()) {
                actions->SetIdleAnimation();
            }
        }
        StartRoutine(ShowFingerTutorial("DodgeTutorial", DodgeButton, 1.5f));
        // Both joysticks go away here and return at the end of DodgeLesson, once a dodge is
        // queued.
        ShowControls(true, true, false, false, tag, false);
        StartRoutine(DodgeLesson());
        break;
    case DodgeTutorialFinished:
        HideFingerTutorial();
        StartRoutine(ShowTimedInstructions(Text.DodgeFinished, 2, 1.5f));
        SendStepCompleted("Dodge");
        break;
    // The hand waits for the next state, when the ability is ready to be used.
    case SuperAbilityTutorial: StartRoutine(SuperButtonLesson()); break;
    case SuperAbilityTutorialAbilityReady:
        ShowInstructions(Text.SuperAbility2, 0);
        StartRoutine(ShowFingerTutorial("SuperTutorial", SuperButton, 1));
        break;
    case SuperAbilityTutorialFinished:
        HideFingerTutorial();
        StartRoutine(ShowTimedInstructions(Text.SuperAbilityFinished, 5, 1.5f));
        SendStepCompleted("Super Ability");
        break;
    case TutorialFinished:
        // Stored at once, so that leaving during the closing scene still counts as completed.
        UserSettings::Set(Setting::TUTORIAL_COMPLETED, true);
        // EndFlow leaves the match after about six seconds, before this text's time has run out.
        StartRoutine(ShowTimedInstructions(Text.Done, 10, 0.5f));
        StartRoutine(EndFlow());
        HideInstructions();
        SendStepCompleted("Tutorial Finished");
        break;
    case MoveTutorial: break;
    }
}

// Reports the whole seconds since the previous completed step, cut and not rounded: 12.9 is sent
// as 12. The pause before a lesson therefore counts towards it, and the last step's length is the
// time since the super lesson, not that of the whole tutorial.
void TutorialFlow::SendStepCompleted(std::string_view step) {
    const double now = Time::Now();
    const auto length = static_cast<long long>(now - m_stepStartingTime);
    OrvaneSession::SendAnalytics("Tutorial phase completed",
                                 {{"Tutorial phase", std::string(step)}, {"Length", std::to_string(length)}});
    m_stepStartingTime = now;
}

// The trigger is only a view and is read after the wait, so callers must pass text that outlives
// the routine, such as a literal.
Routine TutorialFlow::ShowFingerTutorial(std::string_view trigger, WeakHandle<RectTransform> reference, float delay) {
    const TutorialState state = m_currentState;
    // Holds OnUpdate back for the same delay; otherwise it could bring the hand up early, still
    // playing the previous lesson's hint.
    m_fingerShowTimer = delay;
    co_await Wait::Seconds(delay);
    // The lesson may have ended, or the control may have gone, during the wait. Without this check
    // a late hand would point into the next lesson.
    if (state != m_currentState || !reference) {
        co_return;
    }
    SceneObject& finger = Finger->Owner();
    const auto* parent = finger.Parent() ? finger.Parent()->Find<RectTransform>() : nullptr;
    // The control may sit under another parent, so its centre goes through screen space into that
    // of the hand's parent. Without such a parent the hand stays where it was.
    if (parent) {
        finger.SetLocalPosition(Vector3(parent->ScreenToLocal(reference->ScreenRect().Center()), 0));
    }
    finger.SetActive(true);
    Finger->SetTrigger(trigger);
}

void TutorialFlow::HideFingerTutorial() const {
    Finger->Owner().SetActive(false);
}

void TutorialFlow::ShowInstructions(const std::string& text, float delay) const {
    SceneObject& panel = *InstructionsElement;
    panel.SetActive(true);
    InstructionsText->Text = WithLineBreaks(text);
    // Set to nothing before the tween, so that the new text stays unseen through the delay and
    // then springs up.
    panel.SetLocalScale(0);
    Tweens::Scale(panel, 1, 0.75f).Eased(Ease::ElasticOut).Delayed(delay);
}

// Only shrinks the panel, which stays active; ShowInstructions sets its scale anew.
void TutorialFlow::HideInstructions() const {
    Tweens::Scale(*InstructionsElement, 0, 0.1f).Eased(Ease::CubicIn);
}

// Takes the text by value, so the routine has its own copy. The time counts from the end of the
// delay: with 2 and 1.5 the panel starts to shrink after 3.5 seconds.
Routine TutorialFlow::ShowTimedInstructions(std::string text, float time, float delay) {
    ShowInstructions(text, delay);
    co_await Wait::Seconds(time + delay);
    HideInstructions();
}

void TutorialFlow::SetHowToHoldEnabled(bool enabled) const {
    SceneObject& picture = *HowToHoldImage;
    if (enabled) {
        picture.SetActive(true);
        picture.SetLocalScale(0);
        Tweens::Scale(picture, 1, 0.3f).Eased(Ease::CubicOut);
    } else {
        // Switched off only when the tween is complete, or the picture would vanish without
        // shrinking.
        Tweens::Scale(picture, 0, 0.3f).Eased(Ease::CubicIn).OnComplete([&picture] { picture.SetActive(false); });
    }
}

// The four flags choose which controls are touched, and show says what happens to them. A false
// flag leaves its control as it is: true, true, false, false with show false hides both joysticks
// and doesn't touch the two buttons.
void TutorialFlow::ShowControls(bool move, bool attack, bool dodge, bool super, const std::string& tag,
                                bool show) const {
    if (move) {
        UiManager->ShowMoveJoystick(show, tag);
    }
    if (attack) {
        UiManager->ShowAttackJoystick(show, tag);
    }
    if (dodge) {
        UiManager->ShowDodgeButton(show, tag);
    }
    if (super) {
        UiManager->ShowSuperAbilityButton(show, tag);
    }
}

// The frozen match still draws, and the HUD still reads touches, so the press is latched into the first tick after.
Routine TutorialFlow::DodgeLesson() {
    // As long as the hand's delay in this lesson, so the freeze, the text, the button and the hand
    // come together.
    co_await Wait::Seconds(1.5f);
    SimUtil::PauseSim();
    ShowInstructions(Text.Dodge, 0);
    UiManager->ShowDodgeButton(true, std::string(TAG));
    // Frames go on while the simulation is paused, so this can poll the button once a frame.
    while (!UiManager->IsDodgeQueued()) {
        co_await Wait::NextFrame();
    }
    HideFingerTutorial();
    ShowInstructions(Text.Dodge2, 0);
    if (SimRunner* runner = SimRunner::Default()) {
        runner->SetUpdatesStopped(false);
    }
    ShowControls(true, true, false, false, std::string(TAG), true);
}

Routine TutorialFlow::SuperButtonLesson() {
    UiManager->ShowSuperAbilityButton(true, std::string(TAG));
    SceneObject& button = SuperButton->Owner();
    TweenSequence(button)
        .Then(Tweens::Scale(button, 1.3f, 0.2f).Eased(Ease::CubicOut))
        .Then(Tweens::Scale(button, 1, 0.2f).Eased(Ease::CubicIn))
        .Then(Tweens::Scale(button, 1.3f, 0.2f).Eased(Ease::CubicOut))
        .Then(Tweens::Scale(button, 1, 0.2f).Eased(Ease::CubicIn));
    // The two pulses take 0.8 seconds, so the text begins during the last shrink.
    co_await Wait::Seconds(0.6f);
    ShowInstructions(Text.SuperAbility, 0);
}

// The blocks are taken off the wall first, since its view goes with the entity.
Routine TutorialFlow::DestroyWall(EntityHandle wall) {
    const EntityViewRoot* view = EntityViewUpdater::ViewOf(wall);
    if (!view) {
        co_return;
    }
    // Gathered first, because giving a block a new parent changes the list of children being
    // walked.
    std::vector<WeakHandle<SceneObject>> blocks;
    for (const auto& child : view->Owner().Children()) {
        blocks.emplace_back(*child);
    }
    for (const WeakHandle<SceneObject>& block : blocks) {
        // Keeping the world pose leaves each block where it stood in the wall.
        block->SetParent(Owner(), KeepPose::World);
    }
    co_await Wait::Seconds(1);
    for (const WeakHandle<SceneObject>& block : blocks) {
        // A block may have gone during one of the waits, so each is checked just before use.
        if (!block) {
            continue;
        }
        const Vector3 at = block->Position();
        // The effect spawns at height 0 below the block, and the sound is played on it. Blocks go
        // 0.2 seconds apart: of five, the first crumbles after 1 second and the last after about
        // 1.8.
        TusselAudio::Play("gameplay/crumble", Effects::Spawn(WallDestroyEffect, Vector3(at.x, 0, at.z)));
        block->Destroy();
        co_await Wait::Seconds(0.2f);
    }
}

Routine TutorialFlow::EndFlow() {
    EndEffects->SetActive(true);
    for (ParticleSystem* particles : EndEffects->FindAllInChildren<ParticleSystem>()) {
        // The loop already visits every system below EndEffects, so each is told to play alone.
        particles->Play(Reach::Alone);
    }
    if (GameCamera* camera = GameCamera::Instance()) {
        camera->SetZoom(1.3f, 6);
    }
    // Hidden under END_TAG, apart from the tag with which the lessons show and hide the controls.
    ShowControls(true, true, true, true, std::string(END_TAG), false);
    co_await Wait::Seconds(5);

    Image& black = *BlackScreen;
    black.Owner().SetActive(true);
    black.Tint = Color::CLEAR;
    for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
        // The square makes the fade start slowly: half a second in, the screen is a quarter black.
        black.Tint = Lerp(Color::CLEAR, Color::BLACK, elapsed * elapsed);
        co_await Wait::NextFrame();
    }
    // The loop ends without drawing the full value, so black is set outright before the match is
    // left.
    black.Tint = Color::BLACK;
    UserSettings::Set(Setting::TUTORIAL_COMPLETED, true);
    SimUtil::LeaveMatchAndReturnToLogin();
}

// Fades evenly, then sets the end colour exactly, since the last step falls short of it. A
// duration of zero skips the loop and sets that colour at once.
Routine TutorialFlow::FadeBlackScreen(Color from, Color to, float duration) {
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        BlackScreen->Tint = Lerp(from, to, timer / duration);
        co_await Wait::NextFrame();
    }
    BlackScreen->Tint = to;
}

} // namespace tussel
