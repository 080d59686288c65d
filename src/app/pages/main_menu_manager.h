#pragma once

#include "app/pages/main_menu_page.h"
#include "app/state/application_state.h"
#include "engine/scene/singleton.h"
#include "menus/rewards/chest_open_page.h"

namespace tussel {

class Canvas;
class CharacterMenuPage;
class CharacterSelectionPage;
struct CharacterVisualData;
class EditNamePage;
class GameModeInfoPage;
class GameModeSelectionPage;
class HowToUseItemPopup;
class MatchmakingPage;
class PopupView;
class TabManager;
class TierUpgradePage;
struct CharacterVisualData;

/// Switches between the pages of the main menu. Pages are not stacked: going back is a switch like any other.
/// Instance() is null in every other scene.
class MainMenuManager final : public Singleton<MainMenuManager> {
public:
    WeakHandle<MainMenuPage> FirstMenu;
    WeakHandle<MatchmakingPage> Matchmaking;
    WeakHandle<GameModeInfoPage> GameModeInfo;
    WeakHandle<CharacterMenuPage> CharacterMenu;
    WeakHandle<GameModeSelectionPage> GameModeSelection;
    WeakHandle<CharacterSelectionPage> CharacterSelection;
    WeakHandle<TierUpgradePage> TierUpgrade;
    WeakHandle<EditNamePage> EditName;
    WeakHandle<ChestOpenPage> ChestOpen;
    WeakHandle<HowToUseItemPopup> HowToUseItem;
    WeakHandle<TabManager> SidebarTabManager;
    /// Active exactly while the current page is a sidebar page.
    WeakHandle<SceneObject> Sidebar;
    WeakHandle<SceneObject> InputBlocker;
    WeakHandle<Canvas> MenuCanvas;

    /// Null before the first switch.
    MainMenuPage* CurrentMenu() const { return m_currentMenu.Get(); }
    Canvas& GetCanvas() const { return *MenuCanvas; }

    /// Closes every popup and the toast. The current page, too, is exited and entered again.
    void ChangeMenu(MainMenuPage& page);

    void MoveToCharacterSelection();
    void MoveToGameModeSelection();
    /// The queue for a match with that character. The mode and the kind of match were chosen before.
    void MoveToMatchmaking(const CharacterVisualData& character);
    /// The character's page, with its way back to the lobby when `enteredFromMainView`. Remembers the character, so
    /// that the menu can come back to it after item training.
    void MoveToCharacterMenu(const CharacterVisualData& character, bool enteredFromMainView);
    /// Shows the celebration of a new tier.
    void MoveToTierUpgradePage(int newTier);
    /// The reveal with ready-made entries, from the developer's menu. It returns to the current page.
    void DebugOpenChestWithItems(std::vector<ChestOpenPage::ChestItem> items);
    void OpenCharacterMenu(const CharacterVisualData& character, bool enteredFromMainView);
    /// Opens the new-item popup for the first queued item, and takes that item off the queue. Nothing while the
    /// popup is open already.
    void ShowNewItemPopups();

    void OpenPopup(PopupView& popup);
    /// Only the popup on top can be closed.
    void ClosePopup(PopupView& popup);
    void EnableInputs(bool enable) const { InputBlocker->SetActive(!enable); }

    /// Goes to the training room with that loadout; afterwards the menu opens on the given view.
    void StartItemTraining(const std::string& characterId, const std::string& weaponId, const std::string& hatId,
                           ApplicationState::MainMenuView mainMenuViewToLoad);
    /// Exits the current page first.
    void ChangeScene(std::string sceneName);

private:
    void OnAttach() override { BecomeInstance(); }
    void OnWake() override;
    void OnStart() override;

    void OpenView(ApplicationState::MainMenuView view);
    void OpenCharacterMenuView();

    WeakHandle<MainMenuPage> m_currentMenu;
};

} // namespace tussel
