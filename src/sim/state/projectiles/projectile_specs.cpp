/// What all projectiles share, the straight projectile, and the blast.

#include "base/json_reader.h"
#include "lockstep/physics/physics_world.h"
#include "sim/state/combat/damageable_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/projectiles/basic_projectile.h"
#include "sim/state/projectiles/explosion_spec.h"

namespace tussel {
namespace {

constexpr Fixed PROJECTILE_MASS = 1;
constexpr Fixed PROJECTILE_HEIGHT = 1;

} // namespace

Projectile* ProjectileSpec::CreateUnlaunched(Frame& frame, Character& source) const {
    Projectile* projectile = frame.CreateProjectile();
    if (!projectile) {
        return nullptr;
    }
    projectile->Fields.ProjectileSpec = this;
    // Kept as a handle, which SourceOf looks up again at each use, because the shooter may be gone
    // before the projectile lands.
    projectile->Fields.Source = source.EntityRef();
    projectile->ZAxis.ObjectHeight = PROJECTILE_HEIGHT;
    projectile->ViewRef = EntityViewRef::FromGuid(View);

    PhysicsBody2D& body = projectile->DynamicBody;
    // This assignment replaces the whole body, so the layer and the trigger flag have to be set
    // after it.
    body = PhysicsBody2D::CreateDynamic(Shape, PROJECTILE_MASS, GameData::Materials().ProjectileMaterial.Instance());
    body.Layer = frame.Layers().Projectile;
    body.IsTrigger = IsTrigger;
    return projectile;
}

Projectile* ProjectileSpec::CreateProjectile(Frame& frame, Character& source, FixedVector2 spawnPosition,
                                             FixedVector2 direction, Fixed rotation) const {
    Projectile* projectile = CreateUnlaunched(frame, source);
    if (projectile) {
        projectile->Fields.SpawnPosition = spawnPosition;
        projectile->Transform2D.Position = spawnPosition;
        projectile->Transform2D.Rotation = rotation;
        // Called last, so that the hook finds position, rotation and SpawnPosition in place. Types
        // such as BasicProjectile set their velocity here.
        OnCreate(frame, *projectile, direction);
    }
    return projectile;
}

Projectile* ProjectileSpec::Fire(Frame& frame, Character& shooter, FixedVector3 offset) const {
    // Only X and Y are turned into world space with the shooter; Z is taken as it is.
    Projectile* projectile = CreateProjectile(frame, shooter, shooter.ToWorld({offset.X, offset.Y}),
                                              shooter.ForwardDirection(), shooter.Transform2D.Rotation);
    if (projectile) {
        // Set after CreateProjectile has returned, so OnCreate does not yet see this height.
        projectile->ZAxis.PositionZ = offset.Z;
    }
    return projectile;
}

void ProjectileSpec::DestroyWithImpact(Frame& frame, Projectile& projectile) {
    frame.DestroyProjectile(&projectile);
    // The handle can still be taken here because the projectile is removed only at the end of the
    // tick.
    frame.Events().ProjectileHit(projectile.EntityRef());
}

Character* ProjectileSpec::SourceOf(Frame& frame, const Projectile& projectile) {
    return Entity::CastToCharacter(frame.GetEntity(projectile.Fields.Source));
}

// Gives false when the target has no damageable spec, when the shooter is gone, or when the damage
// call itself says so. The damage is worked out from the shooter's attack at the moment of the
// hit, not of the shot.
bool ProjectileSpec::Strike(Frame& frame, Projectile& projectile, Entity& target, const Impact& impact) {
    const DamageableSpec* damageable = DamageableSpec::Of(target);
    Character* source = SourceOf(frame, projectile);
    if (!damageable || !source) {
        return false;
    }
    return damageable->DealDamageByProjectile(frame,
                                              {.Target = &target,
                                               .DamageDealer = source,
                                               .Damage = source->GetAttackDamage(impact.DamageMultiplier),
                                               .DamageStyle = impact.Style,
                                               .Impulse = Util::GetDirection(projectile, target) * impact.PushForce,
                                               .DamageAction = impact.Action});
}

void ProjectileSpec::Validate(const JsonReader& reader) const {
    reader.Require(!Shape.IsEmpty(), "Shape", "a projectile needs a shape");
}

void BasicProjectile::OnCreate(Frame&, Projectile& projectile, FixedVector2 direction) const {
    // The direction's length scales the speed: (1, 0) at a MoveSpeed of 8 gives (8, 0), and a
    // vector twice as long would fly twice as fast.
    projectile.DynamicBody.Velocity = direction * MoveSpeed;
}

void BasicProjectile::Update(Frame& frame, Projectile& projectile) const {
    if (MaxDistance > 0) {
        UpdateMaxDistance(frame, projectile);
    }
}

void BasicProjectile::UpdateMaxDistance(Frame& frame, Projectile& projectile) const {
    const FixedVector2 flown = projectile.Transform2D.Position - projectile.Fields.SpawnPosition;
    // Compares squares, which spares a square root. With a MaxDistance of 6 the projectile still
    // flies at exactly 6, as 36 is not more than 36. It measures the straight line from the spawn
    // point, and goes without the impact event of DestroyWithImpact.
    if (flown.SqrMagnitude() > MaxDistance * MaxDistance) {
        frame.DestroyProjectile(&projectile);
    }
}

void BasicProjectile::OnCollision(Frame& frame, Projectile& projectile, Entity& other) const {
    if (!AllowRepeatingHits && IsAlreadyHit(projectile, other.EntityRef())) {
        return;
    }
    ProjectileFields& fields = projectile.Fields;
    const bool counted = Strike(frame, projectile, other, {DamageMultiplier, PushForce, DamageStyle, DamageAction});
    // Only hits that counted are remembered, so a target that took nothing can be struck at the
    // next contact. The size test keeps the index inside the array; once the list is full, a hit
    // still does its damage but is not noted.
    if (counted && fields.HitEntityCount < HitEntityList::SIZE) {
        fields.HitEntities[fields.HitEntityCount++] = other.EntityRef();
    }
}

bool BasicProjectile::IsAlreadyHit(const Projectile& projectile, EntityHandle entity) {
    // Searches only the entries filled so far, since the rest of the array holds no hits.
    const auto hit = projectile.Fields.HitEntities.First(projectile.Fields.HitEntityCount);
    return std::find(hit.begin(), hit.end(), entity) != hit.end();
}

void ExplosionSpec::OnExplosion(Frame& frame, FixedVector3 position, Character* source) const {
    frame.Events().SpawnEffect(View, position);
    if (!source) {
        return;
    }
    const LayerMask layers = frame.Layers().CharacterCollisionMask;
    for (const PhysicsHit& hit : frame.Scene().OverlapCircle({position.X, position.Y}, Radius, layers)) {
        // The overlap query is flat, so height is tested apart: a blast at height 2 with radius 3
        // reaches from -1 to 5. The volume is therefore a cylinder, not a ball.
        if (hit.Entity && FPUtil::DoesCollideZ(*hit.Entity, position.Z - Radius, position.Z + Radius)) {
            ApplyExplosionDamage(frame, *hit.Entity, position, *source);
        }
    }
}

void ExplosionSpec::ApplyExplosionDamage(Frame& frame, Entity& target, FixedVector3 position, Character& source) const {
    const DamageableSpec* damageable = DamageableSpec::Of(target);
    if (!damageable) {
        return;
    }
    // The distance from the centre plays no part, so a target at the rim takes the same damage as
    // one close by.
    const Fixed damage =
        DamageMultiplier > 0 ? source.GetAttackDamage(DamageMultiplier) : source.GetBasicAttackDamage(1);
    const Pose2D* pose = target.GetTransform2D();
    // Only the direction is kept, so the push is equally strong at each distance: from (0, 0) to a
    // target at (3, 4) it is (0.6, 0.8), and a PushForce of 10 makes that (6, 8). A target without
    // a transform is hurt but not pushed.
    const FixedVector2 outward =
        pose ? (pose->Position - FixedVector2(position.X, position.Y)).Normalized() : FixedVector2();
    damageable->DealDamageByProjectile(frame, {.Target = &target,
                                               .DamageDealer = &source,
                                               .Damage = damage,
                                               .DamageStyle = DamageStyle,
                                               .Impulse = outward * PushForce,
                                               .DamageAction = DamageAction});
}

} // namespace tussel
