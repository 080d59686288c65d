/*
 * Copies a character's description and picture into the popup's widgets, skipping one that isn't
 * set.
 */
#include "menus/characters/character_info_popup.h"

#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

void CharacterInfoPopup::Setup(const std::string& description, const Sprite& sprite) const {
    if (Description) {
        Description->Text = description;
    }
    if (Picture) {
        Picture->Source = sprite;
    }
}

} // namespace tussel
