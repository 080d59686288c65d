#pragma once

/// The trophy road: a row of steps, each reached at a total trophy count, with a segment of progress up to it, its
/// target and a card for what it gives. A reached step is claimed with a tap, which spends its token on the backend
/// and shows what it gave. Cards on screen show a 3D picture from a fixed pool; the rest keep their flat icon.

#include "app/pages/main_menu_page.h"
#include "backend/protocol/values.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/trophy_road/trophy_road_rewards.h"
#include "menus/widgets/renderer_texture_pooling.h"

#include <array>
#include <set>

namespace tussel {

class BasicButton;
class BouncyAnimation;
class ChestOpenPage;
class GameModeSelectionPage;
class SmoothScrollManager;
struct ItemData;

class TrophyRoadReward final : public Component {
public:
    using RewardType = TrophyRoadRewards::RewardType;
    using Reward = TrophyRoadRewards::Reward;
    enum class RewardStatus { ReadyToClaim, Claimed, Locked };

    WeakHandle<RendererTexturePooling> RendererPool;
    float AdditionalItemPositionOffsetY = 0;

    /// What the generic card and the box card share: the button, a look for each status, the arrow over the next
    /// goal, and the bounce of a card that can be claimed.
    struct Card {
        WeakHandle<BasicButton> Button;
        WeakHandle<SceneObject> Active;
        WeakHandle<SceneObject> Claimed;
        WeakHandle<SceneObject> Locked;
        WeakHandle<SceneObject> NextGoal;
        WeakHandle<BouncyAnimation> Bounce;

        void ShowStatus(RewardStatus status, bool isNextGoal) const;
    };

    // The card of a character, weapon, hat or game mode
    Card GenericReward;
    WeakHandle<Label> GenericRewardName;
    WeakHandle<Label> GenericRewardNewText;
    WeakHandle<Image> GenericRewardIcon;
    WeakHandle<RawImage> GenericReward3DIcon;
    WeakHandle<SceneObject> CharacterIconObject;
    WeakHandle<Image> CharacterIcon;

    // The card of a box
    Card ChestReward;
    WeakHandle<Image> ChestIcon;

    // The card of a new tier
    WeakHandle<SceneObject> LeagueReward;
    WeakHandle<Image> LeagueIcon;
    WeakHandle<Label> LeagueName;

    WeakHandle<ChestOpenPage> GachaOpeningPage;
    /// Plays the unlock of a game mode won on the road.
    WeakHandle<GameModeSelectionPage> GameModeSelection;

    void SetupReward(const Reward& reward, RewardStatus status, bool isNextGoal);
    /// For the empty segment at the end of the road.
    void HideReward() const;
    void ClaimCharacter() { Claim("character"); }
    void ClaimItem() { Claim("item"); }
    void ClaimChestReward() { Claim("chest"); }
    void ClaimGameMode() { Claim("game mode"); }

    const Reward& GetReward() const { return m_reward; }
    RewardStatus Status() const { return m_status; }
    /// The one of its three cards that it shows.
    const RectTransform& ShownCard() const;
    bool HasRenderer() const { return static_cast<bool>(m_renderer); }

private:
    void OnUpdate() override;
    void OnDisable() override { FreeRenderer(); }

    void SetupGenericReward(RewardStatus status, const Sprite& icon, const std::string& name, bool isNextGoal) const;
    /// The generic card, the box card and the league card.
    std::array<WeakHandle<SceneObject>, 3> Cards() const;
    /// Shows one of the three kinds of card.
    void ShowOnly(const WeakHandle<SceneObject>& card) const;
    bool Shows3D() const;
    void Set3DCharacter(const std::string& uid);
    void Set3DItem(const ItemData& item);
    void ShowTexture();
    void FreeRenderer();
    bool IsOnScreen() const;
    void Claim(const char* kind);
    void OnClaimed(const std::string& token, const std::optional<ItemList>& items);

    RewardType m_rewardType = RewardType::Other;
    RewardStatus m_status = RewardStatus::Locked;
    Reward m_reward;
    const ItemData* m_itemData = nullptr;
    WeakHandle<CharacterRenderer> m_renderer;
    std::set<std::string, std::less<>> m_claimingItems;
};

class TrophyRoadTrophyProgress final : public Component {
public:
    WeakHandle<Label> CurrentTrophies;
    WeakHandle<SceneObject> Marker;

