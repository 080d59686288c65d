/*
 * Carries a match through its mode. OnInit makes the mode's entity, and the phases after that are
 * read from flags in the entity's GameModeBase. The end of the base intro starts the mode's own
 * intro, Update counts that down and then hands its ticks to the mode, and a set MatchEnded leads
 * to EndGame. Deaths and static triggers go straight to the mode, whatever the phase.
 */
#include "sim/systems/modes/game_mode_system.h"

#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

/// Null without a mode.
GameModeBase* FindModeState(Frame& frame) {
    Entity* entity = frame.GetGameModeEntity();
    return entity ? entity->GetGameModeBase() : nullptr;
}

void RunIntro(Frame& frame, GameModeBase& state) {
    frame.Mode()->UpdateModeIntro(frame, frame.Global().GameModeEntity);
    state.ModeIntroTimer -= frame.DeltaTime();
    if (state.ModeIntroTimer <= 0) {
        frame.Signals().OnEnableCharacterInput(true);
        state.ModeIntroActive = false;
        frame.Events().IntroFinished();
    }
}

} // namespace

void GameModeSystem::OnInit(Frame& frame) {
    const GameModeSpec* mode = frame.Mode();
    Entity* entity = mode ? mode->CreateModeEntity(frame) : nullptr;
    if (!entity) {
        return;
    }
    frame.Global().GameModeSpec = mode;
    frame.Global().GameModeEntity = entity->EntityRef();
    entity->GetGameModeBase()->ModeIntroTimer = mode->ExtraIntroDuration;
    mode->InitMode(frame, entity->EntityRef());
}

void GameModeSystem::Update(Frame& frame) {
    GameModeBase* state = FindModeState(frame);
    if (!state) {
        return;
    }
    // Tested before the intro flag, so an ended match gets no further intro or mode tick.
    if (state->MatchEnded) {
        EndGame(frame);
    } else if (state->ModeIntroActive) {
        RunIntro(frame, *state);
    } else {
        frame.Mode()->UpdateMode(frame, frame.Global().GameModeEntity);
    }
}

void GameModeSystem::OnBaseMatchIntroComplete(Frame& frame) {
    GameModeBase* state = FindModeState(frame);
    if (!state) {
        return;
    }
    // A duration of 0 still gives an intro of one tick: RunIntro calls the hook once and then
    // finds the timer at 0 or less. Only a negative duration skips it, and then the input is not
    // touched.
    if (state->ModeIntroTimer >= 0) {
        frame.Signals().OnEnableCharacterInput(false);
        state->ModeIntroActive = true;
    } else {
        frame.Events().IntroFinished();
    }
}

void GameModeSystem::OnCharacterDied(Frame& frame, Character& character) {
    if (const GameModeSpec* mode = frame.Mode()) {
        mode->OnCharacterDeath(frame, frame.Global().GameModeEntity, character);
    }
}

void GameModeSystem::OnTriggerStatic(Frame& frame, StaticCollisionInfo info) {
    if (const GameModeSpec* mode = frame.Mode()) {
        mode->OnStaticTrigger(frame, frame.Global().GameModeEntity, info);
    }
}

void GameModeSystem::EndGame(Frame& frame) {
    for (Character& character : frame.GetAllCharacters()) {
        character.Damageable.Invulnerable = true;
        character.Weapon().ResetAttack(frame, character.SpecialAttack);
    }
    frame.SystemDisable<GameModeSystem>();
}

} // namespace tussel
