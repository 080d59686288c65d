#pragma once

/// Bombs: a small one for every tap, and the special attacks that can come with them.

#include "sim/state/weapons/weapon_bases.h"

namespace tussel {

/// Has no combo, and hurts only by what it throws.
struct BombSpec : BasicAttackSpec, IHasInnerObjects {
    /// From the start of the throw to the release.
    Fixed HitActivationTime;
    Fixed HitActionTime;
    /// In the thrower's own axes; Z is the height.
    FixedVector3 SpawnPosition;
    AssetLink<tussel::ProjectileSpec> ProjectileSpec;
    Fixed HitMoveDistance;
    AssetLink<CurveSpec> HitMoveCurve;
    // The small bomb looks like the weapon that it comes with.
    std::string GiantBombBasicView;
    std::string MineBombBasicView;

    void EnumerateInnerObjects(const Callback& callback) const override { callback(ProjectileSpec.Guid); }

    Fixed AttackActionTime() const override { return HitActionTime; }
    void Attack(Frame& frame, Character& character) const override;
    void Update(Frame& frame, BasicAttack& attack) const override;
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(BombSpec, BasicAttackSpec, HitActivationTime, HitActionTime, SpawnPosition, ProjectileSpec,
                      HitMoveDistance, HitMoveCurve, GiantBombBasicView, MineBombBasicView)

struct BombLargeSpec : ThrowSpec {};
TUSSEL_DERIVED_FIELDS(BombLargeSpec, ThrowSpec)

struct MineSpec : ThrowSpec {};
TUSSEL_DERIVED_FIELDS(MineSpec, ThrowSpec)

} // namespace tussel
