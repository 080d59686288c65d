#pragma once

/// The hammer: two heavy swings in turn, and the special attacks that can come with them.

#include "sim/state/weapons/weapon_bases.h"

namespace tussel {

struct HammerSpec : MeleeSpec {
    CharacterActionType SelectComboAttack(CharacterActionType previous) const override;
};
TUSSEL_DERIVED_FIELDS(HammerSpec, MeleeSpec)

/// Knocks down everyone that comes near, once each, while the hammer's weight drags the wielder about.
struct HammerSpinSpec : StrikeSpec {
    Fixed HitActivationTime;
    Fixed AttackDuration;
    Fixed SettleTime;
    Fixed MoveSpeedMultiplier = 1;

    Fixed ActionTime() const override { return AttackDuration + SettleTime; }
    void Update(Frame& frame, SpecialAttack& weapon) const override;
    Fixed MovementSpeedFactor(const Frame& frame, const Character& character,
                              const SpecialAttack& weapon) const override;
    /// Goes by the timer alone, so the hammer is heavy before its first spin as well.
    Fixed InertiaFactor(const Frame& frame, const SpecialAttack& weapon) const override;
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(HammerSpinSpec, StrikeSpec, HitActivationTime, AttackDuration, SettleTime, MoveSpeedMultiplier)

/// One slow, heavy blow.
struct HammerSuperHitSpec : StrikeSpec {
    Fixed HitActivationTime;
    /// How long the wielder cannot move.
    Fixed AttackDuration;

    void StartAttack(Frame& frame, SpecialAttack& weapon) const override;
    void Update(Frame& frame, SpecialAttack& weapon) const override;
};
TUSSEL_DERIVED_FIELDS(HammerSuperHitSpec, StrikeSpec, HitActivationTime, AttackDuration)

} // namespace tussel
