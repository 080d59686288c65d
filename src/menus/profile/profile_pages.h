#pragma once

/// The player's own pages: the profile with its picture, sound switch and links; the grid of avatar pictures; and
/// the name editor. Name and avatar are the backend's; a refused name keeps the editor open with its reason.

#include "app/pages/main_menu_page.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

class TextField;

/// Where the profile's links lead. From content/catalog/profile_links.json.
struct ProfileLinks {
    std::string TermsOfUse;
    std::string PrivacyPolicy;
    std::string OpenSource;
    /// A mail address, without "mailto:".
    std::string SupportEmail;
    std::string PlayersChat;

    static const ProfileLinks& Current();
};

/// The feedback mail's subject, made safe for an address; spaces stay spaces to the mail program.
std::string FeedbackMailAddress(std::string_view supportEmail, std::string_view customerId);

class ProfilePage final : public MainMenuPage {
public:
    WeakHandle<Image> PlayerIcon;
    /// Optional.
    WeakHandle<Label> PlayerName;
    WeakHandle<Image> SoundsImage;
    Sprite SoundsOnIcon;
    Sprite SoundsOffIcon;

    void OnClickTermsOfServiceButton() const;
    void OnClickPrivacyButton() const;
    void OnClickOpenSourceSoftwareButton() const;
    void OnClickContactWithEmailButton() const;
    void OnClickContactWithChatButton() const;
    void ToggleSounds() const;

private:
    void OnEnter() override;

    std::string m_customerId;
};

/// One pickable picture of the avatar grid.
class SelectableIcon final : public Component {
public:
    WeakHandle<tussel::Image> Picture;
    WeakHandle<SceneObject> SelectedMarker;

    void Setup(const Sprite& icon, bool selected, int id, std::function<void(SelectableIcon&)> onClickFunction);
    void Select(bool selected) const { SelectedMarker->SetActive(selected); }
    void OnClick();
    int GetId() const { return m_id; }

private:
    int m_id = 0;
    std::function<void(SelectableIcon&)> m_onClickFunction;
};

class AvatarPage final : public MainMenuPage {
public:
    WeakHandle<MainMenuPage> PreviousPage;
    WeakHandle<SceneObject> AvatarGridTransform;
    TemplateOf<SelectableIcon> AvatarView;
    WeakHandle<SceneObject> SavingPanel;

    void AvatarClicked(SelectableIcon& avatar);
    void SaveWithOkButton() { Save(true); }
    void SaveWithExitButton() { Save(false); }

    const SelectableIcon* CurrentAvatar() const { return m_currentAvatar.Get(); }

private:
    void OnEnter() override;
    void Save(bool savedWithOkButton);
    void MarkCurrent(int avatar);

    WeakHandle<SelectableIcon> m_currentAvatar;
    std::vector<WeakHandle<SelectableIcon>> m_avatarIcons;
    bool m_sendingAvatar = false;
};

/// Gives a name field the player's name, and lets only letters and digits be typed, upper-cased.
class SetNameField final : public Component {
public:
    static constexpr const char* DEFAULT_NAME = "VERY LONG NAME";

    WeakHandle<TextField> InputField;

    void ActivateInput() const;

private:
    void OnEnable() override;
};

class EditNamePage final : public MainMenuPage {
public:
    WeakHandle<MainMenuPage> PageToExit;
    WeakHandle<TextField> NameField;
    WeakHandle<SceneObject> SavingPanel;

    void OnSelectInputField();
    void OnEditEndInputField() const;
    void SaveWithOkButton() { Save(true); }
    void SaveWithExitButton() { Save(false); }
    void ExitWithoutSaving() const;

private:
    void Save(bool savedWithOkButton);
    void OnSaved(bool success, int httpStatusCode, bool savedWithOkButton);

    std::string m_previousName;
    bool m_savingName = false;
};

} // namespace tussel
