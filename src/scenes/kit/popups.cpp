/*
 * Builds popup windows from the kit's Popup noun and hands their parts to the popup component's
 * fields. DressPopup does the common part, and DressMessagePopup then replaces some of what it
 * set.
 */
#include "scenes/kit/popups.h"

#include "app/popups/general_message_popup.h"
#include "menus/widgets/blur.h"

namespace tussel::kit {

PopupFrame DressPopup(PopupView& popup, std::string title, float width, float height) {
    const PopupFrame frame = Ui<>(popup.Owner()).Popup(std::move(title), width, height);
    // Popup returns its root inactive. That root is a child of the popup's own object, so it would
    // stay hidden even when that object is shown.
    frame.Root.Object().SetActive(true);
    popup.BackgroundBlur = frame.Backdrop;
    popup.BackFunctionalityButton = frame.Close;
    return frame;
}

void DressMessagePopup(GeneralMessagePopup& popup) {
    const PopupFrame frame = DressPopup(popup, "", 44 * GRID, 26 * GRID);
    frame.Close.Hidden();
    // The negative margin points outward: of the 216 units of height, 96 stand above the window
    // and 120 lie inside.
    Ui medal = frame.Window.Box(9 * GRID, 9 * GRID).At(Top, 0, -4 * GRID);
    medal.Rays(16 * GRID);
    Ui button = frame.Body.Button("", GOLD).Width(20 * GRID).At(Bottom);
    button.OnClick(popup, &GeneralMessagePopup::ButtonPressed);

    // Replaces the Close button that DressPopup assigned, since that one is hidden here.
    popup.BackFunctionalityButton = button;
    popup.ButtonText = button.Caption();
    popup.PopupIcon = medal.Icon("", 8 * GRID);
    popup.Message =
        frame.Body.Well().Fill({0, 6 * GRID, 0, 4 * GRID}).Paragraph("", TEXT_LABEL).Fill(GRID).Align(Center);
    popup.WindowArea = frame.Window;
    popup.ScaleAnimationParts = {{1.08f, 0.18f}, {0.97f, 0.1f}, {1, 0.08f}};
    popup.General = {"", "OK", 56, Sprite("info")};
    popup.Update = {"A new version of Tussel is out! Update the game to keep playing.", "UPDATE", 56,
                    Sprite("arrow_up")};
    popup.Maintenance = {"The arenas are closed for repairs. Please come back in a little while.", "TRY AGAIN", 52,
                         Sprite("gear")};
}

} // namespace tussel::kit
