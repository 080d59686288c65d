#pragma once

#include "sim/state/config/tuning_values.h"
#include "sim/state/content/spec.h"

namespace tussel {

struct Entity;

/// A blast that hits everything within its radius at once, and pushes it outward.
struct ExplosionSpec : SimAsset, IConfigurable<tuning::Damage> {
    /// The name of an effect.
    std::string View;
    Fixed Radius;
    /// At 0 or less, the blast hurts as the first step of its source's basic attack does.
    Fixed DamageMultiplier;
    Fixed PushForce;
    tussel::DamageStyle DamageStyle = tussel::DamageStyle::Knockdown;
    tussel::DamageAction DamageAction{};

    void SetConfig(const tuning::Damage& damage) override { DamageMultiplier = damage.Value; }

    /// Without a source there is no attack value, so the blast is only seen.
    void OnExplosion(Frame& frame, FixedVector3 position, Character* source) const;
    void ApplyExplosionDamage(Frame& frame, Entity& target, FixedVector3 position, Character& source) const;
};
TUSSEL_FIELDS(ExplosionSpec, View, Radius, DamageMultiplier, PushForce, DamageStyle, DamageAction)

} // namespace tussel
