#pragma once

/// One weapon or hat of the character menu's two tabs: held (level, power points, badge, selection), locked (where it
/// can be found), or hard-locked for a slot without an item. Only a held card can be pressed; the selected card is
/// raised and shows the button into the item's own view.

#include "engine/scene/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/art/sprite.h"
#include "menus/characters/upgrade_values.h"
#include "menus/notifications/new_notification_manager.h"

#include <functional>

namespace tussel {

class BasicButton;
class Image;
class Label;
class ProgressBar;
struct ItemData;

class ItemUpgradeCard final : public Component, public INotification {
public:
    WeakHandle<SceneObject> ExpandedImage;
    WeakHandle<SceneObject> UnlockedImage;
    WeakHandle<SceneObject> LockedImage;
    WeakHandle<SceneObject> HardLockedImage;
    WeakHandle<Image> UnlockedItemImage;
    WeakHandle<Label> UnlockedItemName;
    WeakHandle<Label> LevelText;
    WeakHandle<SceneObject> NotificationCircle;
    WeakHandle<ProgressBar> Progress;
    WeakHandle<Image> LockedItemImage;
    WeakHandle<Label> LockedItemName;
    WeakHandle<Label> UnlockAtLeagueText;
    std::vector<WeakHandle<SceneObject>> UnlockAtLeagueSpecificObjects;
    std::vector<WeakHandle<SceneObject>> NotFoundSpecificObjects;
    WeakHandle<Image> ItemBackground;
    Color SelectedBackground;
    Color DefaultBackground;
    Color NotFoundBackground;
    WeakHandle<BasicButton> UnlockedButton;
    WeakHandle<Image> ItemViewButtonImage;
    Sprite ItemViewReadyToUpgradeIcon;
    Sprite ItemViewNotReadyToUpgradeIcon;
    WeakHandle<Label> ItemViewButtonText;
    /// The y at which its row puts the card; the selected card stands higher by the delta.
    float DefaultPositionY = 0;
    float ExpandedPositionDeltaY = 51.4f;

    void Init(std::function<void(ItemUpgradeCard&, const ItemData&)> onClickFunction,
              std::function<void(const ItemData&)> onInfoClickFunction, const ItemData& itemData);
    void InitializeHardLockedCard();
    void InitializeLockedCard(const std::string& leagueName, bool canBeFound);
    void InitializeUnlockedCard(int level, int duplicates, int neededDuplicates, bool notificationActive, bool selected,
                                bool isMaxLevel);
    /// Held cards only.
    void UpdateUIValues();
    void Selected(bool selected, bool enableExpand);
    void CloseExpandedImage() const;
    UpgradeValues GetItemValues() const { return {m_level, m_duplicates, m_neededDuplicates, m_isMaxLevel}; }
    /// Null before Init and on a hard-locked card, which therefore match no item.
    const ItemData* Item() const { return m_itemData; }
    bool IsNew() const;
    void ShowNotification(bool shown) const;
    /// The badge shows while the item is new.
    void UpdateNotification() override { ShowNotification(IsNew()); }

    void OnCardClick();
    void OnInfoButtonClick() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowLook(const WeakHandle<SceneObject>& look) const;
    void ShowValues() const;

    std::function<void(ItemUpgradeCard&, const ItemData&)> m_onClickFunction;
    std::function<void(const ItemData&)> m_onInfoClickFunction;
    const ItemData* m_itemData = nullptr;
    bool m_unlocked = false;
    int m_level = 0;
    int m_duplicates = 0;
    int m_neededDuplicates = 0;
    bool m_isMaxLevel = false;
};

} // namespace tussel
