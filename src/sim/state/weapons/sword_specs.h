#pragma once

/// The sword: a combo of three cuts, and the special attacks that can come with it.

#include "sim/state/weapons/weapon_bases.h"

namespace tussel {

struct SwordSpec : ThreeStepMeleeSpec {};
TUSSEL_DERIVED_FIELDS(SwordSpec, ThreeStepMeleeSpec)

struct SwordDashSpec : DashSpec {
    Fixed MoveTime;
    /// How long it cuts, which may outlast the move.
    Fixed DamageTime;

    Fixed ActionTime() const override { return TotalTime(); }

protected:
    Timing DashTiming() const override { return {.Rush = MoveTime, .Move = MoveTime, .Damage = DamageTime}; }
};
TUSSEL_DERIVED_FIELDS(SwordDashSpec, DashSpec, MoveTime, DamageTime)

/// Three stunning slashes all around, which share the damage. AttackState is the number of the next slash, and
/// AttackTimer the time until it.
struct SwordSpinSpec : StrikeSpec {
    static constexpr int HIT_COUNT = 3;

    Fixed HitActivationTime;
    /// From the first slash to the last.
    Fixed AttackDuration;
    Fixed SettleTime;
    /// How long before each slash the wielder can move.
    Fixed MoveTime;
    Fixed MoveSpeedFactor;
    /// Over the share of MoveTime that is left.
    AssetLink<CurveSpec> MovementSpeedCurve;

    Fixed ActionTime() const override { return AttackDuration + SettleTime; }
    void StartAttack(Frame& frame, SpecialAttack& weapon) const override;
    void Update(Frame& frame, SpecialAttack& weapon) const override;
    Fixed MovementSpeedFactor(const Frame& frame, const Character& character,
                              const SpecialAttack& weapon) const override;
    void Validate(const JsonReader& reader) const;

private:
    void DealDamage(Frame& frame, Character& wielder) const;
};
TUSSEL_DERIVED_FIELDS(SwordSpinSpec, StrikeSpec, HitActivationTime, AttackDuration, SettleTime, MoveTime,
                      MoveSpeedFactor, MovementSpeedCurve)

} // namespace tussel
