/*
 * Ties a list row to an id and a callback, then activates it; until Init has run, a press does
 * nothing.
 */
#include "app/kiosk/replay_instance.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

// Calling it again replaces both id and action.
void ReplayInstance::Init(std::string id, std::function<void(ReplayInstance&)> action) {
    ID = std::move(id);
    if (Text) {
        Text->Text = ID;
    }
    m_action = std::move(action);
    Owner().SetActive(true);
}

void ReplayInstance::Press() {
    if (m_action) {
        m_action(*this);
    }
}

void ReplayInstance::Selected(bool on) {
    if (ButtonImage) {
        ButtonImage->Tint = on ? SelectedColor : DefaultColor;
    }
}

} // namespace tussel
