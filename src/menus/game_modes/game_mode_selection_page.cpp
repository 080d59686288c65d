/*
 * Builds the mode cards on each visit and passes the player's choice on to the pages that need it.
 * OnEnter creates a locked or unlocked card per mode, and OnExit destroys them. A press on an
 * unlocked card runs ChooseMode, which gives the mode to the info page and the match pages before
 * the menu changes. The training room skips the info page but hands its mode to the same match
 * pages, while the tutorial leaves the menu through a scene change.
 */
#include "menus/game_modes/game_mode_selection_page.h"

#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/scene_names.h"
#include "backend/meta_game_client.h"
#include "match/loading/match_loading_page.h"
#include "match/matchmaking/matchmaking_page.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/characters/character_selection_page.h"
#include "menus/game_modes/game_mode_button.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/widgets/transform_category.h"
#include "view/tutorial/tutorial_flow.h"

namespace tussel {

void GameModeSelectionPage::OnEnter() {
    m_buttons.clear();
    const std::int64_t trophies = InventoryHelpers::GetTotalTrophyCount();
    const auto& modes = Modes->GameModes();
    // With five modes the first three get cards, with two both do. The smaller number is also what
    // first() needs, as it must not reach past the end.
    const auto count = std::min<std::size_t>(modes.size(), MAX_CARDS);
    for (const GameModeData& mode : std::span(modes).first(count)) {
        if (!GameModeList || !CardTemplate) {
            break;
        }
        GameModeButton& button = GameModeList->Instantiate(CardTemplate, "GameMode" + mode.ID);
        // The claim on the trophy road has put the mode's item in the store before this page opens, so the mode
        // just won starts locked whatever the store says, and is seen to open.
        const bool justWon = mode.ID == m_unlockedGameModeUniqueId;
        if (!justWon && InventoryHelpers::ItemIsUnlocked(mode.UnlockItem())) {
            MakeUnlocked(button, mode);
        } else {
            button.InitializeLockedButton(mode, trophies);
            if (justWon) {
                StartRoutine(UnlockGameMode(button, mode));
            }
        }
        // Comes after the card is initialized, because SetKeyCount looks up the cap through the
        // mode stored in the card.
        button.SetKeyCount(InventoryHelpers::GetItemCount(mode.KeyItem()));
        // The map holds one card per battle type: a second mode of the same type would replace the
        // first here, though both cards would be in the list.
        m_buttons[mode.BattleType] = button;
    }
    // Forgotten once shown, so the unlocking plays on one visit only.
    m_unlockedGameModeUniqueId.clear();
    // No callback is passed: the cards read the client's timers themselves on each update.
    MetaGameClient::Instance().SendKeycapTimeoutsRequest();
}

void GameModeSelectionPage::OnExit() {
    m_buttons.clear();
    if (GameModeList) {
        // The cards must go on leaving, because OnEnter adds new ones without emptying the list
        // first.
        TransformCategory::DestroyChildren(*GameModeList);
    }
}

void GameModeSelectionPage::MakeUnlocked(GameModeButton& button, const GameModeData& data) {
    button.InitializeUnlockedButton(data);
    // The card holds the page weakly, so a press after the page is gone does nothing. The mode
    // passed in is the card's own copy.
    button.SetupClickFunction([page = WeakHandle(*this)](const GameModeData& mode) {
        if (page) {
            page->ChooseMode(mode);
        }
    });
}

void GameModeSelectionPage::ChooseMode(const GameModeData& data) {
    // The info page receives its mode before it is entered, so it does not open on the previous
    // one.
    SetupGameModeInfoPage(data);
    if (MainMenuManager* manager = MainMenuManager::Instance(); manager && InfoPage) {
        manager->ChangeMenu(*InfoPage);
    }
}

// The mode is taken by value and the card as a weak handle because the routine goes on after
// OnEnter has returned. If the player leaves within the half second, the card is destroyed and the
// unlocking is skipped.
Routine GameModeSelectionPage::UnlockGameMode(WeakHandle<GameModeButton> button, GameModeData data) {
    co_await Wait::Seconds(0.5f);
    if (button) {
        MakeUnlocked(*button, data);
        button->PlayBounce();
    }
}

void GameModeSelectionPage::SetupGameModeInfoPage(const GameModeData& gameModeData) {
    if (InfoPage) {
        InfoPage->SetGameMode(gameModeData);
    }
    if (CharacterSelection) {
        // The counterpart of the true that StartTrainingRoom passes for its own visit to the
        // character choice.
        CharacterSelection->Setup(false);
    }
    HandToMatchPages(gameModeData);
}

// The two pages are looked up separately, so a missing one does not keep the mode from the other.
void GameModeSelectionPage::HandToMatchPages(const GameModeData& mode) {
    if (MainMenuManager* manager = MainMenuManager::Instance(); manager && manager->Matchmaking) {
        manager->Matchmaking->SetGameMode(mode);
    }
    if (MatchLoadingPage* loading = MatchLoadingPage::Instance()) {
        loading->SetGameMode(mode);
    }
}

void GameModeSelectionPage::StartTrainingRoom() {
    ApplicationState& state = ApplicationState::Instance();
    state.MainMenuViewToLoad = ApplicationState::MainMenuView::Main;
    state.CurrentMatchType = ApplicationState::MatchType::Practice;
    // Otherwise the practice match would play whichever mode was chosen last.
    HandToMatchPages(TrainingModeData);
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->MoveToCharacterSelection();
    }
    if (CharacterSelection) {
        CharacterSelection->Setup(true);
    }
}

void GameModeSelectionPage::StartTutorial() {
    ApplicationState& state = ApplicationState::Instance();
    state.MainMenuViewToLoad = ApplicationState::MainMenuView::GameModeSelection;
    state.CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
    TutorialFlow::SetupTutorialCharacter();
    // Only records the tutorial as the scene to load; the change below goes to LOGIN, so this has
    // to be set before it.
    state.SceneToLoad = SceneNames::TUTORIAL;
    OrvaneSession::SendAnalytics("Tutorial starting");
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->ChangeScene(SceneNames::LOGIN);
    }
}

} // namespace tussel
