#pragma once

#include <functional>

namespace tussel {

class ChestOpenPage;
class ChestPreviewPopup;
class GachaBoxProgressBar;
class MainMenuManager;
class MenuContext;

namespace kit {
class UiNode;
}

/// The builders of the pages about boxes, rewards and progress, and of the player's own pages.
/// A click that goes back to the menu's start page.
std::function<void()> GoToFirstMenu(MainMenuManager& manager);

void BuildChestOpenPage(MenuContext& menu);
void BuildShopPage(MenuContext& menu);
void BuildChestPreviewPopup(MenuContext& menu);
/// The key bar and its button, for the lobby to place and to feed with SetProgress.
GachaBoxProgressBar& BuildKeyProgress(const kit::UiNode& parent, ChestPreviewPopup& preview, ChestOpenPage& reveal);
void BuildTierPages(MenuContext& menu);
void BuildLeaderboardsPage(MenuContext& menu);
void BuildProfilePages(MenuContext& menu);

} // namespace tussel
