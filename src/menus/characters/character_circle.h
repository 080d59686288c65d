#pragma once

/// A small round portrait of a character, with a ready label beneath it for the screens before a match.

#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

class CharacterCircle final : public Component {
public:
    WeakHandle<Image> Circle;
    WeakHandle<Image> CharacterIcon;
    WeakHandle<Label> ReadyText;
    /// The ready label's colour for the player on this device; other players keep the authored one.
    Color LocalReadyColor;

    void Setup(const Sprite& icon) const;
    void SetupInItemSelection(const Sprite& circle, const Sprite& icon, bool isLocal) const;
    void ShowCharacterCircle(bool show) const { Owner().SetActive(show); }
    SceneObject* GetReadyText() const { return ReadyText ? &ReadyText->Owner() : nullptr; }
};

} // namespace tussel
