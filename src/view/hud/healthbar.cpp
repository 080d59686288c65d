/*
 * Init dresses the bar for friend or opponent, and Show then compares the character's health with
 * the last value shown. Only a change resizes the filling, rewrites the number and plays the flash
 * and bounce. The manager decides which spawned characters get a bar.
 */
#include "view/hud/healthbar.h"

#include "engine/ui/ui_tweens.h"
#include "match/runner/map_components.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/game_mode_collection.h"
#include "sim/state/combat/damageable_spec.h"
#include "sim/state/events/events.h"
#include "view/hud/hud_helpers.h"

namespace tussel {

void Healthbar::Init(EntityRefCharacter character) {
    const GameModeData* mode = TusselMapData::CurrentMode();
    const bool friendly = SimUtil::IsFriendlyCharacter(character);
    NameText->Text = mode && mode->NamesEnabled ? PlayerInformations::Instance()->GetPlayerName(character) : "";
    NameText->Tint = friendly ? FriendlyTextColor : OpponentTextColor;
    HealthFilling->Source = friendly ? FriendlyHealthbar : OpponentHealthbar;
    // SetHealth scales from this width, so it must be read before the filling is first resized.
    m_maxHealthWidth = HealthFilling->Area().Width();
    OverheadWidget::Init(character);
}

void Healthbar::OnEnable() {
    On<EventCharacterDied>([this] { Owner().Destroy(); });
    On<EventCharacterRemoved>([this] { Owner().Destroy(); });
}

void Healthbar::Show(const Character& character) {
    const int health = character.Damageable.Health;
    if (health == m_previousHealth) {
        return;
    }
    SetHealth(health, character.Damageable.MaxHealth);
    // The previous health starts at -1, so the first value shown counts as a heal.
    FlashHealthbar(health >= m_previousHealth ? HealFlashColor : DamageFlashColor);
    // Stops a bounce still running from an earlier hit, so that two don't fight over the scale.
    Tweens::Cancel(HealthText->Owner());
    Bounce(HealthText->Owner(), 1.5f);
    m_previousHealth = health;
}

void Healthbar::SetHealth(int currentHealth, int maxHealth) {
    HealthText->Text = std::to_string(std::max(currentHealth, 0));
    // With a full width of 300, 25 health of 100 gives a width of 75.
    HealthFilling->Area().SetWidth(m_maxHealthWidth *
                                   InverseLerp(0, static_cast<float>(maxHealth), static_cast<float>(currentHealth)));
}

void Healthbar::FlashHealthbar(Color color) {
    HealthFilling->Tint = Color::WHITE;
    TweenSequence(HealthFilling->Owner())
        .Then(Tweens::Tint(*HealthFilling, color, 0.15f))
        .Then(Tweens::Tint(*HealthFilling, Color::WHITE, 0.15f));
}

void HealthbarManager::OnEnable() {
    SimCallbacks::OnEnable();
    CreateOn<EventCharacterSpawned>();
}

bool HealthbarManager::Wants(const Character& character) const {
    const auto* spec = dynamic_cast<const DamageableCharacterSpec*>(character.Damageable.DamageableSpec.Asset());
    // Without a spec, or with one of another type, the cast gives null and the character gets a
    // bar.
    return !spec || !spec->Invincible;
}

} // namespace tussel
