#pragma once

namespace tussel {

class MenuContext;

/// The builders of the pages about boxes, rewards and progress, and of the player's own pages.
void BuildChestOpenPage(MenuContext& menu);
void BuildShopPage(MenuContext& menu);

} // namespace tussel
