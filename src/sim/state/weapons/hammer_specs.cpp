/*
 * Alternates the hammer's two swings and drives its two special attacks by a timer that counts up
 * while AttackActive is set. The spin first pulls and hits, then holds the wielder still until
 * ActionTime has passed; its speed and inertia factors read the same timer, so they change along
 * with the phase. The super hit waits for HitActivationTime and strikes once.
 */
#include "sim/state/weapons/hammer_specs.h"

#include "base/json_reader.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"

namespace tussel {
namespace {

constexpr Fixed SPIN_FINAL_PULL = 75;
constexpr Fixed SPIN_TURNS = 3.1_fx;
constexpr Fixed SPIN_INERTIA = 1.5_fx;

/// `progress` runs from 0 to 1 over the spin.
FixedVector2 SpinPull(const Character& wielder, Fixed progress) {
    // The pull turns and grows together: halfway through the spin it has made 1.55 turns and has a
    // strength of 37.5, half of SPIN_FINAL_PULL.
    const Fixed angle = Fixed::TWO_PI * SPIN_TURNS * progress - wielder.Transform2D.Rotation + Fixed::PI;
    return FPUtil::ForwardDirection(angle) * (SPIN_FINAL_PULL * progress);
}

} // namespace

// Any previous action other than BasicAttack leads to BasicAttack, so a chain starts with it and
// then alternates.
CharacterActionType HammerSpec::SelectComboAttack(CharacterActionType previous) const {
    return previous == CharacterActionType::BasicAttack ? CharacterActionType::ComboAttack1
                                                        : CharacterActionType::BasicAttack;
}

void HammerSpinSpec::Update(Frame& frame, SpecialAttack& weapon) const {
    if (!weapon.AttackActive) {
        return;
    }
    weapon.AttackTimer += frame.DeltaTime();
    Character& wielder = frame.OwnerOf(weapon);

    if (weapon.AttackTimer >= AttackDuration) {
        // Worked out anew each tick from what is left. With an AttackDuration of 2 and a
        // SettleTime of 0.5, a timer at 2.1 gives a lock of 0.4, and at 2.5 the attack ends.
        wielder.ActionInfo.PreventMovementTimer = ActionTime() - weapon.AttackTimer;
        weapon.AttackActive = weapon.AttackTimer < ActionTime();
        return;
    }
    if (weapon.AttackTimer >= HitActivationTime) {
        weapon.ContinuousAttack(frame, wielder, Strike(wielder));
    }
    wielder.DynamicBody.AddForce(SpinPull(wielder, weapon.AttackTimer / AttackDuration));
}

Fixed HammerSpinSpec::MovementSpeedFactor(const Frame& frame, const Character& character,
                                          const SpecialAttack& weapon) const {
    if (!weapon.AttackActive) {
        return SpecialAttackSpec::MovementSpeedFactor(frame, character, weapon);
    }
    return weapon.AttackTimer > AttackDuration ? Fixed::ZERO : MoveSpeedMultiplier;
}

Fixed HammerSpinSpec::InertiaFactor(const Frame&, const SpecialAttack& weapon) const {
    return weapon.AttackTimer < AttackDuration ? SPIN_INERTIA : Fixed::ONE;
}

void HammerSpinSpec::Validate(const JsonReader& reader) const {
    SpecialAttackSpec::Validate(reader);
    reader.Require(AttackDuration > 0, "AttackDuration", "must be above 0");
}

void HammerSuperHitSpec::StartAttack(Frame& frame, SpecialAttack& weapon) const {
    StrikeSpec::StartAttack(frame, weapon);
    frame.OwnerOf(weapon).ActionInfo.PreventMovementTimer = AttackDuration;
}

void HammerSuperHitSpec::Update(Frame& frame, SpecialAttack& weapon) const {
    if (!weapon.AttackActive) {
        return;
    }
    weapon.AttackTimer += frame.DeltaTime();
    if (weapon.AttackTimer >= HitActivationTime) {
        // With the flag cleared, the check at the top returns from the next tick on, so the blow
        // lands only once.
        weapon.AttackActive = false;
        Character& wielder = frame.OwnerOf(weapon);
        wielder.DealDamage(frame, Strike(wielder));
    }
}

} // namespace tussel
