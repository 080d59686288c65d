#pragma once

/// One mode in full: its name, rules, a clip of play, the teams, its keys, and the buttons that start an online or
/// a practice match of it.

#include "app/pages/main_menu_page.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/game_mode_collection.h"

namespace tussel {

class FaceVersusManager;
class VideoPlayer;

class GameModeInfoPage final : public MainMenuPage {
public:
    WeakHandle<Label> ModeNameText;
    WeakHandle<Image> ModeIcon;
    WeakHandle<Image> TimerIcon;
    WeakHandle<Label> ModeDescriptionText;
    WeakHandle<VideoPlayer> TutorialVideo;
    WeakHandle<FaceVersusManager> FaceVersus;
    WeakHandle<Label> KeyCountText;
    WeakHandle<Label> Timer;

    void OnEnter() override;
    void OnExit() override;

    /// Also what the menu reopens on after a practice match.
    void SetGameMode(const GameModeData& mode);
    /// Both go on to the character choice.
    void StartOnlineMatch();
    void StartPracticeMatch();
    void SetTimerVisible(bool visible) const;

    const GameModeData& Mode() const { return m_mode; }

private:
    void OnUpdate() override;

    GameModeData m_mode;
};

} // namespace tussel
