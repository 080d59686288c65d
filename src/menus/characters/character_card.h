#pragma once

/// One character in a list of cards: an owned one with its level and trophies, or in the collection with its power
/// points toward the next level and a badge, which can be pressed; or a locked one with what unlocks it, or a
/// coming-soon one.

#include "engine/ui/images.h"
#include "engine/ui/label.h"

namespace tussel {

class BasicButton;
class ProgressBar;
struct CharacterVisualData;

class CharacterCard final : public Component {
public:
    using Press = std::function<void(CharacterCard&)>;

    WeakHandle<Image> CharacterImage;
    WeakHandle<Label> Name;
    WeakHandle<Label> Level;
    WeakHandle<Label> Trophies;
    WeakHandle<Label> UnlockText;
    /// Each shown only in its own form.
    std::vector<WeakHandle<SceneObject>> UnlockedObjects;
    std::vector<WeakHandle<SceneObject>> LockedObjects;
    std::vector<WeakHandle<SceneObject>> ComingSoonObjects;
    WeakHandle<BasicButton> Button;
    // The collection's form: power points in place of trophies.
    WeakHandle<SceneObject> NotificationCircle;
    WeakHandle<SceneObject> TrophiesLabel;
    WeakHandle<SceneObject> DuplicatesLabel;
    WeakHandle<ProgressBar> Progress;

    void Init(Press onPress, const CharacterVisualData& character);
    void InitializeUnlockedCard(const Sprite& characterImage, int level, std::int64_t trophyCount);
    /// Full, in its max-level state, at the level cap.
    void InitializeCharacterCollectionCard(const Sprite& characterImage, int level, int duplicates,
                                           int neededDuplicates, bool notificationActive);
    /// A locked card cannot be pressed.
    void InitializeLockedCard(const Sprite& characterImage, std::string unlockText, bool isComingSoonCharacter);

    const CharacterVisualData* Character() const { return m_character; }
    void OnClick();

private:
    void ShowForm(bool unlocked, bool comingSoon) const;

    Press m_onPress;
    const CharacterVisualData* m_character = nullptr;
    bool m_pressable = false;
};

} // namespace tussel
