#pragma once

#include "sim/state/combat/damageable_spec.h"

namespace tussel {

struct CarryableItem;

/// A gem or the ball: something to pick up, carry and throw.
struct CarryableItemSpec : SimAsset {
    /// What it does to a character that it is thrown at.
    struct HitImpact {
        bool HasHitImpact = false;
        Fixed ImpulsePower;
        Fixed HitDamage;
    };

    ShapeConfig Shape;
    Fixed Mass = 1;
    std::string View;
    int ScoreValue = 0;
    Fixed MovementSpeedMultiplier = 1;
    Fixed ThrowingVelocity;
    Fixed GroundBounceMultiplier;
    Fixed HitBounceMultiplier;
    /// How long it cannot be picked up after being knocked out of a carrier's hands.
    Fixed NoPickupsCooldown;
    HitImpact Impact;
    AssetLink<tussel::DamageableSpec> DamageableSpec;

    /// A loose item of this kind at the origin, still without a height. Null when every slot is taken.
    CarryableItem* CreateItem(Frame& frame) const;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(CarryableItemSpec::HitImpact, HasHitImpact, ImpulsePower, HitDamage)
TUSSEL_FIELDS(CarryableItemSpec, Shape, Mass, View, ScoreValue, MovementSpeedMultiplier, ThrowingVelocity,
              GroundBounceMultiplier, HitBounceMultiplier, NoPickupsCooldown, Impact, DamageableSpec)

} // namespace tussel
