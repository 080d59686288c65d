#pragma once

namespace tussel {

class MenuContext;

/// The builders of the pages about boxes, rewards and progress, and of the player's own pages.
void BuildChestOpenPage(MenuContext& menu);
void BuildShopPage(MenuContext& menu);
void BuildTierPages(MenuContext& menu);
void BuildLeaderboardsPage(MenuContext& menu);
void BuildProfilePages(MenuContext& menu);

} // namespace tussel
