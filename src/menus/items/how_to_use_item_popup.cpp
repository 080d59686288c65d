#include "menus/items/how_to_use_item_popup.h"

#include "app/pages/main_menu_manager.h"
#include "app/state/application_state.h"
#include "engine/tween/tween.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/item_catalog.h"

namespace tussel {

void HowToUseItemPopup::Setup(const ItemData& itemData) {
    m_itemData = &itemData;
    if (ItemName) {
        ItemName->Text = itemData.VisualName;
    }
    if (ItemImage) {
        ItemImage->Source = itemData.Icon;
    }
    if (CharacterPortrait) {
        const CharacterVisualData* owner = ItemCatalog::Current().FindOwnerCharacter(itemData.UniqueId);
        CharacterPortrait->Source = owner ? owner->RoundIcon : Sprite();
        CharacterPortrait->Owner().SetActive(owner != nullptr);
    }
}

void HowToUseItemPopup::Bounce() const {
    if (WindowArea && !ScaleAnimationParts.empty()) {
        // A bounce from the size the window has, not a message's growth from nothing: from one item to the next the
        // window stays in sight.
        Tweens::Cancel(*WindowArea);
        Tweens::ScaleThrough(*WindowArea, ScaleAnimationParts, Ease::CubicOut);
    }
}

void HowToUseItemPopup::OnAddToStack() {
    PopupView::OnAddToStack();
    Bounce();
}

void HowToUseItemPopup::OnRemoveFromStack() {
    PopupView::OnRemoveFromStack();
    // The stack tells its element before it lets go of it, and a page change clears the stack before the new page
    // is entered; the next item waits for the end of the frame, when the popup can open again.
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->StartRoutine([manager = WeakHandle(*manager)]() -> Routine {
            co_await Wait::EndOfFrame();
            if (manager) {
                manager->ShowNewItemPopups();
            }
        });
    }
}

void HowToUseItemPopup::ClosePopup() {
    auto& queue = ApplicationState::Instance().NewUnlockedItems;
    if (queue.empty()) {
        if (MainMenuManager* manager = MainMenuManager::Instance()) {
            manager->ClosePopup(*this);
        }
        return;
    }
    Setup(*queue.front());
    Bounce();
    queue.pop_front();
}

void HowToUseItemPopup::StartItemTutorial() const {
    if (!m_itemData) {
        return;
    }
    const CharacterVisualData* owner = ItemCatalog::Current().FindOwnerCharacter(m_itemData->UniqueId);
    MainMenuManager* manager = MainMenuManager::Instance();
    if (!owner || !manager) {
        return;
    }
    const bool weapon = m_itemData->Kind() == ItemData::ItemType::Weapon;
    const std::string weaponId =
        weapon ? m_itemData->UniqueId : (owner->Weapons.empty() ? "" : owner->Weapons[0].UniqueId);
    const std::string hatId = !weapon ? m_itemData->UniqueId : (owner->Hats.empty() ? "" : owner->Hats[0].UniqueId);
    manager->StartItemTraining(owner->UniqueId, weaponId, hatId, ApplicationState::MainMenuView::Main);
}

} // namespace tussel
