#pragma once

#include "app/popups/popup_view.h"
#include "engine/ui/art/sprite.h"

namespace tussel {

class Image;
class Label;

/// A character's story and picture, over the character menu.
class CharacterInfoPopup final : public PopupView {
public:
    WeakHandle<Label> Description;
    WeakHandle<Image> Picture;

    void Setup(const std::string& description, const Sprite& sprite) const;
};

} // namespace tussel
