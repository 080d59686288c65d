/*
 * Launches arcing projectiles and decides when each one hits, explodes or is removed. A launch
 * puts the body on a layer that meets only the environment; spears and bombs leave that layer
 * after a delay, while nothing here moves a mine off it. The delay and a mine's fuse both count up
 * in Fields.Timer, so one projectile can use it for only one of them.
 */
#include "sim/state/projectiles/thrown_projectiles.h"

#include "base/json_reader.h"
#include "lockstep/physics/physics_material.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"

namespace tussel {
namespace {

constexpr auto MINE_MATERIAL = AssetRef<PhysicsMaterial>::FromGuid("MineMaterial");

void Explode(Frame& frame, Projectile& projectile, const AssetLink<ExplosionSpec>& explosion) {
    explosion->OnExplosion(frame, FPUtil::GetPosition3D(projectile), ProjectileSpec::SourceOf(frame, projectile));
}

} // namespace

void ThrownProjectileSpec::OnCreate(Frame& frame, Projectile& projectile, FixedVector2 direction) const {
    // Only the length of X and Y counts: 3 and 4 give a speed of 5 along direction. A direction
    // that is not of unit length would scale that speed.
    projectile.DynamicBody.Velocity = direction * FixedVector2(StartVelocity.X, StartVelocity.Y).Magnitude();
    projectile.DynamicBody.Layer = frame.Layers().OnlyEnvironmentCollision;
    projectile.ZAxis.VelocityZ = StartVelocity.Z;
    projectile.ZAxis.Gravity = Gravity;
}

void ImpactProjectileSpec::Update(Frame& frame, Projectile& projectile) const {
    Fixed& timer = projectile.Fields.Timer;
    // The timer stops once the delay is reached, so the layer is switched just once. With a delay
    // of 0.1 and steps of 0.04, the third update switches it, at 0.12.
    if (timer >= CollisionDelay) {
        return;
    }
    timer += frame.DeltaTime();
    if (timer >= CollisionDelay) {
        projectile.DynamicBody.Layer = frame.Layers().Projectile;
    }
}

void ImpactProjectileSpec::Validate(const JsonReader& reader) const {
    ProjectileSpec::Validate(reader);
    reader.Require(CollisionDelay > 0, "CollisionDelay", "must be above 0, or it never touches anyone");
}

void ThrowingSpearSpec::OnCollision(Frame& frame, Projectile& projectile, Entity& other) const {
    Strike(frame, projectile, other,
           {DamageMultiplier, PushForce, DamageStyle::Knockdown, DamageAction::SpecialAttack});
}

void BombProjectileSpec::OnFloorCollision(Frame& frame, Projectile& projectile) const {
    // Explodes first, while the projectile still supplies the position and the source.
    OnExplosion(frame, projectile);
    DestroyWithImpact(frame, projectile);
}

void BombProjectileSpec::OnExplosion(Frame& frame, Projectile& projectile) const {
    Explode(frame, projectile, ExplosionSpec);
}

void BombProjectileSpec::Validate(const JsonReader& reader) const {
    ImpactProjectileSpec::Validate(reader);
    reader.Require(!ExplosionSpec.IsEmpty(), "ExplosionSpec", "a bomb needs an explosion");
}

void MineProjectileSpec::Update(Frame& frame, Projectile& projectile) const {
    projectile.Fields.Timer += frame.DeltaTime();
    if (projectile.Fields.Timer >= ExplosionTime) {
        Explode(frame, projectile, ExplosionSpec);
        // The timer stays past ExplosionTime, so without this the next update would explode again.
        DestroyWithImpact(frame, projectile);
    }
}

void MineProjectileSpec::SetOnGroundMaterial(Projectile& projectile) {
    // Stops the motion over the floor only; ZAxis and the fuse run on.
    projectile.DynamicBody.Velocity = {};
    projectile.DynamicBody.SetMaterial(MINE_MATERIAL.Asset());
}

void MineProjectileSpec::Validate(const JsonReader& reader) const {
    ProjectileSpec::Validate(reader);
    reader.Require(!ExplosionSpec.IsEmpty(), "ExplosionSpec", "a mine needs an explosion");
}

} // namespace tussel
