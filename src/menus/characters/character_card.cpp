/*
 * Switches a character's card between its forms. Init gives it the press handler and character,
 * then one of the Initialize methods picks a form through ShowForm, fills the widgets that are
 * set, and decides m_pressable. OnClick reads that flag, so a card with no form yet ignores
 * presses.
 */
#include "menus/characters/character_card.h"

#include "backend/meta_game_config.h"
#include "base/unicode.h"
#include "menus/catalog/catalog_entries.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/progress_bar.h"

namespace tussel {
namespace {

void ShowAll(const std::vector<WeakHandle<SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

} // namespace

void CharacterCard::Init(Press onPress, const CharacterVisualData& character) {
    m_onPress = std::move(onPress);
    // Only the address is kept, so the character must outlive the card.
    m_character = &character;
    if (Name) {
        Name->Text = ToUpper(character.VisualName);
    }
}

void CharacterCard::InitializeUnlockedCard(const Sprite& characterImage, int level, std::int64_t trophyCount) {
    ShowForm(true, false);
    if (CharacterImage) {
        CharacterImage->Source = characterImage;
    }
    if (Level) {
        Level->Text = std::to_string(level);
    }
    if (Trophies) {
        Trophies->Text = std::to_string(trophyCount);
    }
    m_pressable = true;
}

void CharacterCard::InitializeCharacterCollectionCard(const Sprite& characterImage, int level, int duplicates,
                                                      int neededDuplicates, bool notificationActive) {
    ShowForm(true, false);
    if (CharacterImage) {
        CharacterImage->Source = characterImage;
    }
    if (Level) {
        Level->Text = std::to_string(level);
    }
    // Trophies give way to power points here, and the badge follows notificationActive alone.
    for (const auto& [object, shown] : {std::pair(TrophiesLabel, false), std::pair(DuplicatesLabel, true),
                                        std::pair(NotificationCircle, notificationActive)}) {
        if (object) {
            object->SetActive(shown);
        }
    }
    if (Progress) {
        // The level decides the max state, not the points. With a cap of 10, level 10 is at
        // maximum even with 0 duplicates.
        Progress->IsMaxLevel = level >= MetaGameConfig::Instance().MaxCharacterLevel();
        Progress->SetFill(static_cast<float>(duplicates), neededDuplicates);
    }
    m_pressable = true;
}

void CharacterCard::InitializeLockedCard(const Sprite& characterImage, std::string unlockText,
                                         bool isComingSoonCharacter) {
    ShowForm(false, isComingSoonCharacter);
    if (CharacterImage) {
        CharacterImage->Source = characterImage;
    }
    if (UnlockText) {
        UnlockText->Text = std::move(unlockText);
    }
    // Both the flag and the button are turned off: OnClick checks the flag itself, whatever the
    // button does.
    m_pressable = false;
    if (Button) {
        Button->Interactable = false;
    }
    if (NotificationCircle) {
        NotificationCircle->SetActive(false);
    }
}

// Callers pass (true, false) for unlocked, (false, true) for coming soon and (false, false) for
// locked. Only the last turns the picture gray and shows the unlock text.
void CharacterCard::ShowForm(bool unlocked, bool comingSoon) const {
    if (CharacterImage) {
        CharacterImage->Grayscale = !unlocked && !comingSoon;
    }
    ShowAll(UnlockedObjects, unlocked);
    ShowAll(LockedObjects, !unlocked && !comingSoon);
    ShowAll(ComingSoonObjects, comingSoon);
    if (UnlockText) {
        UnlockText->Owner().SetActive(!unlocked && !comingSoon);
    }
}

void CharacterCard::OnClick() {
    if (m_pressable && m_onPress) {
        m_onPress(*this);
    }
}

} // namespace tussel
