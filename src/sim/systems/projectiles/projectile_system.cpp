/*
 * Ticks projectiles through their specs and decides which contacts count as hits. Trigger and
 * solid contacts share one path each for dynamic and static partners. A contact that passes the
 * filters reaches the spec's hook first and OnHit second, so the hook still sees the projectile
 * before its destruction.
 */
#include "sim/systems/projectiles/projectile_system.h"

#include "sim/state/frame.h"
#include "sim/state/projectiles/projectile_spec.h"

namespace tussel {
namespace {

bool IsOnShootersSide(Frame& frame, const Projectile& projectile, Entity& other) {
    // With no shooter found, or a partner that is no character, there is no shared side and the
    // contact counts.
    const Character* shooter = ProjectileSpec::SourceOf(frame, projectile);
    const Character* character = Entity::CastToCharacter(&other);
    return shooter && character && shooter->Fields.TeamId == character->Fields.TeamId;
}

} // namespace

void ProjectileSystem::Update(Frame& frame) {
    for (Projectile& projectile : frame.GetAllProjectiles()) {
        const ProjectileSpec& spec = *projectile.Fields.ProjectileSpec;
        spec.Update(frame, projectile);
        // Without gravity a projectile never hits the floor, however low it flies.
        if (projectile.ZAxis.Gravity != 0 && projectile.ZAxis.PositionZ <= spec.FloorCollisionHeight) {
            spec.OnFloorCollision(frame, projectile);
        }
    }
}

void ProjectileSystem::OnCollisionDynamic(Frame& frame, DynamicCollisionInfo info) {
    const bool isFirst = info.EntityA->Type() == Projectile::TYPE;
    Projectile* projectile = Entity::CastToProjectile(isFirst ? info.EntityA : info.EntityB);
    Entity& other = isFirst ? *info.EntityB : *info.EntityA;
    // ZAxisSystem sets the ignore mark for bodies that miss each other in height, so it has to
    // hear the contact before this system does.
    if (!projectile || info.IgnoreCollision() || IsOnShootersSide(frame, *projectile, other)) {
        return;
    }
    const ProjectileSpec& spec = *projectile->Fields.ProjectileSpec;
    spec.OnCollision(frame, *projectile, other);
    if (!spec.DontDestroyOnCollision) {
        OnHit(frame, *projectile);
    }
}

void ProjectileSystem::OnCollisionStatic(Frame& frame, StaticCollisionInfo info) {
    Projectile* projectile = Entity::CastToProjectile(info.Entity);
    // Trigger contacts are passed on to here too; this drops those whose static collider is itself
    // a trigger.
    if (!projectile || info.StaticData.IsTrigger) {
        return;
    }
    const ProjectileSpec& spec = *projectile->Fields.ProjectileSpec;
    if (!spec.DontDestroyOnCollisionStatic) {
        spec.OnStaticCollision(frame, *projectile);
        OnHit(frame, *projectile);
    }
}

void ProjectileSystem::OnHit(Frame& frame, Projectile& projectile) {
    ProjectileSpec::DestroyWithImpact(frame, projectile);
}

} // namespace tussel
