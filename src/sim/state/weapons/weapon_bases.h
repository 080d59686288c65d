#pragma once

/// What the families of weapons have in common.

#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/projectiles/projectile_spec.h"
#include "sim/state/records/character.h"

namespace tussel {

/// Runs a timer down to 0. True in the one tick in which it gets there, so never for a timer that starts at 0.
bool CountDown(const Frame& frame, Fixed& timer);

/// A combo of swings, each of which lunges and then hits a circle ahead of the wielder.
struct MeleeSpec : BasicAttackSpec {
    FixedVector2 HitPosition;
    Fixed HitRadius;
    AttackInfo Attack1;
    AttackInfo Attack2;

    Fixed AttackActionTime() const override { return Attack1.ActionTime; }
    Fixed ComboAttack1ActionTime() const override { return Attack2.ActionTime; }
    void Update(Frame& frame, BasicAttack& attack) const override { UpdateAttack(frame, attack); }
    void Attack(Frame& frame, Character& character) const override;
    void ComboAttack1(Frame& frame, Character& character) const override;

protected:
    /// Begins a step and arms its hit. Steps are numbered from 1.
    void Swing(Frame& frame, Character& character, int number, const AttackInfo& step) const;
};
TUSSEL_DERIVED_FIELDS(MeleeSpec, BasicAttackSpec, HitPosition, HitRadius, Attack1, Attack2)

/// Announces a step of a basic attack, and starts its lunge and its action.
void BeginAttackStep(Frame& frame, Character& character, CharacterActionType action,
                     const BasicAttackSpec::AttackInfo& step);

/// A combo with a third, finishing step.
struct ThreeStepMeleeSpec : MeleeSpec {
    /// Its PushForce is not read.
    AttackInfo Attack3;

    Fixed ComboAttack2ActionTime() const override { return Attack3.ActionTime; }
    CharacterActionType SelectComboAttack(CharacterActionType previous) const override;
    void ComboAttack2(Frame& frame, Character& character) const override;
};
TUSSEL_DERIVED_FIELDS(ThreeStepMeleeSpec, MeleeSpec, Attack3)

/// A special attack that hurts by itself, rather than through a projectile.
struct DirectHitSpec : SpecialAttackSpec, IConfigurable<tuning::Damage>, IConfigurable<tuning::HitStopFrames> {
    Fixed DamageMultiplier;
    int HitStopFrames = 0;

    using SpecialAttackSpec::SetConfig;
    void SetConfig(const tuning::Damage& damage) override { DamageMultiplier = damage.Value; }
    void SetConfig(const tuning::HitStopFrames& frames) override { HitStopFrames = frames.Value; }

protected:
    DamageParams Knockdown(const Character& wielder, FixedVector2 offset, Fixed radius) const;
};
TUSSEL_DERIVED_FIELDS(DirectHitSpec, SpecialAttackSpec, DamageMultiplier, HitStopFrames)

/// A special attack that hits a circle while it is active, timed by AttackTimer.
struct StrikeSpec : DirectHitSpec {
    FixedVector2 HitPosition;
    Fixed HitRadius;

    void StartAttack(Frame& frame, SpecialAttack& weapon) const override;
    void CancelAttack(Frame& frame, SpecialAttack& weapon) const override;

protected:
    DamageParams Strike(const Character& wielder) const { return Knockdown(wielder, HitPosition, HitRadius); }
};
TUSSEL_DERIVED_FIELDS(StrikeSpec, DirectHitSpec, HitPosition, HitRadius)

/// A wind-up, a rush straight ahead that throws everyone in the way to the sides, and a recovery.
struct DashSpec : StrikeSpec {
    Fixed AnticipationTime;
    Fixed SettleTime;
    Fixed DashDistance;
    AssetLink<CurveSpec> DashMoveCurve;

    void StartAttack(Frame& frame, SpecialAttack& weapon) const override;
    void Update(Frame& frame, SpecialAttack& weapon) const override;

protected:
    /// All three count from the end of the wind-up.
    struct Timing {
        /// Until the recovery.
        Fixed Rush;
        Fixed Move;
        Fixed Damage;
    };

    virtual Timing DashTiming() const = 0;
    Fixed TotalTime() const { return AnticipationTime + DashTiming().Rush + SettleTime; }
};
TUSSEL_DERIVED_FIELDS(DashSpec, StrikeSpec, AnticipationTime, SettleTime, DashDistance, DashMoveCurve)

/// A special attack that lets go of a projectile after a wind-up.
struct LauncherSpec : SpecialAttackSpec, IHasInnerObjects {
    Fixed ActivationTime;
    AssetLink<ProjectileSpec> Projectile;

    void EnumerateInnerObjects(const Callback& callback) const override { callback(Projectile.Guid); }

    void StartAttack(Frame& frame, SpecialAttack& weapon) const override;
    void CancelAttack(Frame&, SpecialAttack& weapon) const override { weapon.AttackTimer = 0; }
    void Update(Frame& frame, SpecialAttack& weapon) const override;
    void Validate(const JsonReader& reader) const;

protected:
    virtual Fixed StandStillTime() const = 0;
    virtual FixedVector3 ReleasePoint() const = 0;
};
TUSSEL_DERIVED_FIELDS(LauncherSpec, SpecialAttackSpec, ActivationTime, Projectile)

/// A launcher that throws from a height, and holds the thrower in place for the whole action.
struct ThrowSpec : LauncherSpec {
    Fixed ActionLength;
    /// In the thrower's own axes; Z is the height.
    FixedVector3 SpawnPosition;

    Fixed ActionTime() const override { return ActionLength; }

protected:
    Fixed StandStillTime() const override { return ActionLength; }
    FixedVector3 ReleasePoint() const override { return SpawnPosition; }
};
TUSSEL_DERIVED_FIELDS(ThrowSpec, LauncherSpec, ActionLength, SpawnPosition)

} // namespace tussel
