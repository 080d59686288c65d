/*
 * Presents one mode and leads from it to a match. SetGameMode fills the widgets, stores a copy of
 * the mode for OnUpdate's countdown, and records the battle type in ApplicationState. The two
 * start methods differ only in the match type and in the view they leave for the menu to load
 * afterwards.
 */
#include "menus/game_modes/game_mode_info_page.h"

#include "app/pages/main_menu_manager.h"
#include "base/unicode.h"
#include "engine/ui/video_player.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/game_modes/game_mode_button.h"
#include "menus/widgets/face_versus_manager.h"

namespace tussel {
namespace {

// The state is written before the move, so whatever the move triggers already finds the new
// values. Without a menu manager the state still changes, but no page does.
void GoToCharacterChoice(ApplicationState::MainMenuView after, ApplicationState::MatchType type) {
    ApplicationState& state = ApplicationState::Instance();
    state.MainMenuViewToLoad = after;
    state.CurrentMatchType = type;
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->MoveToCharacterSelection();
    }
}

} // namespace

void GameModeInfoPage::OnEnter() {
    if (TutorialVideo) {
        // The clip chosen by the last SetGameMode starts again here, since OnExit stopped it when
        // the page was left.
        TutorialVideo->Play();
    }
}

void GameModeInfoPage::OnExit() {
    if (TutorialVideo) {
        TutorialVideo->Stop();
    }
}

void GameModeInfoPage::SetGameMode(const GameModeData& mode) {
    ApplicationState::Instance().MainMenuGameMode = mode.BattleType;
    m_mode = mode;
    if (ModeNameText) {
        ModeNameText->Text = ToUpper(mode.Name);
    }
    if (ModeIcon) {
        ModeIcon->Source = mode.Icon;
    }
    if (ModeDescriptionText) {
        ModeDescriptionText->Text = mode.Description;
    }
    if (TutorialVideo) {
        TutorialVideo->SetClip(mode.VideoTutorial);
        // Played here as well as in OnEnter, because setting a mode on a page that is already open
        // does not enter it again.
        TutorialVideo->Play();
    }
    if (KeyCountText) {
        // The count is read only when a mode is set, unlike the countdown, which OnUpdate
        // refreshes. Keys gained or spent later need another SetGameMode to show.
        KeyCountText->Text = GameModeButton::KeyCountText(mode, InventoryHelpers::GetItemCount(mode.KeyItem()));
    }
    if (FaceVersus) {
        FaceVersus->Init(mode);
    }
}

void GameModeInfoPage::StartOnlineMatch() {
    GoToCharacterChoice(ApplicationState::MainMenuView::Main, ApplicationState::MatchType::Online);
}

void GameModeInfoPage::StartPracticeMatch() {
    // Practice leads back to this page's view, for which SetGameMode has recorded the mode; an
    // online match leads back to the main view.
    GoToCharacterChoice(ApplicationState::MainMenuView::GameModeInfo, ApplicationState::MatchType::Practice);
}

void GameModeInfoPage::SetTimerVisible(bool visible) const {
    if (Timer) {
        Timer->Owner().SetActive(visible);
    }
    if (TimerIcon) {
        TimerIcon->Owner().SetActive(visible);
    }
}

void GameModeInfoPage::OnUpdate() {
    const auto countdown = GameModeButton::KeyCapCountdown(m_mode);
    if (countdown && Timer) {
        Timer->Text = *countdown;
    }
    SetTimerVisible(countdown.has_value());
}

} // namespace tussel
