#pragma once

/// The hats that deal damage themselves. Those that repeat keep their time in SuperAbility::Timer.

#include "sim/state/hats/boost_hats.h"
#include "sim/state/projectiles/explosion_spec.h"
#include "sim/state/projectiles/projectile_spec.h"

namespace tussel {

/// The wearer can only run, and explodes when the time is up. A super that is ended early fizzles out.
struct HatBombSpec : PaceHatSpec, IHasInnerObjects {
    AssetLink<ExplosionSpec> Explosion;
    /// How long the wearer stands still afterwards.
    Fixed ExplosionStopDuration;

    void EnumerateInnerObjects(const Callback& callback) const override { callback(Explosion.Guid); }

    void OnSuperFinished(Frame& frame, SuperAbility& super) const override;
    bool AllowPickUp(const SuperAbility& super) const override { return !super.IsActive; }
    bool AllowAction(const SuperAbility& super, CharacterActionType) const override { return !super.IsActive; }
    bool BotShouldAvoid(const SuperAbility& super) const override { return super.IsActive; }
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(HatBombSpec, PaceHatSpec, Explosion, ExplosionStopDuration)

/// The wearer can only run, and spits flames the way it faces. They have no spawn position to measure a range from, so
/// their spec must leave it unlimited.
struct HatFireFlamesSpec : SuperAbilitySpec, IConfigurable<tuning::Interval>, IHasInnerObjects {
    AssetLink<ProjectileSpec> Projectile;
    Fixed ShootInterval;
    /// X is to the wearer's right, and Y ahead.
    FixedVector2 StartPosition;
    Fixed ProjectileSpeed;

    using SuperAbilitySpec::SetConfig;
    void SetConfig(const tuning::Interval& interval) override { ShootInterval = interval.Value; }
    void EnumerateInnerObjects(const Callback& callback) const override { callback(Projectile.Guid); }

    void SuperActivated(Frame&, SuperAbility& super) const override { super.Timer = ShootInterval; }
    void Update(Frame& frame, SuperAbility& super, Character& wearer) const override;
    bool AllowPickUp(const SuperAbility& super) const override { return !super.IsActive; }
    bool AllowAction(const SuperAbility& super, CharacterActionType) const override { return !super.IsActive; }
    void Validate(const JsonReader& reader) const;

private:
    void Shoot(Frame& frame, Character& wearer) const;
};
TUSSEL_DERIVED_FIELDS(HatFireFlamesSpec, SuperAbilitySpec, Projectile, ShootInterval, StartPosition, ProjectileSpeed)

/// A cloud that hurts everyone around the wearer, in pulses.
struct HatPoisonSpec : SuperAbilitySpec, IConfigurable<tuning::Damage>, IConfigurable<tuning::Interval> {
    Fixed DamageRadius;
    /// Every pulse deals all of it, whatever the interval.
    Fixed DamagePerSecond;
    Fixed DamageInterval;

    using SuperAbilitySpec::SetConfig;
    void SetConfig(const tuning::Damage& damage) override { DamagePerSecond = damage.Value; }
    void SetConfig(const tuning::Interval& interval) override { DamageInterval = interval.Value; }

    void SuperActivated(Frame& frame, SuperAbility& super) const override;
    void Update(Frame& frame, SuperAbility& super, Character& wearer) const override;
    bool BotShouldAvoid(const SuperAbility& super) const override { return super.IsActive; }
};
TUSSEL_DERIVED_FIELDS(HatPoisonSpec, SuperAbilitySpec, DamageRadius, DamagePerSecond, DamageInterval)

} // namespace tussel
