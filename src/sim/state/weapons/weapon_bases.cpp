/*
 * Carries the shared flow of the weapon families: combo swings, strikes, dashes and launchers. A
 * combo step announces itself, lunges, starts its action and arms a hit, while a special attack is
 * started once and then driven by Update through the timer kept on the weapon. Dashes count that
 * timer up from 0, and launchers count it down to the moment of release.
 */
#include "sim/state/weapons/weapon_bases.h"

#include "base/json_reader.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

/// A knockdown takes only its direction from the push, so finishers and special attacks need no more.
constexpr Fixed UNIT_PUSH = 1;

// Indexed by step number less 1, so the order must follow the combo.
constexpr CharacterActionType STEP_ACTIONS[] = {CharacterActionType::BasicAttack, CharacterActionType::ComboAttack1,
                                                CharacterActionType::ComboAttack2};

} // namespace

// With ticks of 0.02, a timer of 0.05 goes to 0.03, 0.01 and -0.01, where this returns true. The
// next call stops at the first test, so the event can't repeat.
bool CountDown(const Frame& frame, Fixed& timer) {
    if (timer <= 0) {
        return false;
    }
    timer -= frame.DeltaTime();
    return timer <= 0;
}

void BeginAttackStep(Frame& frame, Character& character, CharacterActionType action,
                     const BasicAttackSpec::AttackInfo& step) {
    frame.Events().CharacterAction(character.EntityRef(), frame.Number, action);
    BasicAttackSpec::SetupBasicAttackForceMove(frame, character, step);
    character.StartAction(action, step.ActionTime);
}

void MeleeSpec::Attack(Frame& frame, Character& character) const {
    Swing(frame, character, 1, Attack1);
}

void MeleeSpec::ComboAttack1(Frame& frame, Character& character) const {
    Swing(frame, character, 2, Attack2);
}

// The number must be from 1 to 3, as it indexes STEP_ACTIONS unchecked; it also picks the damage.
void MeleeSpec::Swing(Frame& frame, Character& character, int number, const AttackInfo& step) const {
    BeginAttackStep(frame, character, STEP_ACTIONS[number - 1], step);
    StartAttack(character, step.ActivationTime, HitPosition, HitRadius, character.GetBasicAttackDamage(number),
                step.PushForce, step.DamageStyle, step.HitStopFrames);
}

CharacterActionType ThreeStepMeleeSpec::SelectComboAttack(CharacterActionType previous) const {
    switch (previous) {
    case CharacterActionType::BasicAttack: return CharacterActionType::ComboAttack1;
    case CharacterActionType::ComboAttack1: return CharacterActionType::ComboAttack2;
    // After the finisher, or any action outside the combo, the combo starts over.
    default: return CharacterActionType::BasicAttack;
    }
}

void ThreeStepMeleeSpec::ComboAttack2(Frame& frame, Character& character) const {
    // A copy, because the spec is const and only this swing's push changes.
    AttackInfo finisher = Attack3;
    finisher.PushForce = UNIT_PUSH;
    Swing(frame, character, 3, finisher);
}

DamageParams DirectHitSpec::Knockdown(const Character& wielder, FixedVector2 offset, Fixed radius) const {
    return {.Damage = wielder.GetAttackDamage(DamageMultiplier),
            .DamageStyle = DamageStyle::Knockdown,
            .Radius = radius,
            .PositionOffset = offset,
            .PushForce = UNIT_PUSH,
            .HitStopFrames = HitStopFrames,
            .DamageAction = DamageAction::SpecialAttack};
}

void StrikeSpec::StartAttack(Frame&, SpecialAttack& weapon) const {
    weapon.AttackActive = true;
    // A spec that counts down has to set its own time after this call.
    weapon.AttackTimer = 0;
    weapon.HitEntityCount = 0;
}

void StrikeSpec::CancelAttack(Frame&, SpecialAttack& weapon) const {
    weapon.AttackActive = false;
    weapon.AttackTimer = 0;
    weapon.HitEntityCount = 0;
}

void DashSpec::StartAttack(Frame& frame, SpecialAttack& weapon) const {
    StrikeSpec::StartAttack(frame, weapon);
    weapon.AttackMoveStarted = false;
    frame.OwnerOf(weapon).ActionInfo.PreventMovementTimer = TotalTime();
}

void DashSpec::Update(Frame& frame, SpecialAttack& weapon) const {
    if (!weapon.AttackActive) {
        return;
    }
    weapon.AttackTimer += frame.DeltaTime();
    Character& wielder = frame.OwnerOf(weapon);
    const Timing timing = DashTiming();
    // Negative during the wind-up. With AnticipationTime 0.2, Rush 0.3 and SettleTime 0.4, the
    // move starts in the first tick from 0.2 on, and the attack ends at 0.9.
    const Fixed sinceWindUp = weapon.AttackTimer - AnticipationTime;

    // The flag keeps the target from being worked out again from a position that has already
    // moved, which would carry the dash past DashDistance.
    if (sinceWindUp >= 0 && sinceWindUp <= timing.Rush && !weapon.AttackMoveStarted) {
        const FixedVector2 target = wielder.Transform2D.Position + wielder.ForwardDirection() * DashDistance;
        wielder.SetForcedMovement(target, timing.Move, DashMoveCurve.Instance());
        weapon.AttackMoveStarted = true;
    }
    if (sinceWindUp >= 0 && sinceWindUp <= timing.Damage) {
        DamageParams cut = Strike(wielder);
        cut.PushAngle = Fixed::PI_OVER_4;
        weapon.ContinuousAttack(frame, wielder, cut);
    }
    if (weapon.AttackTimer >= TotalTime()) {
        weapon.AttackActive = false;
    }
}

void LauncherSpec::StartAttack(Frame& frame, SpecialAttack& weapon) const {
    // The running timer alone marks a launch as pending, so CancelAttack calls it off by setting
    // 0.
    weapon.AttackTimer = ActivationTime;
    frame.OwnerOf(weapon).ActionInfo.PreventMovementTimer = StandStillTime();
}

void LauncherSpec::Update(Frame& frame, SpecialAttack& weapon) const {
    if (CountDown(frame, weapon.AttackTimer)) {
        Projectile->Fire(frame, frame.OwnerOf(weapon), ReleasePoint());
    }
}

void LauncherSpec::Validate(const JsonReader& reader) const {
    SpecialAttackSpec::Validate(reader);
    reader.Require(ActivationTime > 0, "ActivationTime", "must be above 0, or nothing is launched");
    reader.Require(!Projectile.IsEmpty(), "Projectile", "there is nothing to launch");
}

} // namespace tussel
