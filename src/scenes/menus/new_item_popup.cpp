#include "menus/items/how_to_use_item_popup.h"
#include "scenes/kit/popups.h"
#include "scenes/menus/main_menu_scene.h"
#include "scenes/menus/menu_context.h"

namespace tussel {

using namespace kit;

void BuildNewItemPopup(MenuContext& menu) {
    HowToUseItemPopup& popup = *menu.Popup<HowToUseItemPopup>();
    menu.Manager.HowToUseItem = popup;
    PopupFrame frame = DressPopup(popup, "NEW ITEM!", 1104, 720);
    frame.Close.OnClick(popup, &HowToUseItemPopup::ClosePopup);
    popup.WindowArea = frame.Window;
    popup.ScaleAnimationParts = {{1.08f, 0.18f}, {0.96f, 0.1f}, {1, 0.08f}};
    Ui body = frame.Body;
    // The picture, text and button sit a grid step below the body's middle, to balance the title banner over the
    // window's top; the name keeps a step of its own above the text.
    body.Rays(20 * GRID, GOLD.WithAlpha(0.6f)).At(Center, -10 * GRID, GRID);
    popup.ItemImage = body.Icon({}, 13 * GRID).At(Center, -10 * GRID, GRID);
    Ui portrait = body.Image("disc", RAISED).Size(5 * GRID).At(Center, -5 * GRID, -4 * GRID);
    popup.CharacterPortrait = portrait.Icon({}, 5 * GRID - 12);
    popup.ItemName = body.Heading("", TEXT_HEADING).Width(19 * GRID).At(Center, 10 * GRID, 4 * GRID);
    body.Paragraph("Try it out in the training room before your next match!", TEXT_BODY)
        .Tint(TEXT_MUTED)
        .Size(19 * GRID, 5 * GRID)
        .At(Center, 10 * GRID, -GRID);
    body.Button("TRY IT", GOLD, "play")
        .At(Center, 10 * GRID, -7 * GRID)
        .OnClick(popup, &HowToUseItemPopup::StartItemTutorial);
}

} // namespace tussel
