/*
 * Runs the player's profile page, the avatar grid and the name editor. The profile reads name,
 * picture and sound setting on entry, and its buttons report an analytics event before opening a
 * link. Avatar and name follow one pattern: a flag blocks a second save, a panel covers the wait,
 * and the backend's answer clears both and then decides where to go. A picture clicked in the grid
 * is only a local choice until it is saved. The displayed avatar and a refused name are reset from
 * what MetaGameClient holds, not from what was sent.
 */
#include "menus/profile/profile_pages.h"

#include "app/audio/audio_wrapper.h"
#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/host/system_links.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/text_field.h"
#include "menus/catalog/avatar_collection.h"
#include "menus/catalog/catalog_json.h"
#include "menus/widgets/floating_text_manager.h"
#include "menus/widgets/transform_category.h"
#include "services/identity/player.h"
#include "services/identity/session.h"

namespace tussel {

TUSSEL_FIELDS(ProfileLinks, TermsOfUse, PrivacyPolicy, OpenSource, SupportEmail, PlayersChat)

namespace {

// Stands in for the id in the feedback subject when there is no session, no player or an empty id.
constexpr const char* NO_CUSTOMER_ID = "00000";
// These two are compared with the HTTP status in EditNamePage::OnSaved, where they are the answers
// that keep the editor open.
constexpr int NAME_TOO_SHORT = 412;
constexpr int NAME_FORBIDDEN = 406;

// Form-style encoding, byte by byte: letters, digits and four marks pass, a space becomes "+", and
// the rest become a percent sign and two hex digits. A character of two bytes thus gives two
// escapes.
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values, which
    // a plain char can hold for non-ASCII text.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            encoded += static_cast<char>(c);
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += fmt::format("%{:02X}", c);
        }
    }
    return encoded;
}

// Each link in the chain may be absent: the OrvaneSession, its inner session, the player and the
// id itself. Any gap ends in the placeholder, so callers need no check.
std::string CustomerId() {
    const OrvaneSession* owner = OrvaneSession::Instance();
    services::Session* session = owner ? owner->Session() : nullptr;
    if (!session) {
        return NO_CUSTOMER_ID;
    }
    const auto player = session->GetCurrentPlayer();
    const services::Text id = player ? player->GetCustomerId() : std::nullopt;
    return id && !id->empty() ? *id : NO_CUSTOMER_ID;
}

void ShowToast(std::string message) {
    // Without a toast manager the message is dropped silently.
    if (FloatingTextManager* toast = FloatingTextManager::Instance()) {
        toast->ShowNewMessage(std::move(message), true);
    }
}

AnalyticsParameters ContactParameters() {
    return {{"Matches played", std::to_string(UserSettings::Get(Setting::MATCHES_PLAYED))}};
}

// An unset or vanished target leaves the current page up.
void OpenPage(const WeakHandle<MainMenuPage>& page) {
    if (page) {
        MainMenuManager::Instance()->ChangeMenu(*page);
    }
}

} // namespace

const ProfileLinks& ProfileLinks::Current() {
    // Loaded from disk at the first call and then kept for the current world, so later calls do
    // not read the file again.
    auto& links = WorldLocal<std::optional<ProfileLinks>>();
    if (!links) {
        links = LoadJsonFile<ProfileLinks>(CatalogFile("profile_links.json"));
    }
    return *links;
}

std::string FeedbackMailAddress(std::string_view supportEmail, std::string_view customerId) {
    // A real plus in the text has already become "%2B", so every "+" left in the encoded subject
    // stands for a space. That makes the replacement below unambiguous.
    std::string subject = PercentEncode(fmt::format("Grindel feedback (#{})", customerId));
    std::string::size_type plus;
    while ((plus = subject.find('+')) != std::string::npos) {
        // Mail programs may show a plus in a mailto subject literally, so spaces go out as "%20".
        // The customer id "00000" gives "Grindel%20feedback%20%28%2300000%29".
        subject.replace(plus, 1, "%20");
    }
    return fmt::format("mailto:{}?subject={}", supportEmail, subject);
}

