/*
 * Numbers the states, actions and choices of a match as 32-bit values, counted from 0, which is
 * what a zeroed field reads as. Some also get their names as text, from lists kept by hand at the
 * end.
 */
#pragma once

/// The enumerations stored in a frame. Their numbers enter the checksum, so the order is fixed.

#include "base/fields.h"

#include <cstdint>

namespace tussel {

// FrameGlobals starts with this zeroed, which is ItemSelection.
enum class MatchState : std::int32_t { ItemSelection, MatchIntro, Play, MatchOutro, Finished };

// A new action goes at the end to leave the other numbers alone, and into the name list below if
// content is to use it.
enum class CharacterActionType : std::int32_t {
    None,
    BasicAttack,
    ComboAttack1,
    ComboAttack2,
    HoldStart,
    HoldComplete,
    HoldCancel,
    GrabItem,
    Throw,
    ActivateSuper,
    DisableSuper,
    Knockdown,
    Stun,
    Dodge,
};

enum class DodgeState : std::int32_t { None, Anticipation, Dodge, Settle };

enum class DamageStyle : std::int32_t { Normal, Stun, Knockdown };

enum class DamageAction : std::int32_t { Undefined, BasicAttack, SpecialAttack, SuperAbility };

enum class BotBehavior : std::int32_t {
    Default,
    TutorialFollow,
    TutorialFollowAttack,
    TutorialReturnToSpawnPoint,
    TutorialStandAndDefend,
    DevuRavovShadow,
};

enum class ButtonType : std::int32_t { TriggerButton, CameraZoomButton };

// There is no neutral entry: a zeroed value reads as Win.
enum class WinState : std::int32_t { Win, Draw, Lose };

// Lesson n, counted from 0, begins at 2n, so AimTutorial is 4. Only the last lesson has a step
// between its start and its finish.
enum class TutorialState : std::int32_t {
    MoveTutorial,
    MoveTutorialFinished,
    AttackTutorial,
    AttackTutorialFinished,
    AimTutorial,
    AimTutorialFinished,
    DodgeTutorial,
    DodgeTutorialFinished,
    SuperAbilityTutorial,
    SuperAbilityTutorialAbilityReady,
    SuperAbilityTutorialFinished,
    TutorialFinished,
};

// Those that content files name.
TUSSEL_ENUM_NAMES(CharacterActionType, None, BasicAttack, ComboAttack1, ComboAttack2, HoldStart, HoldComplete,
                  HoldCancel, GrabItem, Throw, ActivateSuper, DisableSuper, Knockdown, Stun, Dodge)
TUSSEL_ENUM_NAMES(DamageStyle, Normal, Stun, Knockdown)
TUSSEL_ENUM_NAMES(DamageAction, Undefined, BasicAttack, SpecialAttack, SuperAbility)
TUSSEL_ENUM_NAMES(BotBehavior, Default, TutorialFollow, TutorialFollowAttack, TutorialReturnToSpawnPoint,
                  TutorialStandAndDefend, DevuRavovShadow)

} // namespace tussel
