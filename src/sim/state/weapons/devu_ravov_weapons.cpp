/*
 * Runs the teleport strike as a chain of timed stages whose progress lies in SpecialAttack, in the
 * frame, while the spec stays const. StartAttack sets the first stage and its timer; whenever that
 * timer runs out, Update carries out the stage's step and arms the next one: vanish, appear,
 * strike. The character is invisible and invulnerable from the first step to the second, and
 * CancelAttack undoes that at whatever stage it comes.
 */
#include "sim/state/weapons/devu_ravov_weapons.h"

#include "base/json_reader.h"
#include "lockstep/physics/physics_world.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"

namespace tussel {
namespace {

constexpr Fixed WALL_CLEARANCE = 1;

void SetVanished(Character& character, bool vanished) {
    character.Damageable.Invulnerable = vanished;
    character.Fields.Invisible = vanished;
}

void Teleport(Frame& frame, Character& character) {
    frame.Events().DevuRavovTeleportLeave(character.EntityRef(), character.Transform2D.Position);
    SetVanished(character, true);
}

// Entities are skipped by the ray, so characters and items in the way do not shorten the teleport;
// only static colliders on the Environment layer do.
FixedVector2 FindTeleportPosition(Frame& frame, FixedVector2 start, FixedVector2 direction, Fixed distance) {
    const LayerMask walls = CollisionLayers::MaskOf(frame.Layers().Environment);
    PhysicsHitList hits = frame.Scene().Raycast(start, direction, distance, walls, QueryOptions::SkipEntities);
    if (hits.begin() == hits.end()) {
        return start + direction * distance;
    }
    hits.SortByDistance();
    // Stops short of the nearest wall: from X = 0 towards positive X with the wall hit at 6, the
    // character lands at 5.
    return hits.begin()->Point - direction * WALL_CLEARANCE;
}

void AlignToClosestEnemy(Frame& frame, Character& character, Fixed radius) {
    const FixedVector2 position = character.Transform2D.Position;
    std::optional<FixedVector2> toClosest;
    for (const PhysicsHit& hit : frame.Scene().OverlapCircle(position, radius, frame.Layers().CharacterCollisionMask)) {
        const Character* other = Entity::CastToCharacter(hit.Entity);
        // The team test also passes over the character itself, should the circle find it.
        if (!other || other->Fields.TeamId == character.Fields.TeamId) {
            continue;
        }
        const FixedVector2 toOther = other->Transform2D.Position - position;
        // Squared lengths are enough for comparing. At equal distance the earlier hit is kept, so
        // the result depends on the order of the hits.
        if (!toClosest || toOther.SqrMagnitude() < toClosest->SqrMagnitude()) {
            toClosest = toOther;
        }
    }
    if (toClosest) {
        character.Transform2D.Rotation = FPUtil::ForwardRotation(toClosest->Normalized());
    }
}

} // namespace

void DevuRavovTeleportSpec::StartAttack(Frame& frame, SpecialAttack& weapon) const {
    weapon.AttackState = VANISHING;
    weapon.AttackTimer = TeleportTime;
    frame.OwnerOf(weapon).ActionInfo.PreventMovementTimer = PreventMovementTime;
}

// The PreventMovementTimer that StartAttack set is left as it is.
void DevuRavovTeleportSpec::CancelAttack(Frame& frame, SpecialAttack& weapon) const {
    weapon.AttackState = IDLE;
    weapon.AttackTimer = 0;
    SetVanished(frame.OwnerOf(weapon), false);
}

void DevuRavovTeleportSpec::Update(Frame& frame, SpecialAttack& weapon) const {
    if (!CountDown(frame, weapon.AttackTimer)) {
        return;
    }
    Character& character = frame.OwnerOf(weapon);
    switch (weapon.AttackState) {
    case VANISHING:
        Teleport(frame, character);
        weapon.AttackState = VANISHED;
        weapon.AttackTimer = AppearDelay;
        break;
    case VANISHED:
        Appear(frame, character);
        weapon.AttackState = STRIKING;
        weapon.AttackTimer = DamageDelay;
        break;
    // Arms no new timer: the attack rests in IDLE until StartAttack is called again.
    case STRIKING:
        character.DealDamage(frame, Knockdown(character, {}, DamageRadius));
        weapon.AttackState = IDLE;
        break;
    default: break;
    }
}

void DevuRavovTeleportSpec::Appear(Frame& frame, Character& character) const {
    // A reference into the character, so the assignment below already moves it, and both the event
    // and the search for an enemy use the new place.
    FixedVector2& position = character.Transform2D.Position;
    position = FindTeleportPosition(frame, position, character.ForwardDirection(), TeleportDistance);
    frame.Events().DevuRavovTeleportArrive(character.EntityRef(), position);
    AlignToClosestEnemy(frame, character, DamageRadius);
    SetVanished(character, false);
}

void DevuRavovTeleportSpec::Validate(const JsonReader& reader) const {
    SpecialAttackSpec::Validate(reader);
    constexpr std::string_view PROBLEM = "must be above 0, or the teleport stops there";
    reader.Require(TeleportTime > 0, "TeleportTime", PROBLEM);
    reader.Require(AppearDelay > 0, "AppearDelay", PROBLEM);
    reader.Require(DamageDelay > 0, "DamageDelay", PROBLEM);
}

} // namespace tussel
