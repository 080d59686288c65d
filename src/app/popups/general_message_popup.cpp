/*
 * Fills one popup in any of three ways and remembers the choice, so that its single button knows
 * what to do. The three public setups differ only in the type and the defaults they pass to Setup,
 * which writes straight into the widgets. Opening is a separate step of the base class and ends in
 * OnAddToStack here. IsMainMenuPopup decides whether closing and going to the login scene pass
 * through the MainMenuManager.
 */
#include "app/popups/general_message_popup.h"

#include "app/pages/main_menu_manager.h"
#include "app/state/scene_names.h"
#include "engine/host/system_links.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "net/connect_settings.h"

namespace tussel {

void GeneralMessagePopup::SetupGeneralMessagePopup(const OptionalText& message, const OptionalText& buttonText) {
    Setup(MessageType::GeneralMessage, General, message, buttonText);
}

void GeneralMessagePopup::SetupForceUpdatePopup(const OptionalText& message, const OptionalText& buttonText) {
    Setup(MessageType::ForceUpdate, Update, message, buttonText);
}

void GeneralMessagePopup::SetupMaintenanceBreakPopup(const OptionalText& message, const OptionalText& buttonText) {
    Setup(MessageType::MaintenanceBreak, Maintenance, message, buttonText);
}

// Only a missing text takes the default: an empty string that is given stays empty. Size and icon
// come from the defaults either way.
void GeneralMessagePopup::Setup(MessageType type, const Defaults& defaults, const OptionalText& message,
                                const OptionalText& buttonText) {
    m_messageType = type;
    Message->Text = message.value_or(defaults.Message);
    ButtonText->Text = buttonText.value_or(defaults.ButtonText);
    ButtonText->Format.Size = defaults.ButtonTextSize;
    PopupIcon->Source = defaults.Icon;
}

void GeneralMessagePopup::ButtonPressed() {
    switch (m_messageType) {
    case MessageType::GeneralMessage: return ClosePopup();
    case MessageType::ForceUpdate: return OpenStore();
    case MessageType::MaintenanceBreak: return OpenLoginScene();
    }
}

void GeneralMessagePopup::ClosePopup() {
    if (IsMainMenuPopup) {
        MainMenuManager::Instance()->ClosePopup(*this);
    } else {
        Close();
    }
}

void GeneralMessagePopup::OpenLoginScene() const {
    if (IsMainMenuPopup) {
        MainMenuManager::Instance()->ChangeScene(SceneNames::LOGIN);
    } else {
        World::Current().LoadScene(SceneNames::LOGIN);
    }
}

void GeneralMessagePopup::OpenStore() {
    SystemLinks::Current().Open(WorldLocal<ConnectSettings>().StorePage);
}

// The base activates the object first, then the animation starts on it.
void GeneralMessagePopup::OnAddToStack() {
    PopupView::OnAddToStack();
    Tweens::PopIn(*WindowArea, ScaleAnimationParts);
}

} // namespace tussel
