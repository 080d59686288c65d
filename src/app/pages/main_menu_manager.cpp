/*
 * Runs the main menu as one current page, which ChangeMenu replaces. OnWake hides the pages and
 * popups that the scene brings along, and OnStart opens the view that ApplicationState remembers
 * from before a match or training. Apart from MoveToMatchmaking, the MoveTo functions prepare what
 * their page needs and lead to ChangeMenu. ChangeScene exits the current page and leaves the menu
 * altogether.
 */
#include "app/pages/main_menu_manager.h"

#include "app/audio/tussel_audio.h"
#include "app/popups/popup_view.h"
#include "app/popups/ui_stack_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "base/clock.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "menus/catalog/catalog_entries.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_menu_page.h"
#include "menus/characters/character_selection_page.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/items/how_to_use_item_popup.h"
#include "menus/navigation/tab_manager.h"
#include "menus/tiers/tier_pages.h"
#include "menus/widgets/floating_text_manager.h"

namespace tussel {
namespace {

using MainMenuView = ApplicationState::MainMenuView;

// Counts from LoginMenu::OnWake, which stores LoginStartTime, so time spent on the terms of
// service is included. A login scene that woke at second 1000 and a menu that wakes at 1007 report
// a length of 7.
void ReportLoadingTime() {
    const ApplicationState& state = ApplicationState::Instance();
    const std::int64_t length = UnixSeconds(World::Current().GetClock().UtcNow()) - state.LoginStartTime;
    OrvaneSession::SendAnalytics(
        "Main menu loading time",
        {{"Length", std::to_string(length)}, {"Is first loading", state.IsFirstLogin ? "True" : "False"}});
}

// Moves each T to its parent's origin and switches it off, so it makes no difference where the
// scene had placed it or whether it was active.
template <class T> void PutAway() {
    for (T* shown : World::Current().Scene().FindAllInChildren<T>()) {
        shown->Owner().SetLocalPosition({});
        shown->Owner().SetActive(false);
    }
}

} // namespace

void MainMenuManager::OnWake() {
    ReportLoadingTime();
    // This has to come before OnStart opens the first page, or that page would be switched off
    // again.
    PutAway<PopupView>();
    PutAway<MainMenuPage>();
}

void MainMenuManager::OnStart() {
    TusselAudio::PlayMusic("music/metagame/mus_maintitle");
    ApplicationState& state = ApplicationState::Instance();
    OpenView(state.MainMenuViewToLoad);
    // The remembered view is used once. Later menus open on the main view unless it is set again,
    // as StartItemTraining does.
    state.MainMenuViewToLoad = MainMenuView::Main;
}

// A view whose page is not set in the scene breaks out of the switch and falls back to FirstMenu.
// If that is not set either, no page opens and CurrentMenu() stays null.
void MainMenuManager::OpenView(MainMenuView view) {
    switch (view) {
    case MainMenuView::CharacterMenu:
        if (CharacterMenu) {
            OpenCharacterMenuView();
            return;
        }
        break;
    case MainMenuView::GameModeSelection:
        if (GameModeSelection) {
            MoveToGameModeSelection();
            return;
        }
        break;
    case MainMenuView::GameModeInfo:
        if (GameModeSelection && GameModeInfo) {
            const GameModeData* mode =
                GameModeCollection::Current().FindByBattleType(ApplicationState::Instance().MainMenuGameMode);
            // The page is set up only for a mode that the collection knows, but it is opened
            // either way.
            if (mode) {
                GameModeSelection->SetupGameModeInfoPage(*mode);
            }
            ChangeMenu(*GameModeInfo);
            return;
        }
        break;
    default: break;
    }
    if (FirstMenu) {
        ChangeMenu(*FirstMenu);
    }
}

void MainMenuManager::MoveToCharacterSelection() {
    ChangeMenu(*CharacterSelection);
}

void MainMenuManager::MoveToGameModeSelection() {
    ChangeMenu(*GameModeSelection);
}

// The pages that these two lead to are not part of this menu yet. Until they are, the way there ends here, with
// a word in the log, and the page that asked stays as it is.

void MainMenuManager::MoveToMatchmaking(const CharacterVisualData& character) {
    Log::Warning("There is no matchmaking page to queue with {}.", character.UniqueId);
}

void MainMenuManager::OpenCharacterMenuView() {
    if (SidebarTabManager) {
        SidebarTabManager->TabButtonPressed(1);
    }
    const ApplicationState& state = ApplicationState::Instance();
    const ItemCatalog& catalog = ItemCatalog::Current();
    // MoveToCharacterMenu would not do here, because it clears the item id that is read just
    // below.
    OpenCharacterMenu(catalog.GetCharacter(state.SelectedCharacterMenuCharacter), false);
    const std::string& itemId = state.SelectedCharacterMenuItem;
    if (itemId.empty()) {
        return;
    }
    // The id does not tell what kind of item it is, so it is tried as a hat first and then as a
    // weapon. If it is neither, the character's page simply stays open.
    const ItemData* item = catalog.TryToGetHat(itemId);
    item = item ? item : catalog.TryToGetWeapon(itemId);
    if (!item) {
        Log::Error("Couldn't return to item view of item with id: {}", itemId);
        return;
    }
    CharacterMenu->OpenItemViewImmediately(*item);
}

void MainMenuManager::MoveToCharacterMenu(const CharacterVisualData& character, bool enteredFromMainView) {
    ApplicationState& state = ApplicationState::Instance();
    state.SelectedCharacterMenuCharacter = character.UniqueId;
    // An item remembered from an earlier visit may belong to another character, so it is forgotten
    // here.
    state.SelectedCharacterMenuItem.clear();
    OpenCharacterMenu(character, enteredFromMainView);
}

void MainMenuManager::OpenCharacterMenu(const CharacterVisualData& character, bool enteredFromMainView) {
    if (!CharacterMenu) {
        return;
    }
    // The page is entered before it is set up, so its OnEnter runs without the new character.
    ChangeMenu(*CharacterMenu);
    CharacterMenu->SetupCharacter(character);
    CharacterMenu->SetExitButton(enteredFromMainView);
}

void MainMenuManager::ShowNewItemPopups() {
    auto& queue = ApplicationState::Instance().NewUnlockedItems;
    // Shows one item per call. With three queued, the first call shows one and leaves two, and
    // further calls do nothing until the popup is inactive again.
    if (!HowToUseItem || HowToUseItem->Owner().IsActive() || queue.empty()) {
        return;
    }
    HowToUseItem->Setup(*queue.front());
    queue.pop_front();
    OpenPopup(*HowToUseItem);
}

// The order matters to the pages: the old one gets OnExit before it is switched off, and the new
// one is already active when it gets OnEnter.
void MainMenuManager::ChangeMenu(MainMenuPage& page) {
    if (auto* stack = UIStackManager::Instance()) {
        stack->Clear();
    }
    if (auto* toast = FloatingTextManager::Instance()) {
        toast->ClearTexts();
    }
    if (m_currentMenu) {
        m_currentMenu->OnExit();
        m_currentMenu->Owner().SetActive(false);
    }
    // Sent before m_currentMenu is replaced, while it still names the page being left. The first
    // switch reports "None".
    OrvaneSession::SendAnalytics(
        "Menu entered", {{"To", page.Owner().Name}, {"From", m_currentMenu ? m_currentMenu->Owner().Name : "None"}});
    Sidebar->SetActive(page.IsSideBarMenu);
    // Replaced before OnEnter, so that CurrentMenu() already returns the new page there, and a
    // switch made from within OnEnter exits the right one.
    m_currentMenu = page;
    page.Owner().SetActive(true);
    page.OnEnter();
}

void MainMenuManager::MoveToTierUpgradePage(int newTier) {
    // Set up before the switch, so the tier is there when the page is entered.
    TierUpgrade->Setup(newTier);
    ChangeMenu(*TierUpgrade);
}

void MainMenuManager::DebugOpenChestWithItems(std::vector<ChestOpenPage::ChestItem> items) {
    // The current page is passed on as the one to return to, so it has to be read before the
    // switch, and a page must already be open.
    ChestOpen->InitWithDebugItems(std::move(items), {}, *CurrentMenu(), true);
    ChangeMenu(*ChestOpen);
}

void MainMenuManager::OpenPopup(PopupView& popup) {
    popup.Open();
}

void MainMenuManager::ClosePopup(PopupView& popup) {
    if (auto* stack = UIStackManager::Instance()) {
        stack->RemoveFromStack(popup);
    }
}

void MainMenuManager::StartItemTraining(const std::string& characterId, const std::string& weaponId,
                                        const std::string& hatId, MainMenuView mainMenuViewToLoad) {
    ApplicationState& state = ApplicationState::Instance();
    state.MainMenuViewToLoad = mainMenuViewToLoad;
    state.CurrentMatchType = ApplicationState::MatchType::PredefinedLocal;
    UserSettings::SelectLoadout(characterId, weaponId, hatId);
    // The training room is reached by way of the login scene, where LoginMenu::OnStart finds this
    // name, empties it and loads the room. MainMenuViewToLoad stays set meanwhile, for the OnStart
    // of the next main menu.
    state.SceneToLoad = SceneNames::TRAINING_ROOM;
    OrvaneSession::SendAnalytics("Item tutorial starting");
    ChangeScene(SceneNames::LOGIN);
}

void MainMenuManager::ChangeScene(std::string sceneName) {
    if (m_currentMenu) {
        // The page is exited but not switched off as in ChangeMenu, since its scene is about to be
        // replaced.
        m_currentMenu->OnExit();
    }
    World::Current().LoadScene(std::move(sceneName));
}

} // namespace tussel
