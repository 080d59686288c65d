/*
 * Keeps each open dialog's scene object by id, and passes the pressed button, or the back key, to
 * the library as that dialog's answer.
 */
#include "app/session/publisher_dialog_host.h"

#include "engine/input/device_input.h"
#include "engine/scene/world.h"

namespace tussel {

void PublisherDialogHost::OnWake() {
    if (ClaimKeptInstance()) {
        m_registration.emplace(World::Current().DataFolder(), World::Current().GetClock(), *this);
    }
}

void PublisherDialogHost::OnUpdate() {
    // While no dialog is open, the press is not taken. With 3 and 5 open, 5 is dismissed.
    if (!m_dialogs.empty() && DeviceInput::Current().TakePress(Key::Back)) {
        Dismiss(m_dialogs.rbegin()->first, BACK_KEY);
    }
}

void PublisherDialogHost::ShowDialog(const services::HostDialog& dialog) {
    const Answerer answer = [this, id = dialog.Id](int button) { Dismiss(id, button); };
    m_dialogs[dialog.Id] =
        DialogParent->Instantiate([&](SceneObject& root) { DialogTemplate(root, dialog, answer); }, dialog.Title);
    Overlay->SetActive(true);
}

void PublisherDialogHost::CloseDialog(int id) {
    // An id that is not open is ignored. Closing 5 while 3 is open leaves the overlay on.
    if (const auto closed = m_dialogs.extract(id)) {
        closed.mapped()->Destroy();
        Overlay->SetActive(!m_dialogs.empty());
    }
}

void PublisherDialogHost::Dismiss(int id, int button) {
    CloseDialog(id);
    Answer(id, button);
}

} // namespace tussel
