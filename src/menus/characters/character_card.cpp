#include "menus/characters/character_card.h"

#include "backend/meta_game_config.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/catalog_entries.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/progress_bar.h"

namespace tussel {
namespace {

void Show(const WeakHandle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetPicture(const WeakHandle<Image>& image, const Sprite& picture) {
    if (image) {
        image->Source = picture;
    }
}

void SetText(const WeakHandle<Label>& label, std::string text) {
    if (label) {
        label->Text = std::move(text);
    }
}

} // namespace

void CharacterCard::Init(std::function<void(CharacterCard&)> onClickFunction,
                         const CharacterVisualData& ownerCharacter) {
    m_onClickFunction = std::move(onClickFunction);
    OwnerCharacter = &ownerCharacter;
    for (const WeakHandle<Label>& name : CharacterNames) {
        SetText(name, ownerCharacter.VisualName);
    }
}

void CharacterCard::SetState(bool unlocked) const {
    Show(LockedImage, !unlocked);
    Show(UnlockedImage, unlocked);
}

void CharacterCard::InitializeLockedCard(const Sprite& characterImage, const std::string& unlockText,
                                         bool isComingSoonCharacter) {
    SetState(false);
    SetPicture(LockedCharacterImage, characterImage);
    Show(Lock, !isComingSoonCharacter);
    Show(UnlockAtLeagueObject, !isComingSoonCharacter);
    if (!isComingSoonCharacter) {
        SetText(UnlockAtLeagueText, unlockText);
    }
    for (const WeakHandle<SceneObject>& object : ComingSoonSpecificObjects) {
        Show(object, isComingSoonCharacter);
    }
    if (BasicButton* button = Owner().Find<BasicButton>()) {
        button->Destroy();
    }
}

void CharacterCard::InitializeUnlockedCard(const Sprite& characterImage, int level, std::int64_t trophyCount) {
    SetState(true);
    SetPicture(UnlockedCharacterImage, characterImage);
    SetText(Level, std::to_string(level));
    SetText(TrophyCount, std::to_string(trophyCount));
}

void CharacterCard::InitializeCharacterCollectionCard(const Sprite& characterImage, int level, int duplicates,
                                                      int neededDuplicates, bool notificationActive) {
    SetState(true);
    SetPicture(UnlockedCharacterImage, characterImage);
    SetText(Level, std::to_string(level));
    Show(TrophiesLabel, false);
    Show(DuplicatesLabel, true);
    Show(NotificationCircle, notificationActive);
    if (Progress) {
        Progress->IsMaxLevel = level >= MetaGameConfig::Instance().MaxCharacterLevel();
        Progress->SetFill(static_cast<float>(duplicates), neededDuplicates);
    }
}

void CharacterCard::OnCardClick() {
    if (m_onClickFunction) {
        m_onClickFunction(*this);
    }
}

} // namespace tussel
