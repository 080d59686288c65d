#pragma once

/// One card of the game-mode list: the mode's picture and name, whether it is locked (with the player's trophies
/// against the mode's target), its keys against the key cap, and the time until the cap resets.

#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/game_mode_collection.h"

namespace tussel {

class BasicButton;
class BouncyAnimation;

class GameModeButton final : public Component {
public:
    using ClickFunction = std::function<void(const GameModeData&)>;

    /// Shown exactly while the card is locked.
    std::vector<WeakHandle<SceneObject>> LockedImages;
    WeakHandle<Image> GameModeImage;
    WeakHandle<Image> Icon;
    WeakHandle<Image> TimerIcon;
    WeakHandle<SceneObject> TapToPlay;
    WeakHandle<Label> Name;
    WeakHandle<Label> KeyCount;
    WeakHandle<Label> CurrentTrophyCount;
    WeakHandle<Label> TargetTrophyCount;
    WeakHandle<Label> Timer;
    WeakHandle<BouncyAnimation> Bounce;
    WeakHandle<BasicButton> Button;

    const GameModeData& Mode() const { return m_gameModeData; }

    void InitializeUnlockedButton(const GameModeData& gameModeData);
    void InitializeLockedButton(const GameModeData& gameModeData, std::int64_t trophyCount);
    void SetKeyCount(std::int64_t count);
    /// Nothing happens on a press until a function is set.
    void SetupClickFunction(ClickFunction onClickFunction) { m_onClickFunction = std::move(onClickFunction); }
    void OnClick() const;
    void SetLockState(bool enable) const;
    /// The countdown and its icon, or else the tap-to-play hint.
    void SetTimerVisible(bool visible) const;
    void PlayBounce() const;

    /// "3 / 10" against the mode's cap; the count alone, and an error, when the configuration has no cap for it.
    static std::string KeyCountText(const GameModeData& mode, std::int64_t count);
    /// The countdown to the mode's next key-cap reset, if one is running.
    static std::optional<std::string> KeyCapCountdown(const GameModeData& mode);

private:
    void OnUpdate() override;
    void ShowMode(const GameModeData& gameModeData);

    GameModeData m_gameModeData;
    ClickFunction m_onClickFunction;
};

} // namespace tussel
