/*
 * Turns dodges, forced moves and the stick into a velocity and a facing for each living character.
 * A forced move takes over from the stick until it ends; otherwise the stick steers once the
 * movement and damage locks have run out. The character system starts a dodge by setting its
 * state, direction and locks, and the code here carries it through its phases. Positions are not
 * written directly, so physics does the moving.
 */
#include "sim/systems/characters/movement_system.h"

#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/input/input_util.h"
#include "sim/state/items/carryable_item_spec.h"

namespace tussel {
namespace {

constexpr Fixed THROW_SPEED_FACTOR = 0.75_fx;
constexpr Fixed SLOWDOWN_SPAN = Fixed::ONE / 3;
constexpr int TICKS_TO_FULL_SPEED = 4;

void ChangeDirection(Character& character, FixedVector2 direction) {
    character.Transform2D.Rotation = FPUtil::ForwardRotation(direction);
}

void HandleDodge(const Frame& frame, Character& character) {
    ActionInfo& action = character.ActionInfo;
    if (action.CurrentAction != CharacterActionType::Dodge) {
        return;
    }
    const GameConstants& constants = GameData::Constants();
    action.DodgeTimer += frame.DeltaTime();
    // DodgeTimer restarts at launch, so the invulnerable time is measured from there and not from
    // the button press. When it is over, Settle makes the character vulnerable again while the
    // forced move may still be running.
    if (action.DodgeState == DodgeState::Anticipation && action.DodgeTimer >= constants.DodgeAnticipationTime) {
        character.SetForcedMovement(character.Transform2D.Position + action.DodgeDirection * constants.DodgeDistance,
                                    constants.DodgeDuration, constants.BasicDodgeMoveCurve.Instance());
        action.DodgeTimer = 0;
        action.DodgeState = DodgeState::Dodge;
        character.Damageable.Invulnerable = true;
    }
    if (action.DodgeState == DodgeState::Dodge && action.DodgeTimer >= constants.DodgeInvulnerabilityTime) {
        action.DodgeState = DodgeState::Settle;
        character.Damageable.Invulnerable = false;
    }
}

Fixed EvaluateForceMoveCurve(const ActionInfo& action) {
    // A timer of 0.1 in a duration of 0.4 gives 0.25. The cap at 1 keeps the last tick from going
    // past the target, and the duration must not be 0. Without a curve the progress is used as it
    // is, for an even speed.
    const Fixed progress = FixedMath::Min(action.ForceMoveTimer / action.ForceMoveDuration, 1);
    const CurveSpec* curve = action.ForceMoveCurve.Asset();
    return curve ? curve->Evaluate(progress) : progress;
}

FixedVector2 ForceMovePoint(const ActionInfo& action) {
    return FixedVector2::Lerp(action.ForceMoveStartPosition, action.ForceMoveTargetPosition,
                              EvaluateForceMoveCurve(action));
}

/// Sets the velocity that carries the body along the curve in the next physics step, so that walls still stop it.
void HandleForcedMovement(const Frame& frame, Character& character) {
    ActionInfo& action = character.ActionInfo;
    // The points before and after the timer step give the speed: a straight move of 4 in 0.4 with
    // ticks of 0.1 covers 1 a tick, so the velocity is 10. The body's own position plays no part,
    // so distance lost at a wall is not made up.
    const FixedVector2 from = ForceMovePoint(action);
    action.ForceMoveTimer += frame.DeltaTime();
    const FixedVector2 velocity = (ForceMovePoint(action) - from) / frame.DeltaTime();
    character.DynamicBody.Velocity = velocity;
    if (velocity != FixedVector2::ZERO) {
        ChangeDirection(character, velocity);
    }
    if (action.ForceMoveTimer >= action.ForceMoveDuration) {
        character.StopForcedMovement(true);
    }
}

/// After a hit, speed comes back evenly.
Fixed RunSlowdown(const Frame& frame, ActionInfo& action) {
    if (action.SlowdownTimer <= 0) {
        return 1;
    }
    // The factor climbs from 0 at a full SLOWDOWN_SPAN through 0.5 at half of it to 1, and needs a
    // timer no longer than the span. The timer falls only while the character steers, so recovery
    // starts after the damage lock.
    const Fixed factor = 1 - action.SlowdownTimer / SLOWDOWN_SPAN;
    action.SlowdownTimer -= frame.DeltaTime();
    return factor;
}

Fixed RetardantMovementMultiplier(Frame& frame, const Character& character) {
    if (character.ActionInfo.CurrentAction == CharacterActionType::Throw) {
        return THROW_SPEED_FACTOR;
    }
    Fixed slowest = 1;
    // The slowest item counts, not the product: 0.8 and 0.6 give 0.6. Starting from 1 means that
    // no item can speed its carrier up.
    for (const EntityHandle handle : character.Fields.CarriedItems.First(character.Fields.CarriedItemCount)) {
        if (const CarryableItem* item = frame.GetCarryableItem(handle)) {
            slowest = FixedMath::Min(slowest, item->Fields.ItemSpec->MovementSpeedMultiplier);
        }
    }
    return slowest;
}

void Steer(Frame& frame, Character& character, FixedVector2 stick) {
    const SpecialAttackSpec& weapon = character.Weapon();
    const Fixed factor = RunSlowdown(frame, character.ActionInfo) * RetardantMovementMultiplier(frame, character) *
                         character.Hat().MovementSpeedFactor(character.SuperAbility) *
                         weapon.MovementSpeedFactor(frame, character, character.SpecialAttack);
    const Fixed speed = character.Spec().Speed;
    const FixedVector2 change = stick * factor * speed - character.DynamicBody.Velocity;
    // Caps the change in one tick, for speeding up and braking alike. At a speed of 8 and an
    // inertia factor of 1 the limit is 2, so a standing character needs four ticks to reach full
    // speed; a larger inertia factor makes that longer.
    const Fixed limit = speed / TICKS_TO_FULL_SPEED / weapon.InertiaFactor(frame, character.SpecialAttack);
    character.DynamicBody.AddLinearImpulse(FixedVector2::ClampMagnitude(change, limit));
}

void Face(Character& character, const Input& input, FixedVector2 stick) {
    // An angle of 0 means that no rotation is forced. A forced one applies only while loading or
    // carrying. Loading without one keeps the facing as it is, and a bot that sends one is not
    // turned by its stick.
    const bool forced = input.ForceRotationAngle != 0;
    const bool loading = character.ActionInfo.LoadingSpecialAttack;
    if (forced && (loading || character.IsCarryingItems())) {
        ChangeDirection(character, InputUtil::GetForceRotation(input));
    } else if (!loading && stick != FixedVector2::ZERO &&
               !(forced && character.Fields.WasControlledByBotSystemLastFrame)) {
        ChangeDirection(character, stick);
    }
}

void Move(Frame& frame, Character& character) {
    character.ActionInfo.PreventMovementTimer -= frame.DeltaTime();
    // Comes before the check for forced movement, so a dodge launched in this tick also starts to
    // move in it.
    HandleDodge(frame, character);
    if (character.IsForcingMovement()) {
        HandleForcedMovement(frame, character);
    } else if (character.ActionInfo.PreventMovementTimer <= 0 && character.Fields.DamageTimer <= 0) {
        const Input input = InputUtil::GetInput(frame, character, InputUtil::CallOrigin::Sim);
        const FixedVector2 stick = InputUtil::GetMovement(input);
        Steer(frame, character, stick);
        Face(character, input, stick);
    }
}

} // namespace

void MovementSystem::Update(Frame& frame) {
    for (Character& character : frame.GetAllCharacters()) {
        // Hit stop also holds the dodge, forced move and slowdown timers, which go on from the
        // same point afterwards.
        if (character.Damageable.Alive && !character.IsInHitStop()) {
            Move(frame, character);
        }
    }
}

void MovementSystem::OnCollisionDynamicCharacterCharacter(Frame&, Character& characterA, Character& characterB,
                                                          DynamicCollisionInfo info) {
    // Only the Dodge phase passes through other characters; in Anticipation and Settle they
    // collide as usual.
    if (characterA.ActionInfo.DodgeState == DodgeState::Dodge ||
        characterB.ActionInfo.DodgeState == DodgeState::Dodge) {
        info.SetIgnoreCollision(true);
    }
}

} // namespace tussel
