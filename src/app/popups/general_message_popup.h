#pragma once

#include "app/popups/popup_view.h"
#include "engine/tween/tween.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

/// A message with one button, which closes it, opens the store page or starts the game over. Set it up, then Open it.
class GeneralMessagePopup final : public PopupView {
public:
    enum class MessageType { GeneralMessage, ForceUpdate, MaintenanceBreak };
    using OptionalText = std::optional<std::string>;

    /// One type's look, and its texts for when none are given.
    struct Defaults {
        std::string Message;
        std::string ButtonText;
        float ButtonTextSize = 48;
        Sprite Icon;
    };

    bool IsMainMenuPopup = false;
    WeakHandle<Label> Message;
    WeakHandle<Label> ButtonText;
    WeakHandle<Image> PopupIcon;
    /// Bounces in from nothing, through the parts in turn.
    WeakHandle<SceneObject> WindowArea;
    std::vector<ScaleAnimationPart> ScaleAnimationParts;
    Defaults General;
    Defaults Update;
    Defaults Maintenance;

    void SetupGeneralMessagePopup(const OptionalText& message, const OptionalText& buttonText = {});
    void SetupForceUpdatePopup(const OptionalText& message, const OptionalText& buttonText = {});
    void SetupMaintenanceBreakPopup(const OptionalText& message, const OptionalText& buttonText = {});

    void ButtonPressed();
    void ClosePopup();
    void OpenLoginScene() const;
    static void OpenStore();

    void OnAddToStack() override;

private:
    void Setup(MessageType type, const Defaults& defaults, const OptionalText& message, const OptionalText& buttonText);

    MessageType m_messageType = MessageType::GeneralMessage;
};

} // namespace tussel
