#include "menus/characters/character_circle.h"

namespace tussel {

void CharacterCircle::Setup(const Sprite& icon) const {
    if (CharacterIcon) {
        CharacterIcon->Source = icon;
    }
}

void CharacterCircle::SetupInItemSelection(const Sprite& circle, const Sprite& icon, bool isLocal) const {
    if (Circle) {
        Circle->Source = circle;
    }
    Setup(icon);
    if (isLocal && ReadyText) {
        ReadyText->Tint = LocalReadyColor;
    }
}

} // namespace tussel
