/*
 * Creates the entities of the two practice modes and runs the tutorial's lessons. The pupil's
 * contact with a named collider picks a row of STEP_TRIGGERS, which wakes the lesson's bots, sets
 * its flag and announces it. A later death is matched against those flags to tell which lesson is
 * over and which wall goes; the super lesson ends in Update instead. All progress lives in the
 * fields of the mode's record, since the spec itself is const and holds none.
 */
#include "sim/state/modes/practice_mode_specs.h"

#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/modes/mode_rules.h"
#include "sim/state/signals/collision_info.h"

namespace tussel {
namespace {

using Progress = TutorialGameModeFields;

// The ids of the map's level objects.
constexpr int ATTACK_BOT = 1;
constexpr int FIRST_AIM_BOT = 2;
constexpr int SECOND_AIM_BOT = 3;
constexpr int DODGE_BOT = 4;
constexpr int SUPER_BOT = 5;
// Walls are numbered apart from bots: 1 is both ATTACK_BOT and ATTACK_WALL, and each is compared
// only with ids of its own kind.
constexpr int ATTACK_WALL = 1;
constexpr int AIM_WALL = 2;
constexpr int DODGE_WALL = 3;
constexpr int SUPER_WALL = 4;

constexpr Fixed SUPER_LESSON_CHARGE_MULTIPLIER = 2;

// The member pointer lets the one loop in OnStaticTrigger test and set a different flag for each
// row.
struct StepTrigger {
    std::string_view ColliderName;
    bool Progress::*HasFired;
    TutorialState State;
};

constexpr StepTrigger STEP_TRIGGERS[] = {
    {"MoveStepTrigger", &Progress::MoveTutorialDone, TutorialState::MoveTutorialFinished},
    {"AttackStepTrigger", &Progress::AttackTutorialTriggered, TutorialState::AttackTutorial},
    {"AimStepTrigger", &Progress::AimTutorialTriggered, TutorialState::AimTutorial},
    {"DodgeStepTrigger", &Progress::DodgeTutorialTriggered, TutorialState::DodgeTutorial},
    {"SuperAbilityStepTrigger", &Progress::SuperAbilityTutorialTriggered, TutorialState::SuperAbilityTutorial},
    {"FinishStepTrigger", &Progress::TutorialFinished, TutorialState::TutorialFinished},
};

void EnableAI(Frame& frame, int characterId) {
    for (Character& character : frame.GetAllCharacters()) {
        if (character.Fields.CharacterId == characterId) {
            character.Fields.DisableAI = false;
        }
    }
}

// Reaches every character, bots included. The multiplier is 0 from the start of the match until
// the super lesson raises it to 2.
void SetSuperChargingMultiplier(Frame& frame, Fixed multiplier) {
    for (Character& character : frame.GetAllCharacters()) {
        character.SuperAbility.ChargeMultiplier = multiplier;
    }
}

// The flag makes AllowAction refuse a new HoldStart, and the loop resets the special attack on
// each character's weapon, which the flag alone would not touch. Update lifts the ban at the first
// dodge.
void ForbidSpecialAttacks(Frame& frame, Progress& progress) {
    progress.DisableSpecialAttack = true;
    for (Character& character : frame.GetAllCharacters()) {
        character.Weapon().ResetAttack(frame, character.SpecialAttack);
    }
}

void PrepareLesson(Frame& frame, Progress& progress, TutorialState lesson) {
    switch (lesson) {
    case TutorialState::AttackTutorial: EnableAI(frame, ATTACK_BOT); break;
    case TutorialState::AimTutorial:
        EnableAI(frame, FIRST_AIM_BOT);
        EnableAI(frame, SECOND_AIM_BOT);
        break;
    case TutorialState::DodgeTutorial:
        EnableAI(frame, DODGE_BOT);
        ForbidSpecialAttacks(frame, progress);
        break;
    case TutorialState::SuperAbilityTutorial:
        EnableAI(frame, SUPER_BOT);
        SetSuperChargingMultiplier(frame, SUPER_LESSON_CHARGE_MULTIPLIER);
        break;
    // Steps that only report progress, such as MoveTutorialFinished, have nothing to prepare.
    default: break;
    }
}

void DestroyWall(Frame& frame, int wallId) {
    for (Wall& wall : frame.GetAllWalls()) {
        if (wall.Fields.ID == wallId) {
            // The event takes the wall's handle, so it is raised before the wall is destroyed. An
            // id that no wall has, as after an earlier removal, does nothing.
            frame.Events().TutorialWallRemoved(wall.EntityRef());
            frame.DestroyWall(&wall);
            return;
        }
    }
}

void FinishLesson(Frame& frame, TutorialState state, int wallId) {
    frame.Events().TutorialStateChanged(state);
    DestroyWall(frame, wallId);
}

} // namespace

Entity* TrainingRoomGameModeSpec::CreateModeEntity(Frame& frame) const {
    return frame.CreateTrainingRoomGameMode();
}

Entity* TutorialGameModeSpec::CreateModeEntity(Frame& frame) const {
    return frame.CreateTutorialGameMode();
}

void TutorialGameModeSpec::Init(Frame& frame, EntityHandle) const {
    frame.Events().TutorialStateChanged(TutorialState::MoveTutorial);
}

void TutorialGameModeSpec::OnMatchStart(Frame& frame, EntityHandle) const {
    SetSuperChargingMultiplier(frame, 0);
}

// Polls every character, because a dodge and an active super are read from their state and not
// from a hook. The finished flag is set before FinishLesson, so the super lesson ends once however
// long the super stays active.
void TutorialGameModeSpec::Update(Frame& frame, EntityHandle modeEntity) const {
    Progress& progress = ModeRecord<TutorialGameMode>(frame, modeEntity).Fields;
    for (const Character& character : frame.GetAllCharacters()) {
        if (progress.DisableSpecialAttack && character.ActionInfo.CurrentAction == CharacterActionType::Dodge) {
            progress.DisableSpecialAttack = false;
        } else if (character.SuperAbility.IsActive && !progress.SuperAbilityTutorialFinished) {
            progress.SuperAbilityTutorialFinished = true;
            FinishLesson(frame, TutorialState::SuperAbilityTutorialFinished, SUPER_WALL);
        }
    }
}

void TutorialGameModeSpec::OnCharacterDeath(Frame& frame, EntityHandle modeEntity, Character&) const {
    const Progress& progress = ModeRecord<TutorialGameMode>(frame, modeEntity).Fields;
    // Flags stay set once their lesson has begun, so the newest lesson is tested first. With
    // attack, aim and dodge all triggered, a death finishes the dodge lesson and removes wall 3,
    // not wall 1.
    if (progress.SuperAbilityTutorialFinished) {
        return;
    }
    // A death does not end this lesson. It only reports that the ability is ready, and the wall
    // stays until Update sees a super in use.
    if (progress.SuperAbilityTutorialTriggered) {
        frame.Events().TutorialStateChanged(TutorialState::SuperAbilityTutorialAbilityReady);
    } else if (progress.DodgeTutorialTriggered) {
        FinishLesson(frame, TutorialState::DodgeTutorialFinished, DODGE_WALL);
    } else if (progress.AimTutorialTriggered) {
        FinishLesson(frame, TutorialState::AimTutorialFinished, AIM_WALL);
    } else if (progress.AttackTutorialTriggered) {
        FinishLesson(frame, TutorialState::AttackTutorialFinished, ATTACK_WALL);
    }
}

void TutorialGameModeSpec::OnStaticTrigger(Frame& frame, EntityHandle modeEntity,
                                           const StaticCollisionInfo& info) const {
    const Character* character = Entity::CastToCharacter(info.Entity);
    // Bots have ids from 1 up, so only a character with an id of 0 or less can start a step; other
    // entities fail the cast.
    const bool isPupil = character && character->Fields.CharacterId <= 0;
    if (!isPupil) {
        return;
    }
    Progress& progress = ModeRecord<TutorialGameMode>(frame, modeEntity).Fields;
    for (const StepTrigger& step : STEP_TRIGGERS) {
        if (step.ColliderName == info.StaticData.Name && !(progress.*step.HasFired)) {
            PrepareLesson(frame, progress, step.State);
            progress.*step.HasFired = true;
            frame.Events().TutorialStateChanged(step.State);
        }
    }
}

bool TutorialGameModeSpec::AllowAction(Frame& frame, Character&, CharacterActionType action) const {
    // The mode record is looked up only for HoldStart; other actions pass at once.
    return action != CharacterActionType::HoldStart || !ModeRecord<TutorialGameMode>(frame).Fields.DisableSpecialAttack;
}

} // namespace tussel
