#pragma once

#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

struct Character;

/// Shows the player's super: filling as it charges, calling for attention when ready, and draining while it lasts.
class SuperAbilityButton final : public Component {
public:
    enum class AbilityState { None, Charging, Ready, Active };

    WeakHandle<Image> SuperIcon;
    WeakHandle<SceneObject> Glow;
    WeakHandle<Label> TimerText;
    Sprite SuperChargingIcon;
    Sprite SuperReadyIcon;

    AbilityState State() const { return m_abilityState; }

private:
    void OnUpdate() override;
    void Enter(AbilityState state);
    void ShowCharge(const Character& character);
    void ShowReady();
    void ShowTimeLeft(const Character& character) const;

    AbilityState m_abilityState = AbilityState::None;
    float m_previousSuperCharge = -1;
    float m_readyAnimationTimer = 0;
};

} // namespace tussel
