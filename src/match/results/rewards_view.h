#pragma once

#include "backend/protocol/values.h"
#include "engine/tween/tween.h"
#include "match/results/end_game_flow.h"

#include <map>
#include <string>

namespace tussel {

class Camera;
class CanvasGroup;
class CountAnimation;
class Label;

/// Counts a character's trophies from the old total to the new one, and floats the change in above them. It runs
/// once it is both shown and given its values, whichever comes last.
class TrophyIncreaseAnimation final : public Component {
public:
    enum class AnimationSpeed { ConstantAnimationLength, ConstantTrophyCountIncreasePerSecond };

    float MonospaceSize = 0.6f;
    float AnimationDelay = 1;
    WeakHandle<Label> CurrentTrophiesText;
    WeakHandle<Label> NewTrophiesText;
    AnimationSpeed Speed = AnimationSpeed::ConstantAnimationLength;
    float NewTrophiesMovingTime = 0.5f;
    /// In pixels of a screen 1080 high.
    float NewTrophiesMovingDistance = 48;
    /// One for each count of digits.
    std::vector<WeakHandle<SceneObject>> NewTrophiesTextAnchors;
    int Exponent = 2;
    WeakHandle<CanvasGroup> NewTrophiesCanvasGroup;
    float Length = 1.5f;
    float CountPerSecond = 20;
    /// For a developer: set it to count again, from these values.
    bool DebugRunAnimation = false;
    int DebugCurrentTrophies = 100;
    int DebugNewTrophies = 50;

    void SetupInitialTrophyValues(int currentTrophies, int newTrophies);
    /// The count as shown now.
    int ShownTrophies() const { return m_previousCurrentTrophyTextValue; }
    bool IsCounting() const { return m_countAnimationRunning; }

    /// The anchor of the change label for a total of that many trophies.
    static int AnchorFor(int trophies, int anchorCount);

private:
    void OnEnable() override;
    void OnUpdate() override;

    void StartWhenReady();
    void Begin();
    void UpdateFade();
    void UpdateCount();
    void ShowCount(int value);

    bool m_setUp = false;
    bool m_started = false;
    bool m_increasing = true;
    bool m_countAnimationRunning = false;
    bool m_movementAnimationRunning = false;
    float m_currentTrophies = 0;
    int m_totalTrophies = 0;
    int m_previousCurrentTrophyTextValue = 0;
    float m_trophiesPerSecond = 0;
    float m_movingDistance = 0;
    float m_remainingMovingDistance = 0;
    float m_movingSpeed = 0;
};

/// The last page after a match: once the backend's rewards are in, it counts up the trophies, coins and keys, keeps
/// them for the lobby, shows the player's character cheering and then the button that ends the match.
class RewardsView final : public EndGamePage {
public:
    /// What a match's rewards come to; each is the first of its kind.
    struct Decoded {
        std::optional<std::int64_t> MetaKeys;
        std::optional<std::int64_t> Coins;
        std::optional<std::int64_t> Trophies;
        std::optional<std::int64_t> Keys;
    };

    static constexpr std::int16_t META_KEY_CATEGORY = 501;
    static constexpr int ATTRIBUTION_EVERY = 5;
    static constexpr float CHARACTER_SCALE = 0.87f;
    static constexpr float CHARACTER_TURN = 190;

    WeakHandle<Camera> UICamera;
    WeakHandle<Camera> CharactersCamera;
    /// Where on the canvas the player's character stands.
    WeakHandle<SceneObject> CharacterPosition;
    WeakHandle<SceneObject> ResultsCharactersRoot;
    WeakHandle<SceneObject> ClaimButton;
    float ClaimButtonAppearDelay = 1.5f;
    std::vector<ScaleAnimationPart> ScaleAnimationParts{{1.15f, 0.2f}, {1, 0.15f}};
    WeakHandle<CountAnimation> CoinRewardAnimation;
    WeakHandle<CountAnimation> KeyRewardAnimation;
    WeakHandle<TrophyIncreaseAnimation> TrophyAnimation;
    WeakHandle<SceneObject> Confetti;
    /// For a developer: set it to enter the page again and replay its counts from their own debug values.
    bool DebugReRunAnimations = false;

    /// Logs what it cannot place, and skips it.
    static Decoded DecodeRewards(const ItemList& rewards, const std::string& characterId,
                                 const std::map<ItemType, std::string>& names);

    void Init(EntityHandle character);
    bool IsInitialized() const { return m_initialized; }
    void OnPointerClick() override {}

private:
    void OnPageEnter() override;
    void OnPageExit() override {}
    void OnPageUpdate() override;

    void CheckIfRewardsAreReady();
    void SetupCharacter();
    void UpdateMatchesPlayedCount();
    Routine ShowClaimButton();
    Routine Cheer();

    bool m_initialized = false;
    EntityHandle m_entityRef;
    WeakHandle<CharacterActions> m_characterAction;
};

} // namespace tussel
