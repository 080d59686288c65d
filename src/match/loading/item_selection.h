#pragma once

#include "base/subscription.h"
#include "match/loading/match_loading_page.h"

namespace tussel {

class BasicButton;
class Blur;
class CharacterCircle;
struct ItemData;

/// One weapon or hat to choose. A card whose button is gone cannot be chosen.
class ItemCard final : public Component {
public:
    enum class Type { Weapon, Hat };
    using OnClick = std::function<void(ItemCard&, Type)>;

    WeakHandle<SceneObject> HardLockedImage;
    WeakHandle<SceneObject> LockedImage;
    WeakHandle<SceneObject> UnlockedImage;
    WeakHandle<SceneObject> SelectedImage;
    WeakHandle<Image> Background;
    Color LockedSelectedCardColor;
    WeakHandle<Image> ItemImage;
    WeakHandle<Label> ItemName;
    WeakHandle<Label> Level;
    WeakHandle<Label> UnlockDescription;
    WeakHandle<BasicButton> Button;

    Type ItemType = Type::Weapon;
    const ItemData* CardItem = nullptr;

    void Init(Type type, const ItemData& item, OnClick onClick);
    void SetState(bool unlocked, bool selected);
    void InitializeLockedCard(const std::string& unlockText);
    void InitializeUnlockedCard(int level, bool selected);
    void InitializeHardLockedCard();
    void OnCardClick();
    void Select(bool selected);
    void LockSelected();

private:
    void RemoveButton();

    OnClick m_onClickFunction;
};

/// The row of the players' portraits, each with a mark that shows once the player's record has arrived.
class ItemSelectionCharacterVersusManager final : public Component {
public:
    WeakHandle<RowLayout> LayoutGroupParent;
    TemplateOf<CharacterCircle> CharacterCircleView;
    TemplateOf<RectTransform> VsTextView;
    Color LocalCircle;
    Color FriendlyCircle;
    Color EnemyCircle;
    std::vector<float> SpacingPerTeamCount{24, 24, 24, 24};

    void Setup(std::span<const MatchLoadingPage::CharacterInformation> characters, int teamCount);
    void SetPlayerReady(int numericId);
    void SetAllPlayersReady();
    void Clear();
    bool IsReady(int numericId) const;

private:
    std::map<int, WeakHandle<SceneObject>> m_playerReadyDictionary;
};

/// The screen of the simulation's item selection: the player picks a weapon and a hat, sees who is ready, and
/// presses ready or lets the countdown run out. Being ready sends this device's records into the match, once.
/// When the simulation ends item selection, the screen removes the whole loading view.
class ItemSelection final : public Component {
public:
    WeakHandle<SceneObject> ViewParent;
    TemplateOf<ItemCard> ItemCardView;
    WeakHandle<SceneObject> WeaponContentParent;
    WeakHandle<SceneObject> HatContentParent;
    WeakHandle<Label> Timer;
    WeakHandle<SceneObject> NonPressedReadyButton;
    WeakHandle<SceneObject> PressedReadyButton;
    WeakHandle<ItemSelectionCharacterVersusManager> CharacterVersusManager;
    WeakHandle<Blur> BlurImage;

    std::vector<MatchLoadingPage::CharacterInformation> CharacterInformations;
    void SetTeamCount(int count) { m_teamCount = count; }

    void SetupItemSelection();
    /// Acts once: a second press, or the countdown's end after a press, sends nothing more.
    void PlayerReady(bool buttonPressed);
    void OnItemCardClick(ItemCard& card, ItemCard::Type type);
    bool IsPlayerReady() const { return m_playerReady; }
    const ItemCard* SelectedCard(ItemCard::Type type) const { return m_currentSelectedItemCards[Index(type)].Get(); }

private:
    static int Index(ItemCard::Type type) { return static_cast<int>(type); }

    void OnEnable() override;
    void OnDisable() override { m_timerDone.Reset(); }
    void OnUpdate() override;

    void BuildCards(SceneObject& parent, ItemCard::Type type, std::span<const ItemData* const> items);
    void SendMatchStarted() const;
    void SendRecords();
    void TimerDone();

    int m_teamCount = 1;
    std::array<WeakHandle<ItemCard>, 2> m_currentSelectedItemCards;
    bool m_playerReady = false;
    bool m_cardSelectionAllowed = true;
    Subscription m_timerDone;
};

} // namespace tussel
