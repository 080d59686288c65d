#pragma once

#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "view/hud/character_widget.h"

namespace tussel {

struct ArenaGameMode;

/// The coins that a character holds, above its health bar. The sole leader's badge wiggles now and then.
class CoinCount final : public OverheadWidget {
public:
    WeakHandle<Label> CountText;
    WeakHandle<Image> CoinBackgroundImage;
    Sprite FriendlyCoinBackground;
    Sprite OpponentCoinBackground;

    void Init(EntityRefCharacter character) override;

private:
    void OnEnable() override;
    void Show(const Character& character) override;
    void RefreshHighestCount(int ownCount, const ArenaGameMode& mode);

    int m_previousCount = -1;
    float m_highestCountAnimationTimer = 0;
};

/// Gives a counter to every player's character that spawns.
class CoinCountManager final : public CharacterWidgetManager {
    void OnEnable() override;
    bool Wants(const Character& character) const override { return character.HasPlayer(); }
};

} // namespace tussel
