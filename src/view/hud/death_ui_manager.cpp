/*
 * Two event handlers drive a death panel for the local character: its death starts a delayed
 * routine that shows the panel, and its spawn cancels the routine and hides the panel. OnUpdate
 * refreshes the countdown while the panel is up.
 */
#include "view/hud/death_ui_manager.h"

#include "app/state/application_state.h"
#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/input/ui_manager.h"

namespace tussel {
namespace {

bool IsLocal(EntityRefCharacter character) {
    const Character* local = SimUtil::GetLocalCharacter();
    return local && local->EntityRef() == character;
}

} // namespace

void DeathUIManager::OnEnable() {
    if (ApplicationState::Instance().CurrentMatchType == ApplicationState::MatchType::Replay) {
        return;
    }
    m_events.push_back(EventCharacterDied::OnRaised.Add([this](const EventCharacterDied& event) {
        if (IsLocal(event.Character)) {
            m_characterRef = event.Character;
            m_delay = StartRoutine(ShowAfterTheFall());
        }
    }));
    m_events.push_back(EventCharacterSpawned::OnRaised.Add([this](const EventCharacterSpawned& event) {
        if (IsLocal(event.Character)) {
            // A return within the first second must cancel the pending routine, or the panel would
            // come up over a living character.
            m_delay.Stop();
            SetDead(false);
        }
    }));
}

void DeathUIManager::OnUpdate() {
    if (const Character* character = DeathCanvas->IsActive() ? SimUtil::GetCharacter(m_characterRef) : nullptr) {
        // Rounded up and held at zero: 2.3 seconds left reads "3".
        DeathTimer->Text =
            std::to_string(std::max(0, static_cast<int>(std::ceil(character->Damageable.RespawnTimer.ToFloat()))));
    }
}

Routine DeathUIManager::ShowAfterTheFall() {
    co_await Wait::Seconds(1);
    SetDead(true);
    // Fills in the number at once, and only after SetDead, because OnUpdate skips an inactive
    // canvas.
    OnUpdate();
}

void DeathUIManager::SetDead(bool dead) const {
    SetDeathUIActive(dead);
    UIManager::Instance()->ShowControls(!dead, "DeathUI");
}

} // namespace tussel
