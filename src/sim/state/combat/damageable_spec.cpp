/*
 * Decides what a hit does to each kind of target and whether it counts. An attack finds the
 * target's spec through Of, fills in a BaseDamage and calls the method for its kind of attack;
 * wherever a hit can count, the work ends up in DealDamageByProjectile. Characters have the hit
 * passed to ApplyDamage, other bodies are pushed at once, and a spawner takes its damage without
 * regard to the numbers in the hit.
 */
#include "sim/state/combat/damageable_spec.h"

#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

// How far above the attacker a target is out of reach.
constexpr Fixed CHARACTER_REACH_HEIGHT = 0.5_fx;
constexpr Fixed OBJECT_REACH_HEIGHT = 1;

// The difference is signed and the bound strict. With a reach of 0.5, a target 0.4 above the
// dealer is hit and one exactly 0.5 above is missed, while a target below is in reach at any
// depth. A target without a ZAxis always is.
bool IsWithinReach(const DamageableSpec::BaseDamage& hit, Fixed reachHeight) {
    const ZAxis* height = hit.Target->GetZAxis();
    return !height || height->PositionZ - hit.DamageDealer->ZAxis.PositionZ < reachHeight;
}

} // namespace

const DamageableSpec* DamageableSpec::Of(Entity& entity) {
    const Damageable* damageable = entity.GetDamageable();
    return damageable ? damageable->DamageableSpec.Asset() : nullptr;
}

bool DamageableCharacterSpec::DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2, Fixed) const {
    return IsWithinReach(hit, CHARACTER_REACH_HEIGHT) && DealDamageByProjectile(frame, hit);
}

bool DamageableCharacterSpec::DealDamageByObject(Frame& frame, const BaseDamage& hit) const {
    return DealDamageByProjectile(frame, hit);
}

bool DamageableCharacterSpec::DealDamageByProjectile(Frame& frame, const BaseDamage& hit) const {
    Character* target = Entity::CastToCharacter(hit.Target);
    // An explosion names the character that set it off as its dealer, so this also spares that
    // character from its own blast. Invulnerable refuses the hit outright, whereas Invincible
    // below only zeroes the damage and still lets the impulse and hit stop through.
    if (!target || target == hit.DamageDealer || target->Damageable.Invulnerable) {
        return false;
    }
    target->ApplyDamage(frame, {.DamageDealer = hit.DamageDealer->EntityRef(),
                                .Damage = Invincible ? Fixed::ZERO : hit.Damage,
                                .Impulse = hit.Impulse,
                                .HitStopFrames = hit.HitStopFrames,
                                .DamageStyle = hit.DamageStyle,
                                .DamageAction = hit.DamageAction});
    return true;
}

bool DamageableImpulseOnly::DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2, Fixed) const {
    return DealDamageByProjectile(frame, hit);
}

bool DamageableImpulseOnly::DealDamageByProjectile(Frame&, const BaseDamage& hit) const {
    if (!IsWithinReach(hit, OBJECT_REACH_HEIGHT)) {
        return false;
    }
    GetHit(*hit.Target, hit.Impulse);
    return true;
}

void DamageableImpulseOnly::GetHit(Entity& entity, FixedVector2 impulse) {
    PhysicsBody2D* body = entity.GetDynamicBody();
    // Without a dynamic body nothing changes, yet the caller still counts the hit.
    if (!body) {
        return;
    }
    // The body divides by its mass a second time. Items are tuned to that, and to being driven into the floor, from
    // which they bounce.
    body->AddLinearImpulse(impulse * body->InverseMass);
    if (ZAxis* height = entity.GetZAxis()) {
        // An impulse of magnitude 4 on a body with inverse mass 0.5 takes 1 off VelocityZ: half of
        // 4, times 0.5.
        height->VelocityZ -= Fixed::HALF * impulse.Magnitude() * body->InverseMass;
        body->SetMaterial(GameData::Materials().ItemAirMaterial.Instance());
    }
}

bool DamageableSpawnerSpec::DealDamage(Frame& frame, const BaseDamage& hit, FixedVector2, Fixed) const {
    return DealDamageByProjectile(frame, hit);
}

bool DamageableSpawnerSpec::DealDamageByProjectile(Frame& frame, const BaseDamage& hit) const {
    if (Spawner* spawner = Entity::CastTo<Spawner>(hit.Target)) {
        spawner->TakeDamage(frame);
    }
    return true;
}

} // namespace tussel
