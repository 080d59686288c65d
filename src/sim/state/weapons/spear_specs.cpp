/*
 * Adds a flurry of stabs to the spear's combo. ComboAttack1 marks the attack as a flurry, and
 * Update then sends it to UpdateFlurry, which deals one stab per interval and finally sets the
 * type back, so that later attacks go through UpdateAttack again.
 */
#include "sim/state/weapons/spear_specs.h"

#include "base/json_reader.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

// Values of BasicAttack::AttackType. During a flurry, AttackState is the number of the next stab.
constexpr int SINGLE_HIT = 0;
constexpr int FLURRY = 1;

// Three stabs need 0.69, which just fits into SHORTEST_FLURRY.
constexpr Fixed STAB_INTERVAL = Fixed(23) / 100;
constexpr Fixed SHORTEST_FLURRY = 0.7_fx;

} // namespace

void SpearSpec::ComboAttack1(Frame& frame, Character& character) const {
    BeginAttackStep(frame, character, CharacterActionType::ComboAttack1, Attack2);
    character.BasicAttack.AttackType = FLURRY;
    character.BasicAttack.AttackState = 1;
    character.BasicAttack.AttackTimer = STAB_INTERVAL;
}

void SpearSpec::Update(Frame& frame, BasicAttack& attack) const {
    if (attack.AttackType != FLURRY) {
        UpdateAttack(frame, attack);
    } else if (attack.AttackState >= 1) {
        UpdateFlurry(frame, attack);
    }
}

void SpearSpec::UpdateFlurry(Frame& frame, BasicAttack& attack) const {
    attack.AttackTimer -= frame.DeltaTime();
    if (attack.AttackTimer > 0) {
        return;
    }
    Character& wielder = frame.OwnerOf(attack);
    // Each stab deals an equal share of the second attack's damage.
    wielder.DealDamage(frame, {.Damage = wielder.GetBasicAttackDamage(2) / COMBO_HIT_COUNT,
                               .DamageStyle = Attack2.DamageStyle,
                               .Radius = HitRadius,
                               .PositionOffset = HitPosition,
                               .PushForce = Attack2.PushForce,
                               .DamageAction = DamageAction::BasicAttack});
    // Set afresh, not added to, so overshoot is dropped: with ticks of 1/60 a stab comes every 14
    // ticks.
    attack.AttackTimer = STAB_INTERVAL;
    // The count starts at 1, so the flurry ends right after stab number COMBO_HIT_COUNT.
    if (++attack.AttackState > COMBO_HIT_COUNT) {
        attack.AttackType = SINGLE_HIT;
        attack.AttackState = 0;
    }
}

void SpearSpec::Validate(const JsonReader& reader) const {
    reader.Require(Attack2.ActionTime >= SHORTEST_FLURRY, "Attack2",
                   "its ActionTime must be at least 0.7, for three stabs");
}

} // namespace tussel
