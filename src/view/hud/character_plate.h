#pragma once

#include "engine/render/renderer.h"
#include "view/hud/character_widget.h"

namespace tussel {

/// The ring in its team's colour that a character stands in; the player's own has an arrow. It becomes a child of
/// the character's view, and goes with it.
class CharacterPlate final : public CharacterWidget {
public:
    float Height = 0.03f;
    Color FriendlyColor;
    Color OpponentColor;
    WeakHandle<SpriteRenderer> TeamPlate;
    WeakHandle<SpriteRenderer> DirectionIndicator;

    void Init(EntityRefCharacter character) override;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void UpdatePosition();
    void SetShown(bool shown) const;
};

class CharacterPlateManager final : public CharacterWidgetManager {
    void OnEnable() override;
    void OnCharacterMissing() const override;
    /// The plates went with the views when the connection was lost.
    void OnGameStartFromSnapshot(SimRunner&, int) override { CreateForAll(); }
};

} // namespace tussel
