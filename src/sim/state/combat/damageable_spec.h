#pragma once

/// What a hit does to its target. An attack never changes a target itself: it describes the hit, and hands it to the
/// spec in the target's Damageable.

#include "sim/state/content/spec.h"

namespace tussel {

struct Entity;

struct DamageableSpec : SimAsset {
    struct BaseDamage {
        Entity* Target = nullptr;
        /// Never null. For a projectile or an explosion, the character that set it off.
        Character* DamageDealer = nullptr;
        Fixed Damage;
        tussel::DamageStyle DamageStyle{};
        int HitStopFrames = 0;
        FixedVector2 Impulse;
        tussel::DamageAction DamageAction{};
    };

    /// The spec that takes hits for this entity; null when it cannot be hit.
    static const DamageableSpec* Of(Entity& entity);

    // Each says whether the hit counted.
    /// An area attack.
    virtual bool DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2 positionOffset, Fixed radius) const = 0;
    /// A thrown item.
    virtual bool DealDamageByObject(Frame& frame, const BaseDamage& hit) const = 0;
    /// A projectile or an explosion.
    virtual bool DealDamageByProjectile(Frame& frame, const BaseDamage& hit) const = 0;
};

/// Queues the hit for the character system. Area attacks pass under a character in the air.
struct DamageableCharacterSpec : DamageableSpec {
    /// Hits still push and stun, but take no health.
    bool Invincible = false;

    bool DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2 positionOffset, Fixed radius) const override;
    bool DealDamageByObject(Frame& frame, const BaseDamage& hit) const override;
    bool DealDamageByProjectile(Frame& frame, const BaseDamage& hit) const override;
};
TUSSEL_FIELDS(DamageableCharacterSpec, Invincible)

/// Is only pushed.
struct DamageableImpulseOnly : DamageableSpec {
    bool DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2 positionOffset, Fixed radius) const override;
    bool DealDamageByObject(Frame&, const BaseDamage&) const override { return false; }
    bool DealDamageByProjectile(Frame& frame, const BaseDamage& hit) const override;

    static void GetHit(Entity& entity, FixedVector2 impulse);
};
TUSSEL_FIELDS(DamageableImpulseOnly)

/// A gem rock loses one gem to a hit, whatever its damage.
struct DamageableSpawnerSpec : DamageableSpec {
    bool DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2 positionOffset, Fixed radius) const override;
    bool DealDamageByObject(Frame&, const BaseDamage&) const override { return false; }
    bool DealDamageByProjectile(Frame& frame, const BaseDamage& hit) const override;
};
TUSSEL_FIELDS(DamageableSpawnerSpec)

} // namespace tussel
