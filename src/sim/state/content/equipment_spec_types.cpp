/*
 * Registers the projectile, weapon and hat specs in the table of asset types that content is
 * loaded with. AddEquipmentSpecTypes is the only entry point from outside; it hands one table to
 * three helpers, which add to it and keep no state of their own. SimAssetTypes calls it between
 * the core types and the mode types.
 */
#include "sim/state/content/spec_types.h"
#include "sim/state/hats/attack_hats.h"
#include "sim/state/hats/devu_ravov_hats.h"
#include "sim/state/projectiles/basic_projectile.h"
#include "sim/state/projectiles/thrown_projectiles.h"
#include "sim/state/weapons/bomb_specs.h"
#include "sim/state/weapons/devu_ravov_weapons.h"
#include "sim/state/weapons/hammer_specs.h"
#include "sim/state/weapons/spear_specs.h"
#include "sim/state/weapons/sword_specs.h"

namespace tussel {
namespace {

void AddProjectileTypes(AssetTypes& types) {
    TUSSEL_ADD_SPEC(types, BasicProjectile);
    TUSSEL_ADD_SPEC(types, ThrowingSpearSpec);
    TUSSEL_ADD_SPEC(types, BombProjectileSpec);
    TUSSEL_ADD_SPEC(types, MineProjectileSpec);
    TUSSEL_ADD_SPEC(types, ExplosionSpec);
}

// BombSpec and MineSpec are types apart from BombProjectileSpec and MineProjectileSpec, so
// registering a weapon does not cover what it launches. A new pair needs an entry in both lists.
void AddWeaponTypes(AssetTypes& types) {
    TUSSEL_ADD_SPEC(types, SwordSpec);
    TUSSEL_ADD_SPEC(types, SwordDashSpec);
    TUSSEL_ADD_SPEC(types, SwordSpinSpec);
    TUSSEL_ADD_SPEC(types, HammerSpec);
    TUSSEL_ADD_SPEC(types, HammerSpinSpec);
    TUSSEL_ADD_SPEC(types, HammerSuperHitSpec);
    TUSSEL_ADD_SPEC(types, SpearSpec);
    TUSSEL_ADD_SPEC(types, SpearDashSpec);
    TUSSEL_ADD_SPEC(types, SpearThrowSpec);
    TUSSEL_ADD_SPEC(types, BombSpec);
    TUSSEL_ADD_SPEC(types, BombLargeSpec);
    TUSSEL_ADD_SPEC(types, MineSpec);
    TUSSEL_ADD_SPEC(types, DevuRavovDarkHitSpec);
    TUSSEL_ADD_SPEC(types, DevuRavovTeleportSpec);
}

// EmptySuperAbilitySpec, the hat of a character without one, is registered with the core types
// instead, beside the GenericItemCollection that links to it.
void AddHatTypes(AssetTypes& types) {
    TUSSEL_ADD_SPEC(types, HatBerserkSpec);
    TUSSEL_ADD_SPEC(types, HatSpeedSpec);
    TUSSEL_ADD_SPEC(types, HatGiantSpec);
    TUSSEL_ADD_SPEC(types, HatMetalSpec);
    TUSSEL_ADD_SPEC(types, HatInvisibilitySpec);
    TUSSEL_ADD_SPEC(types, HatPoisonSpec);
    TUSSEL_ADD_SPEC(types, HatBombSpec);
    TUSSEL_ADD_SPEC(types, HatFireFlamesSpec);
    TUSSEL_ADD_SPEC(types, DevuRavovAuraWaveSpec);
    TUSSEL_ADD_SPEC(types, DevuRavovShadowSpec);
}

} // namespace

void AddEquipmentSpecTypes(AssetTypes& types) {
    AddProjectileTypes(types);
    AddWeaponTypes(types);
    AddHatTypes(types);
}

} // namespace tussel
