#pragma once

/// The one reveal of what a box or a road step gave: the box, then each reward with its count and progress, then all
/// of them on small cards, and back to the page that asked. Every tap or back-key press is one step.
///
/// Rewards that are worth a look (new, upgradable or at their cap) are badged and marked unseen on the backend, so
/// the characters tab draws the eye to them. Those marks outlive the page; their retries do not.

#include "app/pages/main_menu_page.h"
#include "backend/protocol/values.h"
#include "engine/scene/template.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/catalog_entries.h"

namespace tussel {

class BouncyAnimation;
class Camera;
class CharacterRenderer;
class Flash;
class ProgressBar;
class RotateOverTime;

/// A card of the closing view.
class ChestItemCard final : public Component {
public:
    WeakHandle<Image> CharacterIcon;
    WeakHandle<Image> ItemIcon;
    WeakHandle<SceneObject> DuplicateIcon;
    WeakHandle<Label> CountText;
    /// The owner's round portrait, on a weapon or hat.
    WeakHandle<Image> CharacterCircle;

    void SetupCharacterCard(const Sprite& icon, int count);
    /// Without a portrait when `characterCircleIcon` is empty.
    void SetupItemCard(const Sprite& icon, const Sprite& characterCircleIcon, int count);
    void SetupCurrencyCard(const Sprite& icon, int count);
    void SetCountText(int count, bool enableDuplicateIcon) const;
    void UseCharacterIconImage(bool useCharacterIcon) const;
};

/// A card of the tier box's preview.
class ChestBoxItem final : public Component {
public:
    WeakHandle<Image> ItemImage;

    void SetItemImage(const Sprite& sprite, float scale) const;
};

class ChestOpenPage final : public MainMenuPage {
public:
    struct ChestItem {
        /// Null only for the developer's ready-made entries.
        const DataObject* Object = nullptr;
        DataObject::ObjectType ObjectType = DataObject::ObjectType::Currency;
        std::string UniqueId;
        std::string Name;
        Sprite Icon;
        int Count = 0;
        bool ShowCharacterIcon = false;
        bool ShowProgressBar = false;
        /// Power points held after the reward, and those that the next level costs.
        int TotalDuplicates = 0;
        int NeededDuplicates = 0;
        bool IsNew = false;
    };

    // The look, while an entry is shown and when it is new
    WeakHandle<Image> BackgroundImage;
    Color DefaultColor;
    Color NewCharacterColor;
    WeakHandle<Image> BackgroundGradientImage;
    Sprite DefaultGradientSprite;
    Sprite NewCharacterGradientSprite;

    // The four views
    WeakHandle<SceneObject> ChestView;
    WeakHandle<SceneObject> ItemView;
    WeakHandle<SceneObject> TotalView;
    /// Lies over the tap control, so that a tap cannot cut the new-character teaser short.
    WeakHandle<SceneObject> NewUnlockView;

    // The box view
    WeakHandle<Image> GachaImage;
    /// Both are started as the page is entered.
    WeakHandle<BouncyAnimation> GachaBoxAnimation;
    WeakHandle<BouncyAnimation> ShadowAnimation;

    // The item view
    WeakHandle<tussel::CharacterRenderer> Renderer;
    WeakHandle<SceneObject> RenderObjectParent;
    WeakHandle<Image> CharacterCircle;
    WeakHandle<Image> Icon;
    WeakHandle<tussel::ProgressBar> ProgressBar;
    WeakHandle<Label> Name;
    WeakHandle<Label> Count;
    WeakHandle<Label> RemainingItems;
    WeakHandle<tussel::BouncyAnimation> ItemBounce;
    /// Turns the model; pressing draws it nearer along its local z.
    WeakHandle<RotateOverTime> ObjectRotator;
    WeakHandle<tussel::Flash> Flash;
    float PointerDownIconScale = 0.9f;
    float PointerDownItemMovement = 0.4f;
    /// Started at the character's chest, or on the item, when a new one comes out of its silhouette.
    std::string CharacterUnlockedEffect;
    std::string NewObjectShader = "silhouette";
    WeakHandle<Camera> GachaBoxCamera;

    // The closing view
    WeakHandle<SceneObject> Grid;
    TemplateOf<ChestItemCard> ChestItemCardView;
    float AnimationLength = 0.3f;
    float AnimationDelayBetweenCards = 0.05f;
    float CardMaxScale = 1.2f;

    /// Gives the page what to show, and where to go after it. `showGachaView` false starts on the first reward.
    void Init(const std::optional<ItemList>& items, const Sprite& gachaBoxSprite, MainMenuPage& returnPage,
              bool showGachaView);
    /// The same with ready-made entries. An empty sprite keeps the box picture.
    void InitWithDebugItems(std::vector<ChestItem> chestItems, const Sprite& gachaBoxSprite, MainMenuPage& returnPage,
                            bool showGachaView);
    void MoveToNextView();

    /// One entry per catalog object, in the order first granted. Unknown items are logged and left out. Without a
    /// list, four random ones (a developer's aid).
    static std::vector<ChestItem> GetChestItems(const std::optional<ItemList>& items);

    const std::vector<ChestItem>& ChestItems() const { return m_chestItems; }
    bool NewItemTeaserOn() const { return m_newItemTeaserOn; }

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnDisable() override;

    void GenericSetup(bool showGachaView);
    void ResetLook() const;
    void SetupItemView(const ChestItem& chestItem, int itemsRemaining);
    /// Whether the entry is worth a badge: upgradable, or at its cap.
    bool SetupProgressBar(const ChestItem& chestItem) const;
    void Set3dObject(const ChestItem& chestItem) const;
    void UnSeeItem(const ChestItem& chestItem, int resendCallsLeft);
    void CheckPressFeedback();
    /// A finger held on the page lights it, shrinks the icon and draws the item in; let go, all go back.
    void ShowPress(bool pressed);

    Routine ShowNewObject(bool isCharacter);
    Routine SetupTotalView();
    Routine ResendUnseen(ChestItem chestItem, int resendCallsLeft);

    std::vector<ChestItem> m_chestItems;
    int m_nextItemId = 0;
    bool m_finalViewVisible = false;
    bool m_skipGachaView = false;
    bool m_newItemTeaserOn = false;
    float m_itemParentOriginalZ = 0;
    int m_waitingRetries = 0;
    WeakHandle<MainMenuPage> m_mainMenuPageToReturn;
};

} // namespace tussel
