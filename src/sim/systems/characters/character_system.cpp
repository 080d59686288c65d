/*
 * Runs each character's tick from button to action. Input goes into the action buffer first, even
 * during hit stop; then, once the action lock has run out, HandleActions takes the buffered
 * action, checks it and starts it. Holding and dodging span many ticks and keep their progress in
 * ActionInfo, which the movement system also reads and advances. Queued hits are applied in a
 * second pass, after every character has acted.
 */
#include "sim/systems/characters/character_system.h"

#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/input/input_util.h"
#include "sim/state/modes/game_mode_spec.h"
#include "sim/systems/characters/carrying.h"

namespace tussel {
namespace {

using Action = CharacterActionType;

constexpr Fixed BUFFER_LIFETIME = Fixed::ONE / 3;
/// An attack with less than this left runs to its end, and a dodge waits for it.
constexpr Fixed DODGE_CANCEL_THRESHOLD = Fixed::ONE / 5;

void BufferSuper(const Frame& frame, Character& character) {
    if (std::exchange(character.ActionInfo.LoadingSpecialAttack, false)) {
        character.ActionInfo.SpecialAttackAutoLoadTimer = 0;
    }
    character.BufferAction(frame, Action::ActivateSuper);
}

void BufferDodge(const Frame& frame, Character& character, FixedVector2 stick) {
    ActionInfo& action = character.ActionInfo;
    // With 0.35 left the attack is cancelled and its locks are cleared, so the dodge can start in
    // this same tick. With 0.1 left nothing is cancelled, and the dodge waits in the buffer for
    // the lock to end.
    if (character.IsInBasicAttack() && action.ActionTimer >= DODGE_CANCEL_THRESHOLD) {
        action.CurrentAction = Action::None;
        BasicAttackSpec::CancelAttack(character);
        action.PreventActionTimer = 0;
        action.PreventMovementTimer = 0;
        character.StopForcedMovement(true);
    }
    // The direction is fixed at the press, not when the dodge starts. A centred stick has no
    // direction to normalize, so the character's facing is used.
    action.DodgeDirection = stick == FixedVector2::ZERO ? character.ForwardDirection() : stick.Normalized();
    character.BufferAction(frame, Action::Dodge);
}

/// Of the buttons of one tick, the later in this order wins.
void ReadInput(Frame& frame, Character& character) {
    const Input input = InputUtil::GetInput(frame, character, InputUtil::CallOrigin::Sim);
    if (input.TapAction.WasPressed()) {
        // CurrentAction still names the attack in progress here, because HandleActions clears it
        // later in the tick; that is how a tap finds the next combo step.
        character.BufferAction(frame, character.IsCarryingItems() ? Action::Throw
                                                                  : character.BasicWeapon().SelectComboAttack(
                                                                        character.ActionInfo.CurrentAction));
    }
    // Tests for a held button, not a fresh press, so the request is repeated each tick until
    // loading starts. A button held in the air thus begins to load on landing.
    if (input.HoldActionOn.IsDown() && !character.ActionInfo.LoadingSpecialAttack) {
        character.BufferAction(frame, Action::HoldStart);
    }
    if (input.HoldActionOn.WasReleased()) {
        character.BufferAction(frame, Action::HoldComplete);
    }
    if (input.SuperAbilityAction.WasPressed() && CharacterSystem::CanActivateSuperAbility(character)) {
        BufferSuper(frame, character);
    }
    if (input.DodgeAction.WasPressed() && character.CanDodge(frame)) {
        BufferDodge(frame, character, InputUtil::GetMovement(input));
    }
}

/// A hold that was let go too early finishes loading by itself, and meanwhile the buttons are not read.
void FillActionBuffer(Frame& frame, Character& character) {
    Fixed& autoLoadTimer = character.ActionInfo.SpecialAttackAutoLoadTimer;
    if (autoLoadTimer <= 0) {
        ReadInput(frame, character);
        return;
    }
    // Counts down during hit stop too, since Update calls this before its hit stop check. When it
    // reaches 0, a second HoldComplete goes through ReleaseSpecialAttack and finds the load time
    // served.
    autoLoadTimer -= frame.DeltaTime();
    if (autoLoadTimer <= 0) {
        character.BufferAction(frame, Action::HoldComplete);
    }
}

// The step is a pointer to a member function, so the three attacks share the call and the restart
// of the regeneration delay.
void StartComboStep(Frame& frame, Character& character, void (BasicAttackSpec::*step)(Frame&, Character&) const) {
    (character.BasicWeapon().*step)(frame, character);
    character.ResetHealthRegenerationTimer();
}

void StartLoading(Frame& frame, Character& character) {
    if (character.ZAxis.PositionZ != 0) {
        return;
    }
    ActionInfo& action = character.ActionInfo;
    action.LoadingSpecialAttack = true;
    action.CurrentAction = Action::HoldStart;
    action.SpecialAttackLoadStartTime = frame.Time();
    action.SpecialAttackAutoLoadTimer = 0;
    frame.Events().CharacterAction(character.EntityRef(), frame.Number, Action::HoldStart);
    character.ResetHealthRegenerationTimer();
}

void ReleaseSpecialAttack(Frame& frame, Character& character) {
    ActionInfo& action = character.ActionInfo;
    // Letting go of the button buffers HoldComplete even if loading never started, as in the air,
    // or was dropped for a super.
    if (!action.LoadingSpecialAttack) {
        return;
    }
    // Loading from time 5 and released at 5.1 leaves 0.2, which goes to the auto-load timer.
    // LoadingSpecialAttack stays set meanwhile, so the later HoldComplete passes the check above.
    const Fixed timeLeft = action.SpecialAttackLoadStartTime + CharacterSystem::SPECIAL_ATTACK_LOAD_TIME - frame.Time();
    if (timeLeft > 0) {
        action.SpecialAttackAutoLoadTimer = timeLeft;
        return;
    }
    action.LoadingSpecialAttack = false;
    frame.Events().CharacterAction(character.EntityRef(), frame.Number, Action::HoldComplete);
    character.Weapon().StartAttack(frame, character.SpecialAttack);
    character.StartAction(Action::HoldComplete, character.Weapon().ActionTime());
}

void StartSuper(Frame& frame, Character& character) {
    // The charge was checked when the button was pressed; here all of it is spent, including any
    // beyond the maximum.
    character.ActionInfo.SuperChargeDamage = 0;
    character.Hat().ActivateSuper(frame, character.SuperAbility);
    frame.Events().SyncedCharacterAction(character.EntityRef(), frame.Number, Action::ActivateSuper);
}

void StartDodge(Frame& frame, Character& character) {
    const GameConstants& constants = GameData::Constants();
    // Covers the wind-up and the move: 0.1 and 0.3 lock the stick for 0.4. Only the wind-up is set
    // up here; the movement system launches the move when DodgeTimer reaches the anticipation
    // time.
    const Fixed length = constants.DodgeAnticipationTime + constants.DodgeDuration;
    ActionInfo& action = character.ActionInfo;
    action.DodgeState = DodgeState::Anticipation;
    action.DodgeTimer = 0;
    action.PreventMovementTimer = length;
    character.Transform2D.Rotation = FPUtil::ForwardRotation(action.DodgeDirection);
    character.StartAction(Action::Dodge, length);
    frame.Events().CharacterAction(character.EntityRef(), frame.Number, Action::Dodge);
}

void Perform(Frame& frame, Character& character, Action action) {
    switch (action) {
    case Action::BasicAttack:
        character.ActionInfo.CanInterruptCombo = false;
        return StartComboStep(frame, character, &BasicAttackSpec::Attack);
    case Action::ComboAttack1: return StartComboStep(frame, character, &BasicAttackSpec::ComboAttack1);
    case Action::ComboAttack2: return StartComboStep(frame, character, &BasicAttackSpec::ComboAttack2);
    case Action::HoldStart: return StartLoading(frame, character);
    case Action::HoldComplete: return ReleaseSpecialAttack(frame, character);
    case Action::Throw: return ThrowTopItem(frame, character);
    case Action::ActivateSuper: return StartSuper(frame, character);
    case Action::Dodge: return StartDodge(frame, character);
    default: return;
    }
}

// The mode and the hat can each veto an action. Age matters only for skippable actions, and a
// character carrying items may do nothing but throw or use its super. A refused action has already
// left the buffer, so it is not tried again.
bool MayPerform(Frame& frame, Character& character, Character::BufferedInput wanted) {
    const Action action = wanted.Action;
    if (action == Action::None || (frame.Mode() && !frame.Mode()->AllowAction(frame, character, action)) ||
        !character.Hat().AllowAction(character.SuperAbility, action)) {
        return false;
    }
    const bool expired = !Character::IsNonSkippableAction(action) && frame.Time() > wanted.InputTime + BUFFER_LIFETIME;
    const bool handsAreFull = character.IsCarryingItems() && action != Action::Throw && action != Action::ActivateSuper;
    return !expired && !handsAreFull;
}

void HandleActions(Frame& frame, Character& character) {
    if (Entity* mode = frame.GetGameModeEntity(); mode && mode->GetGameModeBase()->MatchEnded) {
        return;
    }
    // Until the lock ends and this line is reached, CurrentAction names the running action. The
    // combo choice, the dodge's progress and the slower walk during a throw depend on that.
    character.ActionInfo.CurrentAction = Action::None;
    const Character::BufferedInput wanted = character.DequeueActionBuffer();
    // A grab comes first and takes up the tick: the action just dequeued is then dropped, not kept
    // for later.
    if (!AutoGrab(frame, character) && MayPerform(frame, character, wanted)) {
        Perform(frame, character, wanted.Action);
        character.Hat().OnCharacterAction(frame, character.SuperAbility, wanted.Action);
    }
}

void HealthRegeneration(const Frame& frame, Character& character) {
    const Damageable& life = character.Damageable;
    if (life.Health >= life.MaxHealth || character.ActionInfo.LoadingSpecialAttack) {
        return;
    }
    // The delay counts only while health is missing and no attack is loading. The tick that brings
    // it to 0 returns, and the healing comes on the next: a percent value of 0.1 with a maximum of
    // 4000 heals 400.
    if (character.Fields.HealthRegenerationTimer > 0) {
        character.Fields.HealthRegenerationTimer -= frame.DeltaTime();
        return;
    }
    const GameConstants& constants = GameData::Constants();
    character.Heal((constants.HealthRegenHealingPercent * life.MaxHealth).ToInt());
    character.Fields.HealthRegenerationTimer = constants.HealthRegenHealingDelay;
}

void Advance(Frame& frame, Character& character) {
    // Update skips this function during hit stop, so these timers freeze and an action resumes
    // with the same time left.
    character.ActionInfo.PreventActionTimer -= frame.DeltaTime();
    character.Fields.DamageTimer -= frame.DeltaTime();
    character.ActionInfo.ActionTimer -= frame.DeltaTime();
    if (character.ActionInfo.PreventActionTimer <= 0 && character.Damageable.Alive) {
        HandleActions(frame, character);
    }
    character.Hat().UpdateSuper(frame, character.SuperAbility, character);
    // Has to follow HandleActions, so that an item grabbed in this tick is already on the stack
    // and a thrown one is no longer pulled back.
    UpdateCarriedItems(frame, character);
    if (!frame.Mode() || frame.Mode()->AllowHealthRegen) {
        HealthRegeneration(frame, character);
    }
}

void CheckDeathBarrier(Frame& frame, Character& character) {
    if (frame.Mode() && character.ZAxis.FreeFall &&
        character.ZAxis.PositionZ <= GameData::Constants().DeathBarrierZPosition) {
        frame.Mode()->CharacterHitDeathBarrier(frame, character);
    }
}

void ApplyQueuedHits(Frame& frame, Character& character) {
    for (int index = 0; index < character.Fields.DamageCount; ++index) {
        // Tested again for each hit, because an earlier one can use up the health; the rest are
        // then discarded. Hits on an invulnerable character are also lost, not postponed.
        if (!character.Damageable.Invulnerable && character.Damageable.Health >= 1) {
            character.HandleDamage(frame, character.Fields.DamageList[index]);
        }
    }
    character.Fields.DamageCount = 0;
}

} // namespace

void CharacterSystem::Update(Frame& frame) {
    for (Character& character : frame.GetAllCharacters()) {
        FillActionBuffer(frame, character);
        if (!character.IsInHitStop()) {
            Advance(frame, character);
        }
        CheckDeathBarrier(frame, character);
    }
    // A separate pass keeps the list order from deciding who gets to act: a hit queued during the
    // first pass lands only after all have had their turn.
    for (Character& character : frame.GetAllCharacters()) {
        ApplyQueuedHits(frame, character);
    }
}

void CharacterSystem::OnDestroy(Frame& frame, Character& character) {
    frame.Events().CharacterRemoved(character.EntityRef());
}

bool CharacterSystem::CanActivateSuperAbility(const Character& character) {
    // The last test keeps a second press from buffering a super that is already waiting.
    return !character.SuperAbility.IsActive &&
           character.ActionInfo.SuperChargeDamage >= character.GetMaxSuperAbilityCharge() &&
           !character.IsActionQueued(Action::ActivateSuper);
}

bool CharacterSystem::CharacterCanPickUp(const Character& character) {
    // Pickups need the character on the ground and no attack loading. AutoGrab asks this before it
    // searches for items.
    return character.Spec().AllowPickups && character.Hat().AllowPickUp(character.SuperAbility) &&
           !character.ActionInfo.LoadingSpecialAttack && character.ZAxis.PositionZ <= 0;
}

} // namespace tussel
