#pragma once

/// A small round portrait of a character, with a ready mark beneath it for the screens before a match.

#include "engine/ui/images.h"

namespace tussel {

class CharacterCircle final : public Component {
public:
    WeakHandle<Image> Circle;
    WeakHandle<Image> CharacterIcon;
    /// The mark that says the player is ready. It starts hidden once set up for item selection.
    WeakHandle<Image> ReadyText;
    /// The ready mark's colour for the player on this device; other players keep the authored one.
    Color LocalReadyColor;

    void Setup(const Sprite& icon) const;
    /// `frame` tints the circle: it tells the local player, mates and opponents apart.
    void SetupInItemSelection(Color frame, const Sprite& icon, bool isLocal) const;
    void ShowCharacterCircle(bool show) const { Owner().SetActive(show); }
    SceneObject* GetReadyText() const { return ReadyText ? &ReadyText->Owner() : nullptr; }
};

} // namespace tussel
