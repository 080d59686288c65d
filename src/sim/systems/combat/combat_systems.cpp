/*
 * Advances attacks through their specs and counts down the hit stop of characters. An attack whose
 * owner is in hit stop is skipped for the tick, not ended.
 */
#include "sim/systems/combat/combat_systems.h"

#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/frame.h"

namespace tussel {

void BasicAttackSystem::Update(Frame& frame) {
    for (const auto [entity, attack] : frame.GetAllBasicAttacks()) {
        if (!frame.OwnerOf(*attack).IsInHitStop()) {
            attack->BasicAttackSpec->Update(frame, *attack);
        }
    }
}

void SpecialAttackSystem::Update(Frame& frame) {
    for (const auto [entity, attack] : frame.GetAllSpecialAttacks()) {
        if (!frame.OwnerOf(*attack).IsInHitStop()) {
            attack->SpecialAttackSpec->Update(frame, *attack);
        }
    }
}

void HitStopSystem::Update(Frame& frame) {
    for (Character& character : frame.GetAllCharacters()) {
        if (character.IsInHitStop()) {
            // Counting down comes before the velocity is chosen, so the tick that ends the hit
            // stop is also the one that hands over HitStopEndVelocity.
            --character.Fields.HitStopFrameCounter;
            character.DynamicBody.Velocity =
                character.IsInHitStop() ? FixedVector2::ZERO : character.Fields.HitStopEndVelocity;
        }
    }
}

} // namespace tussel
