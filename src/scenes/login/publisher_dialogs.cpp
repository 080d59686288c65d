/*
 * Sets up the host for the publisher's dialogs and gives it BuildDialog, which turns a title, a
 * text and a list of buttons into a popup that reports the chosen button's index.
 */
#include "app/session/publisher_dialog_host.h"
#include "base/unicode.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/ui.h"
#include "scenes/login/login_scene.h"

namespace tussel {
namespace {

using namespace kit;

/// Over every scene, and under the toast.
constexpr float OVERLAY_DEPTH = 85;

void BuildDialog(SceneObject& root, const services::HostDialog& dialog, const PublisherDialogHost::Answerer& answer) {
    const PopupFrame frame = Ui(root).Fill().Popup(ToUpper(dialog.Title), 48 * GRID, 26 * GRID);
    frame.Root.Object().SetActive(true);
    // Without the close button, the dialog's own buttons are the ones that answer it.
    frame.Close.Hidden();
    frame.Body.Well().Fill({0, 6 * GRID, 0, 0}).Paragraph(dialog.Text, 38).Fill({2 * GRID, GRID, 2 * GRID, GRID});

    // The main action goes on the right.
    Ui buttons = frame.Body.Row(2 * GRID).At(Bottom);
    // Runs backwards so that button 0 is added last and lands on the right. The index is signed,
    // so an empty list starts at -1 and adds nothing.
    for (int index = static_cast<int>(dialog.Buttons.size()) - 1; index >= 0; --index) {
        Ui button = buttons.Button(dialog.Buttons[index], index == 0 ? GOLD : RAISED).Width(20 * GRID);
        // The answerer is copied, since the reference may be gone by the time of the click.
        button.OnClick([answer, index] { answer(index); });
    }
}

} // namespace

void BuildPublisherDialogHost(SceneObject& root) {
    auto& host = root.Add<PublisherDialogHost>();
    host.Overlay = root.AddChild("Overlay");
    // The canvas hangs under this object, so one switch shows or hides every dialog.
    host.Overlay->SetActive(false);
    host.DialogParent = MakeCanvas(*host.Overlay, "DialogCanvas", OVERLAY_DEPTH);
    host.DialogTemplate = BuildDialog;
}

} // namespace tussel
