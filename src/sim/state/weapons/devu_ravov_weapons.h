#pragma once

/// The two dark special attacks.

#include "sim/state/weapons/weapon_bases.h"

namespace tussel {

/// Sends a projectile along the floor.
struct DevuRavovDarkHitSpec : LauncherSpec {
    FixedVector2 SpawnPosition;
    Fixed PreventMovementTime;

protected:
    Fixed StandStillTime() const override { return PreventMovementTime; }
    FixedVector3 ReleasePoint() const override { return {SpawnPosition.X, SpawnPosition.Y, 0}; }
};
TUSSEL_DERIVED_FIELDS(DevuRavovDarkHitSpec, LauncherSpec, SpawnPosition, PreventMovementTime)

/// Vanishes, appears further ahead but short of any wall, and strikes all around.
struct DevuRavovTeleportSpec : DirectHitSpec {
    /// The values of SpecialAttack::AttackState.
    enum Stage { IDLE, VANISHING, VANISHED, STRIKING };

    // The lengths of the three stages.
    Fixed TeleportTime;
    Fixed AppearDelay;
    Fixed DamageDelay;
    Fixed PreventMovementTime;
    Fixed TeleportDistance;
    Fixed DamageRadius;

    Fixed ActionTime() const override { return PreventMovementTime; }
    void StartAttack(Frame& frame, SpecialAttack& weapon) const override;
    /// Leaves the character visible and vulnerable, whoever had made it otherwise.
    void CancelAttack(Frame& frame, SpecialAttack& weapon) const override;
    void Update(Frame& frame, SpecialAttack& weapon) const override;
    void Validate(const JsonReader& reader) const;

private:
    void Appear(Frame& frame, Character& character) const;
};
TUSSEL_DERIVED_FIELDS(DevuRavovTeleportSpec, DirectHitSpec, TeleportTime, AppearDelay, DamageDelay, PreventMovementTime,
                      TeleportDistance, DamageRadius)

} // namespace tussel
