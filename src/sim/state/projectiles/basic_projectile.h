/*
 * Declares the projectile that gets its velocity once, in OnCreate, and is then left to the
 * physics: Update only checks its range, and OnCollision deals the damage and notes the target in
 * the projectile's own hit list.
 */
#pragma once

#include "sim/state/config/tuning_values.h"
#include "sim/state/projectiles/projectile_spec.h"

namespace tussel {

/// Flies straight and level, and hurts what it touches.
struct BasicProjectile : ProjectileSpec, IConfigurable<tuning::Damage> {
    Fixed DamageMultiplier;
    Fixed PushForce;
    /// At 0 or less, only a contact ends it.
    Fixed MaxDistance;
    Fixed MoveSpeed;
    // When false, an entity already in the hit list is passed over on later contacts; when true
    // the list is not consulted.
    bool AllowRepeatingHits = false;
    tussel::DamageStyle DamageStyle{};
    tussel::DamageAction DamageAction{};

    void SetConfig(const tuning::Damage& damage) override { DamageMultiplier = damage.Value; }

    void OnCreate(Frame& frame, Projectile& projectile, FixedVector2 direction) const override;
    void Update(Frame& frame, Projectile& projectile) const override;
    void OnCollision(Frame& frame, Projectile& projectile, Entity& other) const override;

    static bool IsAlreadyHit(const Projectile& projectile, EntityHandle entity);
    void UpdateMaxDistance(Frame& frame, Projectile& projectile) const;
};
TUSSEL_DERIVED_FIELDS(BasicProjectile, ProjectileSpec, DamageMultiplier, PushForce, MaxDistance, MoveSpeed,
                      AllowRepeatingHits, DamageStyle, DamageAction)

} // namespace tussel
