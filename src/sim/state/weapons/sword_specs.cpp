/*
 * Runs the sword's spin as a countdown that is armed again after each slash. StartAttack arms the
 * wind-up, Update deals a slash when AttackTimer runs out and sets the wait that follows, and
 * MovementSpeedFactor reads the same timer to let the wielder move shortly before it runs out.
 */
#include "sim/state/weapons/sword_specs.h"

#include "base/json_reader.h"
#include "sim/state/frame.h"

namespace tussel {

void SwordSpinSpec::StartAttack(Frame& frame, SpecialAttack& weapon) const {
    // Must come first, as it sets AttackTimer to 0.
    StrikeSpec::StartAttack(frame, weapon);
    weapon.AttackTimer = HitActivationTime;
    weapon.AttackState = 1;
}

void SwordSpinSpec::Update(Frame& frame, SpecialAttack& weapon) const {
    if (!weapon.AttackActive) {
        return;
    }
    weapon.AttackTimer -= frame.DeltaTime();
    if (weapon.AttackTimer > 0) {
        return;
    }
    // The third slash leaves AttackState at 4, so this ends the spin once the settle time has run
    // out.
    if (weapon.AttackState > HIT_COUNT) {
        weapon.AttackState = 0;
        weapon.AttackActive = false;
        return;
    }
    Character& wielder = frame.OwnerOf(weapon);
    if (weapon.AttackState == HIT_COUNT) {
        weapon.AttackTimer = SettleTime;
        wielder.ActionInfo.PreventMovementTimer = SettleTime;
    } else {
        // Three slashes have two gaps: an AttackDuration of 0.6 gives waits of 0.3.
        weapon.AttackTimer = AttackDuration / (HIT_COUNT - 1);
    }
    DealDamage(frame, wielder);
    ++weapon.AttackState;
}

void SwordSpinSpec::DealDamage(Frame& frame, Character& wielder) const {
    DamageParams slash = Strike(wielder);
    slash.Damage = slash.Damage / HIT_COUNT;
    slash.DamageStyle = DamageStyle::Stun;
    wielder.DealDamage(frame, slash);
}

Fixed SwordSpinSpec::MovementSpeedFactor(const Frame& frame, const Character& character,
                                         const SpecialAttack& weapon) const {
    if (!weapon.AttackActive) {
        return SpecialAttackSpec::MovementSpeedFactor(frame, character, weapon);
    }
    if (weapon.AttackTimer > MoveTime) {
        return 0;
    }
    return MovementSpeedCurve->Evaluate(weapon.AttackTimer / MoveTime) * MoveSpeedFactor;
}

void SwordSpinSpec::Validate(const JsonReader& reader) const {
    SpecialAttackSpec::Validate(reader);
    // MovementSpeedFactor divides by MoveTime.
    reader.Require(MoveTime > 0, "MoveTime", "must be above 0");
    reader.Require(!MovementSpeedCurve.IsEmpty(), "MovementSpeedCurve", "the spin needs a curve");
}

} // namespace tussel
