/*
 * Each update picks one of three states from the local character, lets Enter switch the visuals
 * that depend on the state alone, and then refreshes what changes within it. Without a local
 * character the button stays as it was.
 */
#include "view/hud/super_ability_button.h"

#include "engine/tween/tween.h"
#include "match/runner/sim_util.h"
#include "sim/state/combat/super_ability_spec.h"
#include "view/hud/hud_helpers.h"

namespace tussel {

void SuperAbilityButton::OnUpdate() {
    const Character* character = SimUtil::GetLocalCharacter();
    if (!character) {
        return;
    }
    // Tested first, so a running super shows as active whatever the charge says.
    if (character->SuperAbility.IsActive) {
        Enter(AbilityState::Active);
        ShowTimeLeft(*character);
    } else if (character->ActionInfo.SuperChargeDamage >= character->GetMaxSuperAbilityCharge()) {
        Enter(AbilityState::Ready);
        ShowReady();
    } else {
        Enter(AbilityState::Charging);
        ShowCharge(*character);
    }
}

void SuperAbilityButton::Enter(AbilityState state) {
    // Acts only on a change. The initial None matches no state that is entered, so the first
    // update sets up everything.
    if (std::exchange(m_abilityState, state) != state) {
        Glow->SetActive(state != AbilityState::Charging);
        TimerText->Owner().SetActive(state == AbilityState::Active);
        SuperIcon->Source = state == AbilityState::Ready ? SuperReadyIcon : SuperChargingIcon;
    }
}

void SuperAbilityButton::ShowCharge(const Character& character) {
    const float charge = character.ActionInfo.SuperChargeDamage.ToFloat();
    // A charge of 30 out of 120 fills a quarter of the icon.
    SuperIcon->FillAmount = InverseLerp(0, character.GetMaxSuperAbilityCharge().ToFloat(), charge);
    // Pulses only when the charge has changed; -1 at the start makes the first reading pulse too.
    if (std::exchange(m_previousSuperCharge, charge) != charge) {
        TweenSequence(Owner())
            .Then(Tweens::Scale(Owner(), 1.2f, 0.1f).Eased(Ease::CubicOut))
            .Then(Tweens::Scale(Owner(), 1, 0.05f).Eased(Ease::CubicIn));
    }
}

void SuperAbilityButton::ShowReady() {
    constexpr float SECONDS_BETWEEN_WIGGLES = 2;
    SuperIcon->FillAmount = 1;
    m_readyAnimationTimer -= Time::Delta();
    if (m_readyAnimationTimer <= 0) {
        // A wiggle takes 0.2 + 8 × 0.1 + 0.2 = 1.2 seconds, so it is over before the next begins.
        m_readyAnimationTimer = SECONDS_BETWEEN_WIGGLES;
        Wiggle(Owner(), {10, -10, 10, -10, 10, -10, 10, 0});
    }
}

void SuperAbilityButton::ShowTimeLeft(const Character& character) const {
    SuperIcon->FillAmount = character.Hat().SuperTimeLeftNormalized(character.SuperAbility).ToFloat();
    TimerText->Text = std::to_string(character.SuperAbility.SuperTimer.ToInt());
}

} // namespace tussel
