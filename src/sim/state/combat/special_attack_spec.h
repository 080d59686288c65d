#pragma once

#include "sim/state/combat/basic_attack_spec.h"
#include "sim/state/config/tuning_values.h"

namespace tussel {

/// A weapon: the attack that holding the button loads, and the tap attack that comes with it. Its state is the
/// character's SpecialAttack.
struct SpecialAttackSpec : SimAsset, IConfigurable<tuning::AttackDefense> {
    // The range within which bots use it.
    Fixed MinHitDistance;
    Fixed MaxHitDistance;
    AssetLink<tussel::BasicAttackSpec> BasicAttackSpec;
    Fixed AimMoveSpeedFactor = Fixed::HALF;
    std::vector<AttackDefenseConfig> AttackDefense;

    void SetConfig(const tuning::AttackDefense& table) override { AttackDefense = table.Value; }

    virtual Fixed ActionTime() const { return 1; }
    virtual void StartAttack(Frame&, SpecialAttack&) const {}
    virtual void CancelAttack(Frame&, SpecialAttack&) const {}
    virtual void Update(Frame&, SpecialAttack&) const {}
    /// AimMoveSpeedFactor once the button has been held a moment, and otherwise 1.
    virtual Fixed MovementSpeedFactor(const Frame& frame, const Character& character,
                                      const SpecialAttack& weapon) const;
    /// Above 1, speeding up and braking take longer.
    virtual Fixed InertiaFactor(const Frame&, const SpecialAttack&) const { return 1; }

    /// Ends the loading as well as the attack.
    void ResetAttack(Frame& frame, SpecialAttack& weapon) const;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(SpecialAttackSpec, MinHitDistance, MaxHitDistance, BasicAttackSpec, AimMoveSpeedFactor, AttackDefense)

} // namespace tussel
