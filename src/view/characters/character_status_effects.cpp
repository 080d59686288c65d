#include "view/characters/character_status_effects.h"

#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/characters/character_rig.h"
#include "view/effects/effects.h"
#include "view/entities/entity_view.h"
#include "view/entities/sim_space.h"

namespace tussel {
namespace {

/// Health may come back a little in every tick.
constexpr float HEAL_EFFECT_INTERVAL = 0.5f;

bool IsDizzy(const Character& character) {
    const CharacterActionType action = character.ActionInfo.CurrentAction;
    return (action == CharacterActionType::Stun || action == CharacterActionType::Knockdown) &&
           character.Damageable.Alive && !character.Fields.Invisible;
}

} // namespace

void CharacterStatusEffects::OnEnable() {
    m_spawned = EventCharacterSpawned::OnRaised.Add([this](const EventCharacterSpawned& event) {
        const Character* character = SimUtil::GetCharacter(event.Character);
        // The view itself is still where the character died. A summoned character has its summoner's effect.
        if (character && event.Character == EntityViewRoot::EntityOf(Owner()) && !character->HasOwner()) {
            Effects::Spawn(SpawnEffect, CharacterExtensions::Get3DPosition(*character));
            m_lastHealth.reset();
        }
    });
    m_matchEnded = EventMatchEnded::OnRaised.Add([this](const EventMatchEnded&) { m_matchOver = true; });
}

void CharacterStatusEffects::OnUpdate() {
    const Character* character = m_matchOver ? nullptr : SimUtil::GetCharacter(EntityViewRoot::EntityOf(Owner()));
    ShowDizziness(character && SimUtil::Running() && IsDizzy(*character));
    if (character) {
        ShowHealing(*character);
    }
}

void CharacterStatusEffects::ShowHealing(const Character& character) {
    // Verified health, since a predicted hit that is taken back would look like healing.
    const Character* verified = SimRunner::Default()->VerifiedFrame()->GetCharacter(character.EntityRef());
    if (!verified || !verified->Damageable.Alive) {
        m_lastHealth.reset();
        return;
    }
    const int health = verified->Damageable.Health;
    const bool healed = health > std::exchange(m_lastHealth, health).value_or(health);
    if (healed && !character.Fields.Invisible && Time::Now() >= m_nextHealTime) {
        m_nextHealTime = Time::Now() + HEAL_EFFECT_INTERVAL;
        Effects::Attach(HealEffect, Owner());
    }
}

void CharacterStatusEffects::ShowDizziness(bool dizzy) {
    if (!dizzy) {
        if (m_dizziness) {
            m_dizziness->Destroy();
        }
        return;
    }
    if (!m_dizziness) {
        m_dizziness = Effects::Attach(DizzyEffect, Owner());
    }
    // It follows the head down to the floor, and stays level.
    if (const SceneObject* head = Owner().FindDescendant(CharacterRig::HAT_BONE); head && m_dizziness) {
        m_dizziness->SetPosition(head->Position());
    }
}

} // namespace tussel
