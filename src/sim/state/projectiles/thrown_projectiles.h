#pragma once

/// The projectiles that fly in an arc. Each starts out meeting only the environment.

#include "sim/state/projectiles/explosion_spec.h"
#include "sim/state/projectiles/projectile_spec.h"

namespace tussel {

struct ThrownProjectileSpec : ProjectileSpec {
    /// The length of X and Y is the speed over the floor, and Z is upward.
    FixedVector3 StartVelocity;
    Fixed Gravity;

    void OnCreate(Frame& frame, Projectile& projectile, FixedVector2 direction) const override;
};
TUSSEL_DERIVED_FIELDS(ThrownProjectileSpec, ProjectileSpec, StartVelocity, Gravity)

/// Meets characters and items too, once it is clear of the thrower's hand.
struct ImpactProjectileSpec : ThrownProjectileSpec {
    Fixed CollisionDelay;

    void Update(Frame& frame, Projectile& projectile) const override;
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(ImpactProjectileSpec, ThrownProjectileSpec, CollisionDelay)

/// Knocks down the first one it touches.
struct ThrowingSpearSpec : ImpactProjectileSpec, IConfigurable<tuning::Damage> {
    Fixed DamageMultiplier;
    Fixed PushForce;

    void SetConfig(const tuning::Damage& damage) override { DamageMultiplier = damage.Value; }

    void OnCollision(Frame& frame, Projectile& projectile, Entity& other) const override;
    void OnFloorCollision(Frame& frame, Projectile& projectile) const override { DestroyWithImpact(frame, projectile); }
};
TUSSEL_DERIVED_FIELDS(ThrowingSpearSpec, ImpactProjectileSpec, DamageMultiplier, PushForce)

/// Explodes on whatever it touches, the floor included.
struct BombProjectileSpec : ImpactProjectileSpec, IHasInnerObjects {
    AssetLink<tussel::ExplosionSpec> ExplosionSpec;

    void EnumerateInnerObjects(const Callback& callback) const override { callback(ExplosionSpec.Guid); }

    void OnCollision(Frame& frame, Projectile& projectile, Entity&) const override { OnExplosion(frame, projectile); }
    void OnStaticCollision(Frame& frame, Projectile& projectile) const override { OnExplosion(frame, projectile); }
    void OnFloorCollision(Frame& frame, Projectile& projectile) const override;
    void Validate(const JsonReader& reader) const;

private:
    void OnExplosion(Frame& frame, Projectile& projectile) const;
};
TUSSEL_DERIVED_FIELDS(BombProjectileSpec, ImpactProjectileSpec, ExplosionSpec)

/// Stays where it lands, and explodes when its fuse has run out, never on contact.
struct MineProjectileSpec : ThrownProjectileSpec, IHasInnerObjects {
    /// Counted from the throw.
    Fixed ExplosionTime;
    AssetLink<tussel::ExplosionSpec> ExplosionSpec;

    void EnumerateInnerObjects(const Callback& callback) const override { callback(ExplosionSpec.Guid); }

    void Update(Frame& frame, Projectile& projectile) const override;
    void OnCollision(Frame&, Projectile& projectile, Entity&) const override { SetOnGroundMaterial(projectile); }
    void OnFloorCollision(Frame&, Projectile& projectile) const override { SetOnGroundMaterial(projectile); }
    void OnStaticCollision(Frame&, Projectile& projectile) const override { SetOnGroundMaterial(projectile); }
    void Validate(const JsonReader& reader) const;

private:
    static void SetOnGroundMaterial(Projectile& projectile);
};
TUSSEL_DERIVED_FIELDS(MineProjectileSpec, ThrownProjectileSpec, ExplosionTime, ExplosionSpec)

} // namespace tussel
