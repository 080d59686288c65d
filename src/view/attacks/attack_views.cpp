/*
 * Ties weapon views to their character, and shows or hides the range marker as the local player's
 * special attack starts and stops loading.
 */
#include "view/attacks/attack_views.h"

#include "match/runner/sim_util.h"
#include "view/attacks/range_indicator.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_visuals.h"

namespace tussel {

void WeaponView::Init(EntityRefCharacter character, CharacterVisuals& visuals) {
    m_characterRef = character;
    m_characterVisuals = visuals;
}

Character* WeaponView::GetCharacter() const {
    return SimUtil::GetCharacter(m_characterRef);
}

void SpecialAttackView::Init(EntityRefCharacter character, CharacterVisuals& visuals, CharacterActions& actions) {
    WeaponView::Init(character, visuals);
    m_characterActions = actions;
    const Character* wielder = GetCharacter();
    // Settled once, here; with no frame available the view counts as the local player's.
    m_isLocalPlayer = !SimUtil::FrameAvailable() || (wielder && SimUtil::IsFirstLocalPlayer(wielder->Fields.Player));
}

// A marker that shows up late starts at the size that it would have grown to.
void SpecialAttackView::OnUpdate() {
    const Character* wielder = m_isLocalPlayer && Indicator ? GetCharacter() : nullptr;
    // Goes on only when the loading state and the marker differ, so Show and Hide run once per
    // change. Without a character the marker stays as it is.
    if (!wielder || wielder->ActionInfo.LoadingSpecialAttack == m_rangeIndicatorActive) {
        return;
    }
    m_rangeIndicatorActive = !m_rangeIndicatorActive;
    if (m_rangeIndicatorActive) {
        // Loading that began at 2.0 and is noticed at 2.5 passes 0.5.
        Indicator->Show((SimUtil::CurrentFrame()->Time() - wielder->ActionInfo.SpecialAttackLoadStartTime).ToFloat());
    } else {
        Indicator->Hide();
    }
}

} // namespace tussel
