/*
 * Shows a stat by picking a look from the sign of the change and applying it to whichever widgets
 * are assigned.
 */
#include "menus/characters/character_stats.h"

#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/widgets/bounces.h"

namespace tussel {

void CharacterStats::SetValues(int baseValue, int additionValue) const {
    // A base of 120 with a change of 15 shows "120" and "+15" in the Increase look with the up
    // arrow; a change of 0 takes Neutral and hides the addition and both arrows.
    const Look& look = additionValue > 0 ? Increase : additionValue < 0 ? Decrease : Neutral;
    if (StatsBackgroundImage) {
        StatsBackgroundImage->Source = look.Background;
    }
    if (BaseValue) {
        BaseValue->Text = std::to_string(baseValue);
        BaseValue->Tint = look.TextColor;
    }
    if (AdditionValue) {
        AdditionValue->Owner().SetActive(additionValue != 0);
        // Only the plus is added by hand, since to_string already writes the minus.
        AdditionValue->Text = (additionValue > 0 ? "+" : "") + std::to_string(additionValue);
        AdditionValue->Tint = look.TextColor;
    }
    if (UpArrow) {
        UpArrow->SetActive(additionValue > 0);
    }
    if (DownArrow) {
        DownArrow->SetActive(additionValue < 0);
    }
}

void CharacterStats::Bounce() const {
    if (Bouncy) {
        Bouncy->PlayOneLoop();
    }
}

} // namespace tussel
