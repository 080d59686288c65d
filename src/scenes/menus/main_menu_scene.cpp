/*
 * Builds the main menu scene by running a list of builders over one MenuContext. The context comes
 * first, because it makes the canvas and the manager that the builders fill in. A new builder runs
 * only once it is added to the list.
 */
#include "scenes/menus/main_menu_scene.h"

#include "app/popups/general_message_popup.h"
#include "menus/widgets/bounces.h"
#include "scenes/kit/popups.h"
#include "scenes/menus/menu_context.h"

namespace tussel {
namespace {

void BuildMessagePopup(MenuContext& menu) {
    GeneralMessagePopup& popup = *menu.Popup<GeneralMessagePopup>();
    popup.IsMainMenuPopup = true;
    kit::DressMessagePopup(popup);
}

/// In any order.
constexpr void (*BUILDERS[])(MenuContext&) = {
    BuildMessagePopup,

    // The lobby and what it leads to
    BuildLobbyPage,
    BuildGameModeSelectionPage,
    BuildGameModeInfoPage,
    BuildCharacterSelectionPage,
    BuildProfilePages,
    BuildLeaderboardsPage,

    // Characters
    BuildSidebar,
    BuildCharacterCollectionPage,
    BuildCharacterMenuPage,
    BuildNewItemPopup,
    BuildEventsPage,

    // Boxes, the shop and progress
    BuildChestOpenPage,
    BuildShopPage,
    BuildChestPreviewPopup,
    BuildTierPages,

    // Matchmaking
    BuildMatchmakingPage,
};

} // namespace

BouncyAnimation& BounceOnCue(const kit::UiNode& target) {
    auto& bounce = target.Object().Add<BouncyAnimation>();
    bounce.PlayAtOnEnable = false;
    return bounce;
}

void BuildMainMenuScene(SceneObject& scene) {
    // The context is gone when this function returns, so a click handler must capture handles or
    // scene objects, as GoTo does, and not the menu itself.
    MenuContext menu(scene);
    for (const auto build : BUILDERS) {
        build(menu);
    }
}

} // namespace tussel