void ProfilePage::OnEnter() {
    PlayerIcon->Source = AvatarCollection::Current().GetAvatar(MetaGameClient::Instance().PlayerAvatar());
    if (PlayerName) {
        PlayerName->Text = MetaGameClient::Instance().PlayerName();
    }
    // Taken once on entry; the mail button uses this stored value, not the session's state at the
    // time of the click.
    m_customerId = CustomerId();
    SoundsImage->Source = UserSettings::Get(Setting::SOUNDS_ENABLED) ? SoundsOnIcon : SoundsOffIcon;
}

void ProfilePage::OnClickTermsOfServiceButton() const {
    OrvaneSession::SendAnalytics("Terms of use opened");
    SystemLinks::Current().Open(ProfileLinks::Current().TermsOfUse);
}

void ProfilePage::OnClickPrivacyButton() const {
    OrvaneSession::SendAnalytics("Privacy policy opened");
    SystemLinks::Current().Open(ProfileLinks::Current().PrivacyPolicy);
}

void ProfilePage::OnClickOpenSourceSoftwareButton() const {
    OrvaneSession::SendAnalytics("OSS opened");
    SystemLinks::Current().Open(ProfileLinks::Current().OpenSource);
}

void ProfilePage::OnClickContactWithEmailButton() const {
    OrvaneSession::SendAnalytics("Contact by email", ContactParameters());
    SystemLinks::Current().Open(FeedbackMailAddress(ProfileLinks::Current().SupportEmail, m_customerId));
}

void ProfilePage::OnClickContactWithChatButton() const {
    OrvaneSession::SendAnalytics("Contact by chat", ContactParameters());
    SystemLinks::Current().Open(ProfileLinks::Current().PlayersChat);
}

// Flips the stored setting. When sound is on, both volumes go to 0 and the off icon is shown; when
// it is off, they go to 1 and the on icon is shown.
void ProfilePage::ToggleSounds() const {
    const bool on = UserSettings::Get(Setting::SOUNDS_ENABLED);
    const float volume = on ? 0 : 1;
    // The icon and the setting change even when there is no audio wrapper to take the volumes.
    if (IAudioWrapper* audio = AudioWrapper::Instance()) {
        audio->SetAudioMwParameter("MUSIC", "Volume", volume);
        audio->SetAudioMwParameter("SFX", "Volume", volume);
    }
    SoundsImage->Source = on ? SoundsOffIcon : SoundsOnIcon;
    UserSettings::Set(Setting::SOUNDS_ENABLED, !on);
}

void SelectableIcon::Setup(const Sprite& icon, bool selected, int id,
                           std::function<void(SelectableIcon&)> onClickFunction) {
    Picture->Source = icon;
    Select(selected);
    m_id = id;
    m_onClickFunction = std::move(onClickFunction);
}

void SelectableIcon::OnClick() {
    if (m_onClickFunction) {
        m_onClickFunction(*this);
    }
}

void AvatarPage::OnEnter() {
    TransformCategory::DestroyChildren(*AvatarGridTransform);
    // The handles refer to the icons just destroyed, so they are dropped before the new grid is
    // built. An icon's place in this list equals its id.
    m_avatarIcons.clear();
    m_currentAvatar = {};
    const auto& avatars = AvatarCollection::Current().GetAvatars();
    int current = MetaGameClient::Instance().PlayerAvatar();
    // Outside the collection the profile shows the first picture, so the grid starts there too.
    if (current < 0 || current >= static_cast<int>(avatars.size())) {
        // With 8 pictures and a stored avatar of 12, icon 0 is highlighted. The backend's value
        // itself is not changed by this.
        current = 0;
    }
    for (int i = 0; i < static_cast<int>(avatars.size()); ++i) {
        SelectableIcon& icon = AvatarGridTransform->Instantiate(AvatarView, "Avatar " + std::to_string(i));
        // The icon keeps this callback, so it holds the page weakly and a click after the page is
        // gone does nothing.
        icon.Setup(avatars[i], i == current, i, [page = WeakHandle<AvatarPage>(*this)](SelectableIcon& clicked) {
            if (page) {
                page->AvatarClicked(clicked);
            }
        });
        icon.Owner().SetActive(true);
        m_avatarIcons.emplace_back(icon);
    }
    m_currentAvatar = m_avatarIcons.at(current);
}

