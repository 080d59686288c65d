#pragma once

/// The view side of the tutorial. The simulation decides when a lesson is done; this shows the lesson's text, points
/// at the control to use, brings the controls in one lesson at a time, holds the match still until dodge is pressed,
/// crumbles the walls that the simulation takes away, and at the end fades out, records that the tutorial is done and
/// returns to the login. It never changes the simulation's step.

#include "base/subscription.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "sim/state/records/match_enums.h"

namespace tussel {

class UIManager;
struct EntityHandle;

/// The pointing hand. A trigger starts one of its hint animations, which loops while the hand is shown and carries
/// on where it was when the hand is shown again.
class TutorialFinger final : public Component {
public:
    static constexpr std::string_view TRIGGERS[] = {"MoveTutorial", "AttackTutorial", "AimTutorial", "DodgeTutorial",
                                                    "SuperTutorial"};

    /// What moves; its parent's pivot is the tip of the finger.
    WeakHandle<SceneObject> Hand;

    /// An unknown trigger stops the hand where it is.
    void SetTrigger(std::string_view trigger);
    std::string_view Playing() const { return m_playing; }

private:
    void OnUpdate() override;

    std::string_view m_playing;
    float m_time = 0;
};

class TutorialFlow final : public Component {
public:
    /// As written, but that a backslash and n break the line.
    struct Texts {
        std::string Move, MoveFinished;
        std::string Attack, AttackFinished;
        std::string Aim, AimFinished;
        std::string Dodge, Dodge2, DodgeFinished;
        std::string SuperAbility, SuperAbility2, SuperAbilityFinished;
        std::string Done;
    };

    WeakHandle<SceneObject> InstructionsElement;
    WeakHandle<Label> InstructionsText;
    /// Covers the screen.
    WeakHandle<Image> BlackScreen;
    WeakHandle<SceneObject> HowToHoldImage;
    WeakHandle<TutorialFinger> Finger;
    /// Where the finger points.
    WeakHandle<RectTransform> MoveJoystick, AttackJoystick, DodgeButton, SuperButton;
    WeakHandle<UIManager> UiManager;
    /// Its particle systems celebrate the end.
    WeakHandle<SceneObject> EndEffects;
    /// Played where each block of a wall crumbles.
    std::string WallDestroyEffect;
    Texts Text;

    /// Stores the tutorial's own fighter and loadout as the player's selection; the menus call it too, before the
    /// tutorial or the first practice match loads.
    static void SetupTutorialCharacter();

    TutorialState CurrentState() const { return m_currentState; }

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(Begin()); }
    void OnEnable() override;
    void OnDisable() override { m_events.clear(); }
    void OnUpdate() override;

    Routine Begin();
    void OnTutorialStateChanged(TutorialState state);
    void SendStepCompleted(std::string_view step);

    Routine ShowFingerTutorial(std::string_view trigger, WeakHandle<RectTransform> reference, float delay);
    void HideFingerTutorial() const;
    void ShowInstructions(const std::string& text, float delay) const;
    void HideInstructions() const;
    Routine ShowTimedInstructions(std::string text, float time, float delay);
    void SetHowToHoldEnabled(bool enabled) const;
    void ShowControls(bool move, bool attack, bool dodge, bool super, const std::string& tag, bool show) const;

    Routine DodgeLesson();
    Routine SuperButtonLesson();
    Routine DestroyWall(EntityHandle wall);
    Routine EndFlow();
    Routine FadeBlackScreen(Color from, Color to, float duration);

    TutorialState m_currentState = TutorialState::MoveTutorial;
    float m_fingerShowTimer = std::numeric_limits<float>::max();
    double m_stepStartingTime = 0;
    std::vector<Subscription> m_events;
};

} // namespace tussel
