/*
 * Builds the collection's cards from the catalog on each entry and counts the unlocked characters
 * on the way. Each character gets a card whose press comes back to OnCharacterCardClick, and then
 * either the collection form with its upgrade values or the locked form. OnExit must empty the
 * grid, because OnEnter only adds to it.
 */
#include "menus/characters/character_collection_page.h"

#include "app/pages/main_menu_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_card.h"
#include "menus/characters/upgrade_values.h"
#include "menus/notifications/new_notification_manager.h"
#include "menus/widgets/transform_category.h"

namespace tussel {

void CharacterCollectionPage::OnEnter() {
    if (ScrollViewArea) {
        ScrollViewArea->SetNormalizedPosition(1, 1);
    }
    int owned = 0;
    const ItemCatalog& catalog = ItemCatalog::Current();
    const NewNotificationManager& badges = NewNotificationManager::GetInstance();
    const auto characters = catalog.Characters();
    for (const CharacterVisualData& character : characters) {
        CharacterCard& card = GridLayout->Instantiate(CardView, "Card " + character.UniqueId);
        card.Owner().SetActive(true);
        card.Init([page = WeakHandle(*this)](CharacterCard& pressed) { page->OnCharacterCardClick(pressed); },
                  character);
        // A client-only character counts as locked whatever the inventory says, and the same flag
        // makes its card a coming-soon one.
        const bool unlocked =
            !character.ClientOnlyObject && InventoryHelpers::ItemIsUnlocked(character.GetInventoryId());
        if (unlocked) {
            ++owned;
            // The badge shows if the character is new or if it has new items.
            const UpgradeValues values = ReadUpgradeValues(character);
            const bool news =
                badges.IsNewCharacter(character.UniqueId) || badges.CharacterHasNewItems(character.UniqueId, catalog);
            card.InitializeCharacterCollectionCard(character.Icon, values.Level, values.Duplicates,
                                                   values.NeededDuplicates, news);
        } else {
            card.InitializeLockedCard(character.Icon, UnlockLeagueName(character), character.ClientOnlyObject);
        }
    }
    if (UnlockedCharactersCount) {
        UnlockedCharactersCount->Text = std::to_string(owned);
    }
    // The total takes in locked and coming-soon characters too: 3 unlocked of 12 reads "3" and "/
    // 12".
    if (TotalCharactersCount) {
        TotalCharactersCount->Text = "/ " + std::to_string(characters.size());
    }
}

void CharacterCollectionPage::OnExit() {
    TransformCategory::DestroyChildren(*GridLayout);
}

void CharacterCollectionPage::OnCharacterCardClick(CharacterCard& card) {
    // The character's new mark is removed before the move to its menu.
    if (MainMenuManager* manager = MainMenuManager::Instance(); manager && card.Character()) {
        NewNotificationManager::GetInstance().RemoveCharacter(card.Character()->UniqueId);
        manager->MoveToCharacterMenu(*card.Character(), false);
    }
}

} // namespace tussel