void AvatarPage::AvatarClicked(SelectableIcon& avatar) {
    // Clicks are ignored while a save is under way, so the highlight cannot move off the picture
    // that was sent. A click on the current picture has nothing to change.
    if (m_sendingAvatar || &avatar == m_currentAvatar.Get()) {
        return;
    }
    if (m_currentAvatar) {
        m_currentAvatar->Select(false);
    }
    m_currentAvatar = avatar;
    avatar.Select(true);
}

// Sets every living icon anew instead of only the old and new one, so it is right whatever was
// highlighted before.
void AvatarPage::MarkCurrent(int avatar) {
    for (const WeakHandle<SelectableIcon>& icon : m_avatarIcons) {
        if (icon) {
            icon->Select(icon->GetId() == avatar);
            if (icon->GetId() == avatar) {
                m_currentAvatar = icon;
            }
        }
    }
}

void AvatarPage::Save(bool savedWithOkButton) {
    if (m_sendingAvatar) {
        Log::Error("Still communicating with the server...");
        return;
    }
    SavingPanel->SetActive(true);
    m_sendingAvatar = true;
    MetaGameClient& client = MetaGameClient::Instance();
    // Without a living selection, picture 0 is sent.
    client.SendSetAvatarRequest(m_currentAvatar ? m_currentAvatar->GetId() : 0, *this, [this, savedWithOkButton](bool) {
        m_sendingAvatar = false;
        SavingPanel->SetActive(false);
        // The answer's success flag is not read. The highlight follows the avatar the client now
        // holds, so after a refusal it moves back to the former picture.
        MarkCurrent(MetaGameClient::Instance().PlayerAvatar());
        OrvaneSession::SendAnalytics("Change avatar", {{"Saved with OK button", savedWithOkButton ? "True" : "False"}});
        OpenPage(PreviousPage);
    });
}

void SetNameField::OnEnable() {
    const std::string& name = MetaGameClient::Instance().PlayerName();
    InputField->SetText(name.empty() ? DEFAULT_NAME : name);
    InputField->Filter = [](char32_t typed) {
        // The filter sees one typed character at a time: nullopt drops it, and a letter is
        // replaced by its upper case.
        return IsLetterOrDigit(typed) ? std::optional(ToUpper(typed)) : std::nullopt;
    };
}

void SetNameField::ActivateInput() const {
    InputField->Focus();
}

void EditNamePage::OnSelectInputField() {
    // Remembered before the field is emptied, so that OnEditEndInputField can bring the name back
    // if the player types nothing.
    m_previousName = NameField->Text();
    NameField->SetText("");
}

void EditNamePage::OnEditEndInputField() const {
    if (NameField->Text().empty()) {
        NameField->SetText(m_previousName);
    }
}

void EditNamePage::ExitWithoutSaving() const {
    OpenPage(PageToExit);
}

void EditNamePage::Save(bool savedWithOkButton) {
    // One request at a time; the flag is cleared in OnSaved when the answer comes.
    if (m_savingName) {
        Log::Error("Still communicating with the server...");
        return;
    }
    SavingPanel->SetActive(true);
    m_savingName = true;
    MetaGameClient& client = MetaGameClient::Instance();
    // The facade receives the answer, so that a save goes on when the page is left; if the page itself is gone,
    // there is nothing left to update.
    client.SendSetNameRequest(ToUpper(NameField->Text()), client,
                              [page = WeakHandle<EditNamePage>(*this), savedWithOkButton](bool success, int status) {
                                  if (page) {
                                      page->OnSaved(success, status, savedWithOkButton);
                                  }
                              });
}

void EditNamePage::OnSaved(bool success, int httpStatusCode, bool savedWithOkButton) {
    m_savingName = false;
    SavingPanel->SetActive(false);
    if (!success && (httpStatusCode == NAME_TOO_SHORT || httpStatusCode == NAME_FORBIDDEN)) {
        ShowToast(httpStatusCode == NAME_TOO_SHORT
                      ? "The name you have entered is too short."
                      : "The name you have entered contains forbidden <color=#FF2682>characters</color> or "
                        "<color=#FF2682>words</color>.");
        // The refused text is replaced by the name the client still holds, and the return keeps
        // the editor open for another try.
        NameField->SetText(MetaGameClient::Instance().PlayerName());
        return;
    }
    OrvaneSession::SendAnalytics("Change name", {{"Saved with OK button", savedWithOkButton ? "True" : "False"}});
    OpenPage(PageToExit);
}

} // namespace tussel
