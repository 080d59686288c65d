/*
 * Turns a tap into a delayed throw: Attack begins the action step and starts the timer in
 * BasicAttack, and Update counts it down, then fires the projectile and picks its view.
 */
#include "sim/state/weapons/bomb_specs.h"

#include "base/json_reader.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

constexpr std::string_view MINE_WEAPON = "MineSpec";

} // namespace

void BombSpec::Attack(Frame& frame, Character& character) const {
    BeginAttackStep(frame, character, CharacterActionType::BasicAttack,
                    {.ActionTime = HitActionTime, .MoveDistance = HitMoveDistance, .MoveCurve = HitMoveCurve});
    // A hit without any effect, whose timer times the release.
    StartAttack(character, HitActivationTime, {}, 0, 0, 0, DamageStyle::Normal, 0);
}

void BombSpec::Update(Frame& frame, BasicAttack& attack) const {
    if (!CountDown(frame, attack.AttackTimer)) {
        return;
    }
    attack.AttackState = 0;
    Character& thrower = frame.OwnerOf(attack);
    // Fire can return null, and then there is no projectile to give a view.
    if (Projectile* bomb = ProjectileSpec->Fire(frame, thrower, SpawnPosition)) {
        // The look follows the thrower's weapon, not the projectile's spec: the Guid "MineSpec"
        // gives the mine view, any other the giant bomb's.
        const bool hasMines = thrower.Weapon().Guid == MINE_WEAPON;
        bomb->ViewRef = EntityViewRef::FromGuid(hasMines ? MineBombBasicView : GiantBombBasicView);
    }
}

void BombSpec::Validate(const JsonReader& reader) const {
    reader.Require(HitActivationTime > 0, "HitActivationTime", "must be above 0, or nothing is thrown");
    reader.Require(!ProjectileSpec.IsEmpty(), "ProjectileSpec", "there is nothing to throw");
}

} // namespace tussel
