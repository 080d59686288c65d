#pragma once

/// One character up close: a preview that turns when dragged, with the weapon and hat chosen here (they only dress
/// the preview), its level, power points, trophies, attack and defence, and a tab of cards each for its weapons and
/// hats. The selected card opens the item's own view. In both views the upgrade button buys the next level with coins
/// and the target's power points, and a success is celebrated.

#include "app/pages/main_menu_page.h"
#include "base/subscription.h"
#include "engine/scene/color.h"
#include "engine/scene/template.h"
#include "menus/characters/upgrade_values.h"
#include "menus/notifications/new_notification_manager.h"

namespace tussel {

class BasicButton;
class BouncyAnimation;
class CharacterInfoPopup;
class CharacterRenderer;
class CharacterStats;
class Image;
class ItemRotator;
class ItemUpgradeCard;
class Label;
class LayoutHorizontalFlow;
class ProgressBar;
class TabManager;
struct CharacterVisualData;
struct ItemData;

class CharacterMenuPage final : public MainMenuPage, public INotification {
public:
    static constexpr const char* UPGRADE_SUCCESS_EVENT_NAME = "Upgrade";
    static constexpr const char* MISSING_COINS_EVENT_NAME = "Missing coins to upgrade";
    static constexpr const char* MISSING_POWER_POINTS_EVENT_NAME = "Missing power points to upgrade";
    static constexpr const char* NOT_ENOUGH_POINTS_TOAST = "NOT ENOUGH <color=#E640ED>POWER POINTS</color>\nTO UPGRADE";
    static constexpr const char* NOT_ENOUGH_COINS_TOAST = "NOT ENOUGH <color=#FFB116>COINS</color>\nTO UPGRADE";
    /// Degrees per second.
    static constexpr float ITEM_CELEBRATION_SPIN = 12565.0f;
    static constexpr float CHARACTER_CELEBRATION_SECONDS = 3.0f;

    WeakHandle<ItemRotator> Rotator;
    /// The card rows, laid out again whenever cards come or a selected card closes.
    std::vector<WeakHandle<LayoutHorizontalFlow>> LayoutGroups;
    WeakHandle<CharacterRenderer> Renderer;
    WeakHandle<Label> SoftCurrencyText;
    WeakHandle<Label> HardCurrencyText;
    WeakHandle<Label> TargetName;
    WeakHandle<Label> TargetLevel;
    TemplateOf<ItemUpgradeCard> ItemUpgradeCardView;
    WeakHandle<SceneObject> TargetRenderParent;
    WeakHandle<SceneObject> WeaponCardsLayoutParent;
    WeakHandle<SceneObject> HatCardsLayoutParent;
    WeakHandle<ProgressBar> Progress;
    WeakHandle<CharacterStats> AttackStats;
    WeakHandle<CharacterStats> DefenseStats;
    WeakHandle<SceneObject> BlobShadow;
    WeakHandle<BasicButton> UpgradeButton;
    WeakHandle<BouncyAnimation> UpgradeButtonBouncyAnimation;
    WeakHandle<Label> UpgradeText;
    WeakHandle<Label> UpgradeCostText;
    WeakHandle<Image> UpgradeButtonImage;
    Color UpgradeButtonDefaultColor;
    Color UpgradeButtonUpgradeColor;
    Color UpgradeTextDefaultColor;
    Color UpgradeTextUpgradeColor;
    Color CostTextMissingCoinsColor;
    Color CostTextDefaultColor;
    WeakHandle<SceneObject> MaxLevelTextObject;
    /// Shown on the upgrade button while a purchase waits for its reply.
    WeakHandle<SceneObject> UpgradeWaitingObject;
    WeakHandle<TabManager> Tabs;
    int WeaponTabIndex = 0;
    int HatTabIndex = 1;
    WeakHandle<SceneObject> WeaponTabNotification;
    WeakHandle<SceneObject> HatTabNotification;
    WeakHandle<CharacterInfoPopup> InfoPopup;
    WeakHandle<SceneObject> CharacterItemAreaView;
    WeakHandle<SceneObject> ExitToCharacterCollectionButton;
    WeakHandle<SceneObject> ExitToMainMenuButton;
    WeakHandle<SceneObject> InfoButton;
    WeakHandle<SceneObject> Trophies;
    WeakHandle<Label> TrophyCount;
    WeakHandle<Label> ItemDescriptionTitle;
    WeakHandle<Label> ItemDescriptionText;
    WeakHandle<SceneObject> ItemViewExitButton;
    WeakHandle<SceneObject> ItemView;
    WeakHandle<SceneObject> CharacterIconObject;
    WeakHandle<Image> CharacterIcon;
    /// Effects by name: at a bone when a weapon or hat changes, and over everything on a success.
    std::string WeaponChangedEffect;
    std::string ConfettiEffect;

    void OnEnter() override;
    void OnExit() override;
    void SetupCharacter(const CharacterVisualData& characterVisualsData);
    void SetExitButton(bool exitToMainMenu);
    void OpenItemViewImmediately(const ItemData& itemData);

    void WeaponTabPressed();
    void HatTabPressed();
    void OnUpgradeButtonClicked();
    void CloseItemView();
    void OpenCharacterInfoPopup() const;
    void StartItemTutorial() const;
    void OnItemCardClick(ItemUpgradeCard& card, const ItemData& itemData);
    void OnItemInfoClick(const ItemData& itemData);
    /// A tab's badge shows while one of the character's items of its kind is new.
    void UpdateNotification() override;

    const CharacterVisualData* Character() const { return m_characterVisualsData; }
    const ItemData* CurrentItem() const { return m_currentItemData; }
    bool UpgradeRequestInProgress() const { return m_upgradeRequestInProgress; }
    bool CharacterViewActive() const { return m_characterViewActive; }
    const std::vector<WeakHandle<ItemUpgradeCard>>& Cards() const { return m_itemUpgradeCards; }

private:
    void OnInventoryUpdated();
    void BuildCards(const std::vector<const ItemData*>& items, SceneObject& parent,
                    WeakHandle<ItemUpgradeCard>& selected);
    void LayOutCards() const;
    void SetupUIValues();
    void SetupUpgradeButton(bool enoughDuplicates, int currentLevel, int levelCap, std::int64_t coinPrice);
    void SetStats(bool withCharacter, bool enoughDuplicates) const;
    void ShowTab(bool weapons, const char* to, const char* from);
    void EnableItemView(bool enable);
    void SetupItemView(const ItemData& item);
    void StartEffect(const char* bone);
    void StartConfetti();
    void ClearEffects();
    void OnUpgradeReplied(bool succeeded);
    Routine UpgradeCelebration();
    std::string ShownName() const;
    const DataObject& Target() const;

    Subscription m_inventorySubscription;
    WeakHandle<SceneObject> m_characterMenuExitButton;
    const CharacterVisualData* m_characterVisualsData = nullptr;
    WeakHandle<ItemUpgradeCard> m_currentSelectedWeaponCard;
    WeakHandle<ItemUpgradeCard> m_currentSelectedHatCard;
    const ItemData* m_currentItemData = nullptr;
    std::vector<WeakHandle<ItemUpgradeCard>> m_itemUpgradeCards;
    std::string m_characterServerId;
    std::string m_characterPointId;
    UpgradeValues m_character;
    bool m_characterInitialized = false;
    bool m_pageInitialized = false;
    bool m_upgradeRequestInProgress = false;
    bool m_characterViewActive = true;
    std::vector<WeakHandle<SceneObject>> m_effects;
};

} // namespace tussel
