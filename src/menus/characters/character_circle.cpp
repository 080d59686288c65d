/*
 * Writes a portrait's icon and tints, skipping a widget that isn't set.
 */
#include "menus/characters/character_circle.h"

namespace tussel {

void CharacterCircle::Setup(const Sprite& icon) const {
    if (CharacterIcon) {
        CharacterIcon->Source = icon;
    }
}

void CharacterCircle::SetupInItemSelection(Color frame, const Sprite& icon, bool isLocal) const {
    if (Circle) {
        Circle->Tint = frame;
    }
    Setup(icon);
    if (ReadyText) {
        // Only the local player's mark is tinted; another player's tint is left as it is.
        if (isLocal) {
            ReadyText->Tint = LocalReadyColor;
        }
        ReadyText->Owner().SetActive(false);
    }
}

} // namespace tussel
