#pragma once

#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "view/hud/character_widget.h"

namespace tussel {

/// A character's name and health, above its head. It goes when the character dies; the next life gets a new one.
class Healthbar final : public OverheadWidget {
public:
    Sprite FriendlyHealthbar;
    Sprite OpponentHealthbar;
    Color FriendlyTextColor;
    Color OpponentTextColor;
    Color DamageFlashColor;
    Color HealFlashColor;
    /// As wide as full health, with its pivot on the left.
    WeakHandle<Image> HealthFilling;
    WeakHandle<Label> NameText;
    WeakHandle<Label> HealthText;

    void Init(EntityRefCharacter character) override;

private:
    void OnEnable() override;
    void Show(const Character& character) override;
    void SetHealth(int currentHealth, int maxHealth);
    void FlashHealthbar(Color color);

    int m_previousHealth = -1;
    float m_maxHealthWidth = 0;
};

/// Gives a bar to every character that spawns and can be hurt.
class HealthbarManager final : public CharacterWidgetManager {
    void OnEnable() override;
    bool Wants(const Character& character) const override;
};

} // namespace tussel
