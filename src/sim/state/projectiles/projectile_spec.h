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
    /// Also keeps OnStaticCollision from being called.
    bool DontDestroyOnCollisionStatic = false;
    bool IsTrigger = true;

    virtual void OnCreate(Frame&, Projectile&, FixedVector2 /*direction*/) const {}
    virtual void Update(Frame&, Projectile&) const {}
    virtual void OnCollision(Frame&, Projectile&, Entity& /*other*/) const {}
    virtual void OnFloorCollision(Frame&, Projectile&) const {}
    virtual void OnStaticCollision(Frame&, Projectile&) const {}

    // Each gives null when every slot is taken.
    Projectile* CreateProjectile(Frame& frame, Character& source, FixedVector2 spawnPosition, FixedVector2 direction,
                                 Fixed rotation) const;
    /// The way the shooter faces, from an offset in its own axes; Z is the height.
    Projectile* Fire(Frame& frame, Character& shooter, FixedVector3 offset) const;
    /// Only the body and the view: at the origin, at rest, and without OnCreate.
    Projectile* CreateUnlaunched(Frame& frame, Character& source) const;

    /// Removes the projectile at the end of the tick, and has the view show an impact.
    static void DestroyWithImpact(Frame& frame, Projectile& projectile);
    /// Null once the character that fired it is gone.
    static Character* SourceOf(Frame& frame, const Projectile& projectile);

    void Validate(const JsonReader& reader) const;

protected:
    struct Impact {
        Fixed DamageMultiplier;
        Fixed PushForce;
        DamageStyle Style;
        DamageAction Action;
    };

    /// Whether the hit counted. It cannot when the source is gone.
    static bool Strike(Frame& frame, Projectile& projectile, Entity& target, const Impact& impact);
};
TUSSEL_FIELDS(ProjectileSpec, Shape, View, FloorCollisionHeight, DontDestroyOnCollision, DontDestroyOnCollisionStatic,
              IsTrigger)

} // namespace tussel
