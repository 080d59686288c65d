#pragma once

/// The scene "MainMenu", and the builders of everything in it. Each builder has a file of its own beside this one.

namespace tussel {

class BouncyAnimation;
class ChestOpenPage;
class ChestPreviewPopup;
class FaceVersusManager;
class GachaBoxProgressBar;
class MainMenuPage;
class MenuContext;
class RectTransform;
class SafeAreaInset;
class SceneObject;

namespace kit {
class UiNode;
}

void BuildMainMenuScene(SceneObject& scene);

/// For any builder: a bounce that plays when its page asks for it, and not each time the target is shown.
BouncyAnimation& BounceOnCue(const kit::UiNode& target);

// The lobby and what it leads to
void BuildLobbyPage(MenuContext& menu);
void BuildGameModeSelectionPage(MenuContext& menu);
void BuildGameModeInfoPage(MenuContext& menu);
/// Makes the row a mode's faces, one for each seat with "vs" between the teams, for a page to give each mode.
FaceVersusManager& BuildFaceRow(const kit::UiNode& row);
void BuildCharacterSelectionPage(MenuContext& menu);
void BuildProfilePages(MenuContext& menu);
void BuildLeaderboardsPage(MenuContext& menu);

// Characters
void BuildSidebar(MenuContext& menu);
/// The sidebar's column of tabs, which sidebar pages keep clear of.
RectTransform& SidebarColumn(MenuContext& menu);
/// Makes a page one that the sidebar stays beside, on the menu's backdrop; its safe area keeps clear of the column.
SafeAreaInset& SidebarPageArea(MenuContext& menu, MainMenuPage& page);
void BuildCharacterCollectionPage(MenuContext& menu);
void BuildCharacterMenuPage(MenuContext& menu);
void BuildNewItemPopup(MenuContext& menu);
void BuildEventsPage(MenuContext& menu);

// Boxes, the shop and progress
void BuildChestOpenPage(MenuContext& menu);
void BuildShopPage(MenuContext& menu);
void BuildChestPreviewPopup(MenuContext& menu);
/// The key bar and its button, for a page to place and to feed with SetProgress.
GachaBoxProgressBar& BuildKeyProgress(const kit::UiNode& parent, ChestPreviewPopup& preview, ChestOpenPage& reveal);
void BuildTierPages(MenuContext& menu);

// Matchmaking
void BuildMatchmakingPage(MenuContext& menu);

} // namespace tussel
