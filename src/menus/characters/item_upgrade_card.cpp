/*
 * Keeps one item's card in step with its data. Init comes first, storing the item and callbacks,
 * and then one of the Initialize methods picks the look and decides whether presses count. Level
 * and power points are cached in the card, so they change only through InitializeUnlockedCard or
 * UpdateUIValues, both of which redraw through ShowValues. While enabled, the card is registered
 * with the notification manager, which drives its badge.
 */
#include "menus/characters/item_upgrade_card.h"

#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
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

} // namespace

void ItemUpgradeCard::Init(std::function<void(ItemUpgradeCard&, const ItemData&)> onClickFunction,
                           std::function<void(const ItemData&)> onInfoClickFunction, const ItemData& itemData) {
    m_onClickFunction = std::move(onClickFunction);
    m_onInfoClickFunction = std::move(onInfoClickFunction);
    // The card keeps a pointer and no copy, so the item must outlive the card.
    m_itemData = &itemData;
    // Both looks are filled because Init does not yet know which one will be shown.
    for (const auto& image : {UnlockedItemImage, LockedItemImage}) {
        if (image) {
            image->Source = itemData.Icon;
        }
    }
    for (const auto& name : {UnlockedItemName, LockedItemName}) {
        if (name) {
            name->Text = itemData.VisualName;
        }
    }
}

void ItemUpgradeCard::ShowLook(const WeakHandle<SceneObject>& look) const {
    for (const auto& each : {UnlockedImage, LockedImage, HardLockedImage}) {
        Show(each, each == look);
    }
}

void ItemUpgradeCard::InitializeHardLockedCard() {
    // Dropping the item disables both callbacks and the badge, since each of them checks for it.
    m_itemData = nullptr;
    m_unlocked = false;
    ShowLook(HardLockedImage);
    Show(ExpandedImage, false);
}

void ItemUpgradeCard::InitializeLockedCard(const std::string& leagueName, bool canBeFound) {
    m_unlocked = false;
    ShowLook(LockedImage);
    Show(ExpandedImage, false);
    if (ItemBackground) {
        ItemBackground->Tint = NotFoundBackground;
    }
    for (const auto& object : NotFoundSpecificObjects) {
        Show(object, canBeFound);
    }
    for (const auto& object : UnlockAtLeagueSpecificObjects) {
        Show(object, !canBeFound);
    }
    if (!canBeFound && UnlockAtLeagueText) {
        UnlockAtLeagueText->Text = leagueName;
    }
    if (UnlockedButton) {
        // A locked card loses its button for good: no method here creates another, so the card
        // cannot later become a full unlocked one.
        UnlockedButton->Destroy();
    }
}

void ItemUpgradeCard::InitializeUnlockedCard(int level, int duplicates, int neededDuplicates, bool notificationActive,
                                             bool selected, bool isMaxLevel) {
    m_unlocked = true;
    ShowLook(UnlockedImage);
    Show(ExpandedImage, false);
    if (ItemBackground) {
        // Selection only changes the tint here; raising and expanding the card is left to
        // Selected.
        ItemBackground->Tint = selected ? SelectedBackground : DefaultBackground;
    }
    ShowNotification(notificationActive);
    m_level = level;
    m_duplicates = duplicates;
    m_neededDuplicates = neededDuplicates;
    m_isMaxLevel = isMaxLevel;
    ShowValues();
}

void ItemUpgradeCard::UpdateUIValues() {
    if (!m_unlocked || !m_itemData) {
        return;
    }
    // Reads the item's current values again, for example after an upgrade has changed them.
    const UpgradeValues values = ReadUpgradeValues(*m_itemData);
    m_level = values.Level;
    m_duplicates = values.Duplicates;
    m_neededDuplicates = values.NeededDuplicates;
    m_isMaxLevel = values.IsMaxLevel;
    ShowValues();
}

void ItemUpgradeCard::ShowValues() const {
    if (LevelText) {
        LevelText->Text = "LVL " + std::to_string(m_level);
    }
    if (Progress) {
        Progress->IsMaxLevel = m_isMaxLevel;
        Progress->SetFill(static_cast<float>(m_duplicates), m_neededDuplicates);
    }
    // With 10 needed, 10 or 12 duplicates make the card ready and 9 do not. At the maximum level
    // it stays on "INFO" however many are held.
    const bool ready = !m_isMaxLevel && m_duplicates >= m_neededDuplicates;
    if (ItemViewButtonText) {
        ItemViewButtonText->Text = ready ? "UPGRADE" : "INFO";
    }
    if (ItemViewButtonImage) {
        ItemViewButtonImage->Source = ready ? ItemViewReadyToUpgradeIcon : ItemViewNotReadyToUpgradeIcon;
    }
}

void ItemUpgradeCard::Selected(bool selected, bool enableExpand) {
    if (ItemBackground) {
        ItemBackground->Tint = selected ? SelectedBackground : DefaultBackground;
    }
    // Without enableExpand only the tint changes, and the card keeps its height and button state.
    if (!enableExpand) {
        return;
    }
    Show(ExpandedImage, selected);
    if (UnlockedButton) {
        // The selected card's button is switched off, so pressing it again does not select it
        // twice.
        UnlockedButton->Interactable = !selected;
    }
    auto& area = Owner().Get<RectTransform>();
    const Vector2 position = area.AnchoredPosition();
    // The height is computed from the default and not from the current position, so repeated calls
    // do not add up: a default of -200 gives -148.6 when selected and -200 when not. The x given
    // by the row is kept.
    area.SetAnchoredPosition({position.x, DefaultPositionY + (selected ? ExpandedPositionDeltaY : 0)});
}

// Leaves the tint and the raised position as they are; only Selected resets those.
void ItemUpgradeCard::CloseExpandedImage() const {
    Show(ExpandedImage, false);
    if (UnlockedButton) {
        UnlockedButton->Interactable = true;
    }
}

void ItemUpgradeCard::OnEnable() {
    NewNotificationManager::GetInstance().AddToNotificationList(*this);
    // Catches up on changes that came while the card was disabled and unregistered.
    UpdateNotification();
}

void ItemUpgradeCard::OnDisable() {
    // The manager may already be gone when the card is disabled, so it is looked up in the form
    // that can return null.
    if (NewNotificationManager* badges = NewNotificationManager::TryGetInstance()) {
        badges->RemoveFromNotificationList(*this);
    }
}

bool ItemUpgradeCard::IsNew() const {
    const NewNotificationManager* badges = NewNotificationManager::TryGetInstance();
    return m_itemData && badges && badges->IsNewItem(m_itemData->UniqueId);
}

void ItemUpgradeCard::ShowNotification(bool shown) const {
    // Without an item the badge stays hidden whatever the caller asks for.
    Show(NotificationCircle, shown && m_itemData);
}

void ItemUpgradeCard::OnCardClick() {
    if (m_unlocked && m_itemData && m_onClickFunction) {
        m_onClickFunction(*this, *m_itemData);
    }
}

void ItemUpgradeCard::OnInfoButtonClick() const {
    if (m_itemData && m_onInfoClickFunction) {
        m_onInfoClickFunction(*m_itemData);
    }
}

} // namespace tussel
