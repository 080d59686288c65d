#pragma once

#include "sim/state/content/spec.h"

namespace tussel {

struct Entity;
struct Projectile;

/// How a kind of projectile flies and what it does. The projectile system calls the hooks.
struct ProjectileSpec : SimAsset {
    ShapeConfig Shape;
    std::string View;
    Fixed FloorCollisionHeight;
    bool DontDestroyOnCollision = false;
    bool DontDestroyOnCollisionStatic = false;
    bool IsTrigger = true;

    virtual void OnCreate(Frame&, Projectile&, FixedVector2 /*direction*/) const {}
    virtual void Update(Frame&, Projectile&) const {}
    virtual void OnCollision(Frame&, Projectile&, Entity& /*other*/) const {}
    virtual void OnFloorCollision(Frame&, Projectile&) const {}
    virtual void OnStaticCollision(Frame&, Projectile&) const {}

    /// Null when every slot is taken.
    Projectile* CreateProjectile(Frame& frame, Character& source, FixedVector2 spawnPosition, FixedVector2 direction,
                                 Fixed rotation) const;
};
TUSSEL_FIELDS(ProjectileSpec, Shape, View, FloorCollisionHeight, DontDestroyOnCollision, DontDestroyOnCollisionStatic,
              IsTrigger)

} // namespace tussel
