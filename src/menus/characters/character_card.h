#pragma once

/// A character's card, in the collection and in the choice before a match. A locked card cannot be pressed.

#include "engine/scene/scene_object.h"
#include "engine/ui/art/sprite.h"

#include <functional>

namespace tussel {

class Image;
class Label;
class ProgressBar;
struct CharacterVisualData;

class CharacterCard final : public Component {
public:
    const CharacterVisualData* OwnerCharacter = nullptr;
    /// Both looks' captions.
    std::vector<WeakHandle<Label>> CharacterNames;
    WeakHandle<SceneObject> UnlockedImage;
    WeakHandle<SceneObject> LockedImage;
    WeakHandle<Image> UnlockedCharacterImage;
    WeakHandle<Label> Level;
    WeakHandle<Label> TrophyCount;
    WeakHandle<Image> LockedCharacterImage;
    WeakHandle<Label> UnlockAtLeagueText;
    std::vector<WeakHandle<SceneObject>> ComingSoonSpecificObjects;
    WeakHandle<SceneObject> UnlockAtLeagueObject;
    WeakHandle<SceneObject> Lock;
    WeakHandle<SceneObject> NotificationCircle;
    WeakHandle<SceneObject> TrophiesLabel;
    WeakHandle<SceneObject> DuplicatesLabel;
    WeakHandle<ProgressBar> Progress;

    void Init(std::function<void(CharacterCard&)> onClickFunction, const CharacterVisualData& ownerCharacter);
    void InitializeLockedCard(const Sprite& characterImage, const std::string& unlockText, bool isComingSoonCharacter);
    /// The form of the choice before a match.
    void InitializeUnlockedCard(const Sprite& characterImage, int level, std::int64_t trophyCount);
    void InitializeCharacterCollectionCard(const Sprite& characterImage, int level, int duplicates,
                                           int neededDuplicates, bool notificationActive);
    void OnCardClick();

private:
    void SetState(bool unlocked) const;

    std::function<void(CharacterCard&)> m_onClickFunction;
};

} // namespace tussel
