/*
 * Switches the login scene's pieces on and off, and remembers which dead end was reached so that a
 * later scene's pieces can show it too.
 */
#include "app/session/startup_display.h"

namespace tussel {
namespace {

void Show(WeakHandle<SceneObject> piece, bool shown) {
    if (piece) {
        piece->SetActive(shown);
    }
}

} // namespace

void StartupDisplay::HideMessages() const {
    HideProgress();
    for (const auto& message : {PleaseUpdateMessage, BannedMessage, UnknownErrorMessage}) {
        Show(message, false);
    }
}

void StartupDisplay::ShowProgress(std::string text) const {
    if (DownloadingAssetsLabel) {
        DownloadingAssetsLabel->Text = std::move(text);
        DownloadingAssetsLabel->Owner().SetActive(true);
    }
}

void StartupDisplay::HideProgress() const {
    if (DownloadingAssetsLabel) {
        DownloadingAssetsLabel->Owner().SetActive(false);
    }
}

void StartupDisplay::ShowDeadEnd(DeadEnd message) {
    m_deadEnd = message;
    Show(Circle, false);
    // The member pointer picks the message from the present pieces, so it still works after
    // MoveTo.
    Show(this->*message, true);
}

void StartupDisplay::MoveTo(const StartupDisplay& later) {
    // Read before the assignment, which overwrites m_deadEnd with the later display's value.
    const DeadEnd reached = m_deadEnd;
    *this = later;
    if (reached) {
        ShowDeadEnd(reached);
    }
}

} // namespace tussel