    void Setup(bool isActive, int currentTrophies) const;
};

class TrophyRoadComponent final : public Component {
public:
    struct ProgressBarLengthRules {
        int TrophyDifference = 0;
        float ProgressBarMultiplier = 1;
    };

    WeakHandle<Label> TargetTrophies;
    /// The mark at the segment's end with its trophy count, which the empty tail does without.
    WeakHandle<SceneObject> TargetObject;
    WeakHandle<RectTransform> ProgressFillParent;
    WeakHandle<RectTransform> ProgressFill;
    WeakHandle<TrophyRoadTrophyProgress> CurrentProgress;
    WeakHandle<TrophyRoadReward> RewardCard;
    WeakHandle<SceneObject> InitialLeagueReward;
    float FirstProgressBarMultiplier = 1;
    /// In ascending order of difference.
    std::vector<ProgressBarLengthRules> LengthRules;
    float ProgressFillParentRightOffset = 0;

    void Setup(const TrophyRoadReward::Reward& reward, TrophyRoadReward::RewardStatus status,
               int previousTargetTrophies, int currentTrophies, bool initialRewardActive);
    void SetupAsEmptyProgressBar(int previousTargetTrophies, int currentTrophies);
    void SetComponentLength(int trophyDifference, bool isFirstProgressBar);
    void Scale(float scale);

    float GetLength() const;
    float GetTrophyMarkerDistance() const;
    TrophyRoadTrophyProgress& GetTrophyProgressComponent() const { return *CurrentProgress; }
    TrophyRoadReward& GetRewardComponent() const { return *RewardCard; }

    /// The share of a segment that is filled. Two steps at one count make a segment without length: it is full once
    /// reached.
    static float Fill(int previousTargetTrophies, int currentTrophies, int neededTrophies);

private:
    /// At the end of the fill, counted from the bar's left edge.
    void PlaceMarker() const;
    Routine LeaveTheRow();

    /// The width that the template gave, which the rules scale.
    std::optional<float> m_baseWidth;
    std::optional<float> m_baseFillWidth;
};

class TrophyRoadPage final : public MainMenuPage {
public:
    using Reward = TrophyRoadReward::Reward;

    WeakHandle<RendererTexturePooling> RendererPool;
    WeakHandle<tussel::SmoothScrollManager> ScrollManager;
    /// The row; its direct children are the segments.
    WeakHandle<SceneObject> TrophyRoadContents;
    TemplateOf<TrophyRoadComponent> TrophyRoadComponentView;
    WeakHandle<SceneObject> LeftScrollButton;
    WeakHandle<SceneObject> RightScrollButton;
    WeakHandle<Image> LeagueIcon;
    WeakHandle<Image> LeagueBackground;
    WeakHandle<Label> LeagueName;
    WeakHandle<Label> TrophyCount;

    /// A layout tool: a made-up road and trophy count in place of the player's.
    bool DebuggingEnabled = false;
    std::vector<Reward> RewardsDEBUG;
    int CurrentTrophiesDEBUG = 0;

    /// First the start of the league, then each configured step with a known kind, in order.
    std::vector<Reward> GetRewards() const;
    void Clear() const;
    void ScrollToTrophyMarker();

    const TrophyRoadTrophyProgress* Marker() const { return m_trophyProgressComponent.Get(); }
    const TrophyRoadReward* FirstReadyToClaimReward() const { return m_firstReadyToClaimReward.Get(); }
    bool SetupReady() const { return m_setupReady; }

private:
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override;

    void SetupTrophyRoad(const std::vector<Reward>& rewards);
    void UpdateScrollButtons() const;
    Routine SetTrophyMarkerPosition();

    int m_currentTrophies = 0;
    WeakHandle<TrophyRoadTrophyProgress> m_trophyProgressComponent;
    WeakHandle<TrophyRoadReward> m_firstReadyToClaimReward;
    bool m_setupReady = false;
};

} // namespace tussel
