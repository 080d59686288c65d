#pragma once

/// The scene "MainMenu", and the builders of everything in it. Each builder has a file of its own beside this one.

namespace tussel {

class MenuContext;
class RectTransform;
class SceneObject;

void BuildMainMenuScene(SceneObject& scene);

// The lobby and what it leads to
void BuildLobbyPage(MenuContext& menu);
void BuildGameModeSelectionPage(MenuContext& menu);
void BuildGameModeInfoPage(MenuContext& menu);
void BuildCharacterSelectionPage(MenuContext& menu);

// Characters
void BuildSidebar(MenuContext& menu);
/// The sidebar's column of tabs, which sidebar pages keep clear of.
RectTransform& SidebarColumn(MenuContext& menu);
void BuildCharacterCollectionPage(MenuContext& menu);
void BuildCharacterMenuPage(MenuContext& menu);
void BuildNewItemPopup(MenuContext& menu);
void BuildEventsPage(MenuContext& menu);

// Boxes, the shop and progress

// Matchmaking

} // namespace tussel
