/*
 * Runs a super's start and end in a fixed order: the hat's own override first, then the configured
 * effect at this view's position.
 */
#include "view/supers/super_ability_view.h"

#include "app/audio/tussel_audio.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"
#include "view/effects/effects.h"

namespace tussel {

void SuperAbilityView::InitAbility(CharacterVisuals& visuals, CharacterActions& actions) {
    m_characterVisuals = visuals;
    m_characterActions = actions;
}

// The score sound marks the start only; DisableSuper plays none of its own.
void SuperAbilityView::ActivateSuper() {
    SuperActivated();
    PlayEffect(SuperActivatedEffect);
    TusselAudio::Play("gameplay/score");
}

void SuperAbilityView::DisableSuper() {
    SuperDisabled();
    PlayEffect(SuperDisabledEffect);
}

void SuperAbilityView::PlayEffect(std::string_view effect, Vector3 position) {
    Effects::Play(Effects::Spawn(effect, position));
}

} // namespace tussel
