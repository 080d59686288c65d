/// The steps that all weapons and all hats share.

#include "base/json_reader.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

// The order of the two values matters, because UpdateAttack takes anything below ATTACK_PENDING as
// idle.
constexpr int ATTACK_IDLE = 0;
constexpr int ATTACK_PENDING = 1;
constexpr Fixed AIM_SLOWDOWN_DELAY = 0.25_fx;

} // namespace

// The hit lands some ticks later, so all that it needs is stored here. The damage is fixed now,
// but the dealer's position, rotation and hat scale are read only when the hit lands.
void BasicAttackSpec::StartAttack(Character& character, Fixed activationTime, FixedVector2 positionOffset, Fixed radius,
                                  Fixed damage, Fixed pushForce, DamageStyle damageStyle, int hitStopFrames) {
    BasicAttack& attack = character.BasicAttack;
    if (attack.AttackState != ATTACK_IDLE) {
        return;
    }
    attack.AttackState = ATTACK_PENDING;
    attack.AttackTimer = activationTime;
    attack.DamagePositionOffset = positionOffset;
    attack.DamageRadius = radius;
    attack.DamageValue = damage;
    attack.DamagePushForce = pushForce;
    attack.DamageStyle = damageStyle;
    attack.HitStopFrames = hitStopFrames;
}

void BasicAttackSpec::UpdateAttack(Frame& frame, BasicAttack& attack) {
    if (attack.AttackState < ATTACK_PENDING) {
        return;
    }
    // With a delta of 1/16 second, an activation time of 0.25 reaches 0 in the fourth update and
    // the hit lands there. A time of 0 lands in the next update.
    attack.AttackTimer -= frame.DeltaTime();
    if (attack.AttackTimer > 0) {
        return;
    }
    // The state is idle again before the damage is dealt, so the next attack can be armed from
    // here on.
    attack.AttackState = ATTACK_IDLE;
    Character& character = frame.OwnerOf(attack);
    const bool hit = character.DealDamage(frame, {.Damage = attack.DamageValue,
                                                  .DamageStyle = attack.DamageStyle,
                                                  .Radius = attack.DamageRadius,
                                                  .PositionOffset = attack.DamagePositionOffset,
                                                  .PushForce = attack.DamagePushForce,
                                                  .HitStopFrames = attack.HitStopFrames,
                                                  .DamageAction = DamageAction::BasicAttack});
    // A miss leaves the attacker open: until this changes, even a light hit taken during the basic
    // attack stuns it, as LandingHit decides.
    character.ActionInfo.CanInterruptCombo = !hit;
}

// The stored damage and radius may stay, because StartAttack overwrites them. It does not set
// AttackType, which therefore has to be cleared here.
void BasicAttackSpec::CancelAttack(Character& character) {
    // The kind goes too, or a flurry cut short would make the next attack a flurry.
    character.BasicAttack.AttackType = 0;
    character.BasicAttack.AttackState = ATTACK_IDLE;
    character.BasicAttack.AttackTimer = 0;
}

// Finding the target also turns the character, so the lunge and the later hit share the new
// facing.
void BasicAttackSpec::SetupBasicAttackForceMove(Frame& frame, Character& character, const AttackInfo& info) {
    const FixedVector2 target = character.GetBasicAttackTargetPosition(frame, info.MoveDistance);
    character.SetForcedMovement(target, info.ActionTime, info.MoveCurve.Instance());
}

Fixed SpecialAttackSpec::MovementSpeedFactor(const Frame& frame, const Character& character,
                                             const SpecialAttack&) const {
    const ActionInfo& action = character.ActionInfo;
    // A short press costs no speed. With loading begun at 10 seconds, the character still moves at
    // full speed at 10.25 and slows down only after that.
    const bool aiming =
        action.LoadingSpecialAttack && frame.Time() > action.SpecialAttackLoadStartTime + AIM_SLOWDOWN_DELAY;
    return aiming ? AimMoveSpeedFactor : Fixed::ONE;
}

// This also ends the loading, which a hit's Interrupt need not do, since LandingHit has cleared
// that flag already.
void SpecialAttackSpec::ResetAttack(Frame& frame, SpecialAttack& weapon) const {
    frame.OwnerOf(weapon).ActionInfo.LoadingSpecialAttack = false;
    CancelAttack(frame, weapon);
}

void SpecialAttackSpec::Validate(const JsonReader& reader) const {
    reader.Require(!BasicAttackSpec.IsEmpty(), "BasicAttackSpec", "a weapon needs a basic attack");
}

// The super is marked active and its timer set before SuperActivated runs, so a hat's own step
// sees a running super and can still change the timer. Whether items may be kept is asked after
// that.
void SuperAbilitySpec::ActivateSuper(Frame& frame, SuperAbility& super) const {
    super.IsActive = true;
    super.SuperTimer = SuperLengthSec;
    SuperActivated(frame, super);
    if (!AllowPickUp(super)) {
        frame.OwnerOf(super).DropItems(frame, Character::ALL_ITEMS);
    }
}

void SuperAbilitySpec::UpdateSuper(Frame& frame, SuperAbility& super, Character& character) const {
    if (!super.IsActive) {
        // While no super runs, the charge is kept from falling below 0.
        character.ActionInfo.SuperChargeDamage = FixedMath::Max(character.ActionInfo.SuperChargeDamage, 0);
        return;
    }
    super.SuperTimer -= frame.DeltaTime();
    if (super.SuperTimer <= 0) {
        // The hat's closing step runs while the super still counts as active, and only when the
        // time has run out. Update follows in the same tick, with IsActive already false, so a
        // hat's Update has to allow for that.
        OnSuperFinished(frame, super);
        DisableSuper(frame, super);
    }
    Update(frame, super, character);
}

void SuperAbilitySpec::DisableSuper(Frame& frame, SuperAbility& super) const {
    // A second call does nothing, so the event goes out once for each super.
    if (!super.IsActive) {
        return;
    }
    SuperDisabled(frame, super);
    super.IsActive = false;
    Character& wearer = frame.OwnerOf(super);
    frame.Events().SyncedCharacterAction(wearer.EntityRef(), frame.Number, CharacterActionType::DisableSuper);
    // The charge starts again from 0, and whatever was gathered during the super is dropped.
    wearer.ActionInfo.SuperChargeDamage = 0;
}

Fixed SuperAbilitySpec::SuperTimeLeftNormalized(const SuperAbility& super) const {
    // A super of no length would divide by 0, so it counts as having no time left. With 2 of 8
    // seconds left the result is 0.25.
    return SuperLengthSec == 0 ? Fixed::ZERO : super.SuperTimer / SuperLengthSec;
}

} // namespace tussel
