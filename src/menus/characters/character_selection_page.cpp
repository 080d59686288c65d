/*
 * Builds one card per catalog character each time the page is entered and destroys them when it is
 * left, so lock state, level and trophies are read afresh on each visit. A press travels from the
 * card through a callback to the page, which stores the character's id and then hands the
 * character to the menu manager.
 */
#include "menus/characters/character_selection_page.h"

#include "app/pages/main_menu_manager.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_config.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/catalog/tier_collection.h"
#include "menus/characters/character_card.h"
#include "menus/widgets/transform_category.h"

namespace tussel {

void CharacterSelectionPage::Setup(bool isTrainingRoomMode) {
    if (CloseButtonTraining) {
        CloseButtonTraining->SetActive(isTrainingRoomMode);
    }
    if (CloseButtonGameMode) {
        CloseButtonGameMode->SetActive(!isTrainingRoomMode);
    }
}

// Tiers count from 1: with 10 tiers, 1 to 10 give a league name, while 0 and 11 give an empty
// text.
std::string CharacterSelectionPage::UnlockTextFor(std::string_view inventoryId) {
    const int tier = MetaGameConfig::Instance().GetItemUnlockTier(inventoryId);
    const auto& tiers = TierCollection::Current();
    if (tier < 1 || tier > std::ssize(tiers.Tiers())) {
        return {};
    }
    return tiers.GetTier(std::to_string(tier)).LeagueName;
}

void CharacterSelectionPage::OnEnter() {
    if (List) {
        List->SetNormalizedPosition(1, 1);
    }
    if (!ListContent || !CardTemplate) {
        return;
    }
    for (const CharacterVisualData& character : ItemCatalog::Current().Characters()) {
        CharacterCard& card = ListContent->Instantiate(CardTemplate, "Character" + character.UniqueId);
        // The callback holds the page weakly, so a press that arrives after the page is gone does
        // nothing.
        card.Init(
            [page = WeakHandle(*this)](CharacterCard& pressed) {
                if (page) {
                    page->OnCharacterCardClick(pressed);
                }
            },
            character);
        const std::string inventoryId = character.GetInventoryId();
        // A client-only character gets the locked look even when the inventory reports it as
        // unlocked.
        if (InventoryHelpers::ItemIsUnlocked(inventoryId) && !character.ClientOnlyObject) {
            card.InitializeUnlockedCard(character.Icon, InventoryHelpers::GetItemLevel(inventoryId),
                                        InventoryHelpers::GetItemCount(character.GetTrophyId()));
        } else {
            card.InitializeLockedCard(character.Icon, UnlockTextFor(inventoryId), character.ClientOnlyObject);
        }
    }
}

void CharacterSelectionPage::OnExit() {
    // Without this the next OnEnter would add a second set of cards beside the first.
    if (ListContent) {
        TransformCategory::DestroyChildren(*ListContent);
    }
}

void CharacterSelectionPage::OnCharacterCardClick(CharacterCard& card) {
    const CharacterVisualData* character = card.Character();
    if (!character) {
        return;
    }
    m_currentSelectedCard = card;
    // The choice is stored even when there is no menu manager to move on with.
    UserSettings::Set(Setting::SELECTED_CHARACTER, character->UniqueId);
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->MoveToMatchmaking(*character);
    }
}

} // namespace tussel
