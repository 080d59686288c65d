/*
 * Runs the screen where a player looks at one character, picks its weapon and hat, and buys
 * upgrades. SetupCharacter stores the character and calls OnInventoryUpdated, which builds the
 * cards once and then redraws; later inventory changes come in through the same method.
 * m_currentItemData decides the view: null means the character itself, otherwise one weapon or
 * hat, and Target and the upgrade request follow it. An upgrade goes out as a purchase, and a good
 * reply starts the celebration if the page is still current. OnExit drops the subscription, flags
 * and cards, so that the next visit builds them again.
 */
#include "menus/characters/character_menu_page.h"

#include "app/audio/tussel_audio.h"
#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "app/state/application_state.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/render/camera.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/catalog/tier_collection.h"
#include "menus/characters/character_info_popup.h"
#include "menus/characters/character_stats.h"
#include "menus/characters/item_rotator.h"
#include "menus/characters/item_upgrade_card.h"
#include "menus/navigation/tab_manager.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/floating_text_manager.h"
#include "menus/widgets/layouts.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/transform_category.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"
#include "view/characters/character_renderer.h"
#include "view/effects/effects.h"

namespace tussel {
namespace {

constexpr const char* CHEST_BONE = "Skeleton_Chest";
constexpr const char* HEAD_BONE = "Skeleton_HeadAttachment";
constexpr const char* HAND_BONE = "Skeleton_RightHandAttachment";

void Show(const WeakHandle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const WeakHandle<Label>& label, std::string text) {
    if (label) {
        label->Text = std::move(text);
    }
}

/// Level 0 reads the first entry, and levels past the end repeat the last.
AttackDefenseConfig AtLevel(const std::vector<AttackDefenseConfig>& table, int level) {
    if (table.empty()) {
        return {};
    }
    // With 3 entries, levels 0 and 1 give index 0, level 2 gives 1, and level 3 or more gives 2.
    const int index = std::min(std::max(level, 1), static_cast<int>(table.size())) - 1;
    return table[index];
}

// An item that is not a WeaponData is taken to be a HatData without a check, so a third kind of
// item would need its own branch. The result is null when the item's spec has no settings;
// otherwise it points into the spec and is not a copy.
const std::vector<AttackDefenseConfig>* TableOf(const ItemData& item) {
    if (const auto* weapon = dynamic_cast<const WeaponData*>(&item)) {
        const SpecialAttackSpec* spec = weapon->WeaponSpec.Settings();
        return spec ? &spec->AttackDefense : nullptr;
    }
    const SuperAbilitySpec* spec = static_cast<const HatData&>(item).HatSpec.Settings();
    return spec ? &spec->AttackDefense : nullptr;
}

// The pointers lead into the character's own lists, so they hold only while the character lives
// and those lists stay unchanged. The order is that of the lists, and BuildCards relies on it to
// choose the first selected card.
std::vector<const ItemData*> ItemsOf(const CharacterVisualData& character, ItemData::ItemType kind) {
    std::vector<const ItemData*> items;
    if (kind == ItemData::ItemType::Weapon) {
        for (const WeaponData& weapon : character.Weapons) {
            items.push_back(&weapon);
        }
    } else {
        for (const HatData& hat : character.Hats) {
            items.push_back(&hat);
        }
    }
    return items;
}

} // namespace

// Listening starts here, but an inventory update that comes before SetupCharacter refreshes only
// the currency labels, because OnInventoryUpdated stops when no character is set.
void CharacterMenuPage::OnEnter() {
    m_inventorySubscription = MetaGameConfig::Instance().Inventory.OnUpdated.Add([this] { OnInventoryUpdated(); });
    NewNotificationManager::GetInstance().AddToNotificationList(*this);
    if (Tabs) {
        Tabs->Initialize(true);
    }
}

// Keeps the character's address, so the catalog entry must outlive the visit. The cards are built
// for the first character set up after OnExit; m_pageInitialized then keeps them until the next
// exit.
void CharacterMenuPage::SetupCharacter(const CharacterVisualData& characterVisualsData) {
    m_characterVisualsData = &characterVisualsData;
    m_characterServerId = characterVisualsData.GetServerId();
    m_characterPointId = characterVisualsData.GetServerPointId();
    const std::string weapon = characterVisualsData.Weapons.empty() ? "" : characterVisualsData.Weapons[0].UniqueId;
    const std::string hat = characterVisualsData.Hats.empty() ? "" : characterVisualsData.Hats[0].UniqueId;
    Renderer->ChangeCharacter(characterVisualsData.UniqueId, weapon, hat);
    Renderer->SetCharacterPosition(*TargetRenderParent);
    if (CharacterIcon) {
        CharacterIcon->Source = characterVisualsData.RoundIcon;
    }
    if (InfoPopup) {
        InfoPopup->Setup(characterVisualsData.Description, characterVisualsData.Icon);
    }
    if (Rotator) {
        // The rotator gets its object only after ChangeCharacter has been called for the new
        // character.
        Rotator->SetRotateableObject(Renderer->GetCharacter());
    }
    Show(BlobShadow, true);
    // Must be set before the call below, which otherwise returns after the currency labels and
    // builds no cards.
    m_characterInitialized = true;
    OnInventoryUpdated();
}

void CharacterMenuPage::SetExitButton(bool exitToMainMenu) {
    Show(ExitToMainMenuButton, exitToMainMenu);
    Show(ExitToCharacterCollectionButton, !exitToMainMenu);
    // Remembered so that EnableItemView hides and brings back just the exit button chosen here,
    // and not the other one.
    m_characterMenuExitButton = exitToMainMenu ? ExitToMainMenuButton : ExitToCharacterCollectionButton;
}

// Serves both the first drawing and each later change. Existing cards refresh their values first,
// since SetupUIValues and SetStats read levels back from the selected cards. The character's
// values are read anew into m_character before anything shows them.
void CharacterMenuPage::OnInventoryUpdated() {
    SetText(SoftCurrencyText, std::to_string(InventoryHelpers::GetItemCount("Coin")));
    SetText(HardCurrencyText, std::to_string(InventoryHelpers::GetItemCount("Gem")));
    if (m_pageInitialized) {
        for (const WeakHandle<ItemUpgradeCard>& card : m_itemUpgradeCards) {
            if (card) {
                card->UpdateUIValues();
            }
        }
    }
    if (!m_characterInitialized) {
        return;
    }
    m_character = ReadUpgradeValues(*m_characterVisualsData);
    UpdateNotification();
    SetText(TrophyCount, std::to_string(InventoryHelpers::GetItemCount(m_characterVisualsData->GetTrophyId())));
    // The first pass after an exit builds both rows and opens the weapon tab. Later passes keep
    // the cards, and with them the player's selection.
    if (!m_pageInitialized) {
        BuildCards(ItemsOf(*m_characterVisualsData, ItemData::ItemType::Weapon), *WeaponCardsLayoutParent,
                   m_currentSelectedWeaponCard);
        BuildCards(ItemsOf(*m_characterVisualsData, ItemData::ItemType::Hat), *HatCardsLayoutParent,
                   m_currentSelectedHatCard);
        WeaponTabPressed();
        m_pageInitialized = true;
    }
    SetupUIValues();
}

// Replaces one row of cards and reports through `selected` which card starts out chosen. That
// handle refers to the page's weapon or hat selection, so it is emptied first, and it stays empty
// if none of the items is unlocked; its readers check for that.
void CharacterMenuPage::BuildCards(const std::vector<const ItemData*>& items, SceneObject& parent,
                                   WeakHandle<ItemUpgradeCard>& selected) {
    for (SceneObject* child : TransformCategory::GetChildren(parent, false)) {
        child->SetActive(false);
    }
    TransformCategory::DestroyChildren(parent);
    selected = {};
    const auto& tiers = TierCollection::Current().Tiers();
    for (const ItemData* item : items) {
        ItemUpgradeCard& card = parent.Instantiate(ItemUpgradeCardView, item ? item->UniqueId : "Empty");
        m_itemUpgradeCards.push_back(card);
        if (!item) {
            card.InitializeHardLockedCard();
            continue;
        }
        // The handlers hold the page weakly, so a card does not keep the page alive.
        card.Init([page = WeakHandle(*this)](ItemUpgradeCard& pressed,
                                             const ItemData& data) { page->OnItemCardClick(pressed, data); },
                  [page = WeakHandle(*this)](const ItemData& data) { page->OnItemInfoClick(data); }, *item);
        if (InventoryHelpers::ItemIsUnlocked(item->GetInventoryId())) {
            const UpgradeValues values = ReadUpgradeValues(*item);
            // True only for the first unlocked item, as `selected` is filled right after it. If
            // the items are locked, unlocked, unlocked, the second one is chosen.
            const bool isSelected = !selected;
            card.InitializeUnlockedCard(values.Level, values.Duplicates, values.NeededDuplicates, card.IsNew(),
                                        isSelected, values.IsMaxLevel);
            if (isSelected) {
                selected = card;
            }
        } else {
            const int tier = MetaGameConfig::Instance().GetItemUnlockTier(item->GetInventoryId());
            // Tiers count from 1, so with 5 tiers only 1 to 5 are in the catalog. A number outside
            // that range leaves the league name blank.
            const bool inCatalog = tier >= 1 && tier <= static_cast<int>(tiers.size());
            // With 5 tiers and an item of tier 3, a player in tier 2 gets false and one in tier 3
            // gets true. An item whose tier is outside the catalog always gets true.
            const bool canBeFound = !inCatalog || MetaGameClient::Instance().PlayerTier() >= tier;
            card.InitializeLockedCard(inCatalog ? UnlockLeagueName(*item) : "", canBeFound);
        }
    }
    LayOutCards();
}

void CharacterMenuPage::LayOutCards() const {
    for (const auto& row : LayoutGroups) {
        if (row) {
            row->Layout();
        }
    }
}

// What the page is about right now: the item in the item view, else the character. SetupCharacter
// must have run, because the character is dereferenced when no item is set.
const DataObject& CharacterMenuPage::Target() const {
    return m_currentItemData ? static_cast<const DataObject&>(*m_currentItemData) : *m_characterVisualsData;
}

std::string CharacterMenuPage::ShownName() const {
    return Target().VisualName;
}

// Redraws name, level, progress, upgrade button and stats for the current target. The character's
// numbers come from m_character, so that must be fresh before this runs; an item's come from the
// selected card of its kind, or from the inventory if no card is selected.
void CharacterMenuPage::SetupUIValues() {
    if (!m_characterVisualsData) {
        return;
    }
    UpgradeValues values = m_character;
    if (m_currentItemData) {
        const auto& selected = m_currentItemData->Kind() == ItemData::ItemType::Hat ? m_currentSelectedHatCard
                                                                                    : m_currentSelectedWeaponCard;
        values = selected ? selected->GetItemValues() : ReadUpgradeValues(*m_currentItemData);
    }
    const bool withCharacter = !m_currentItemData;
    SetText(TargetName, ToUpper(ShownName()));
    SetText(TargetLevel, "LVL " + std::to_string(values.Level));
    if (Progress) {
        Progress->IsMaxLevel = values.IsMaxLevel;
        Progress->SetFill(static_cast<float>(values.Duplicates), values.NeededDuplicates);
    }
    const bool enough = values.Duplicates >= values.NeededDuplicates;
    // The price is looked up by the present level, so at level 3 it is for the step to level 4,
    // the one the button names.
    const auto cost = MetaGameConfig::Instance().GetUpgradeCost(Target().GetInventoryId(), values.Level);
    SetupUpgradeButton(enough, values.Level, LevelCapOf(Target()), cost.CoinPrice);
    SetStats(withCharacter, enough);
}

// Gives the button one of its states: gone at the level cap, plain while power points are short,
// or coloured and bouncing once there are enough. Missing coins change only the colour of the
// price. The button stays up in both shortages, and OnUpgradeButtonClicked answers the press with
// a message.
void CharacterMenuPage::SetupUpgradeButton(bool enoughDuplicates, int currentLevel, int levelCap,
                                           std::int64_t coinPrice) {
    if (currentLevel >= levelCap) {
        Show(UpgradeButton ? WeakHandle<SceneObject>(UpgradeButton->Owner()) : WeakHandle<SceneObject>(), false);
        Show(MaxLevelTextObject, true);
        if (UpgradeButtonImage) {
            UpgradeButtonImage->Tint = UpgradeButtonDefaultColor;
        }
        // The bounce is stopped here too, since the upgrade that reached the cap may have left it
        // playing.
        if (UpgradeButtonBouncyAnimation) {
            UpgradeButtonBouncyAnimation->Cancel();
        }
        return;
    }
    if (UpgradeButton) {
        UpgradeButton->Owner().SetActive(true);
    }
    Show(MaxLevelTextObject, false);
    if (UpgradeButtonImage) {
        UpgradeButtonImage->Tint = enoughDuplicates ? UpgradeButtonUpgradeColor : UpgradeButtonDefaultColor;
    }
    if (UpgradeText) {
        UpgradeText->Text = "UPGRADE TO LVL " + std::to_string(currentLevel + 1);
        UpgradeText->Tint = enoughDuplicates ? UpgradeTextUpgradeColor : UpgradeTextDefaultColor;
    }
    if (UpgradeCostText) {
        UpgradeCostText->Text = std::to_string(coinPrice);
        // Coins are judged only when the points suffice. With a price of 100 and 80 coins held,
        // the price gets the missing colour if there are enough points, and the default one if
        // not.
        const bool missingCoins = enoughDuplicates && InventoryHelpers::GetItemCount("Coin") < coinPrice;
        UpgradeCostText->Tint = missingCoins ? CostTextMissingCoinsColor : CostTextDefaultColor;
    }
    if (UpgradeButtonBouncyAnimation) {
        if (!enoughDuplicates) {
            UpgradeButtonBouncyAnimation->Cancel();
        } else {
            UpgradeButtonBouncyAnimation->Play();
        }
    }
}

// Sums what the shown level gives and works out what the next one would add. The character counts
// only in the character view, while the selected weapon and hat count in both. The gain stays zero
// until the target has enough duplicates.
void CharacterMenuPage::SetStats(bool withCharacter, bool enoughDuplicates) const {
    AttackDefenseConfig total;
    AttackDefenseConfig gain;
    const auto add = [&total](const AttackDefenseConfig& value) {
        total.Attack += value.Attack;
        total.Defense += value.Defense;
    };
    // The gain is assigned and not summed, because a view has a single upgrade target. With attack
    // 10, 12 and 15 for levels 1 to 3, level 2 gives a gain of 3. At level 3 the next level
    // repeats the last entry, so the gain is 0.
    const auto nextLevelGain = [&gain](const std::vector<AttackDefenseConfig>& table, int level) {
        const AttackDefenseConfig now = AtLevel(table, level);
        const AttackDefenseConfig next = AtLevel(table, level + 1);
        gain = {next.Attack - now.Attack, next.Defense - now.Defense};
    };
    if (withCharacter) {
        if (const CharacterSpec* spec = m_characterVisualsData->CharacterSpec.Settings()) {
            add(AtLevel(spec->AttackDefense, m_character.Level));
            if (enoughDuplicates) {
                nextLevelGain(spec->AttackDefense, m_character.Level);
            }
        }
    }
    for (const auto& card : {m_currentSelectedWeaponCard, m_currentSelectedHatCard}) {
        if (!card || !card->Item()) {
            continue;
        }
        const ItemData& item = *card->Item();
        const char* kind = item.Kind() == ItemData::ItemType::Weapon ? "weapon" : "hat";
        const auto items = ItemsOf(*m_characterVisualsData, item.Kind());
        // The item must be among this character's own, matched by id. One that isn't, or that has
        // no table, is logged and adds nothing to the totals.
        const bool listed =
            std::ranges::any_of(items, [&item](const ItemData* each) { return each->UniqueId == item.UniqueId; });
        const std::vector<AttackDefenseConfig>* table = listed ? TableOf(item) : nullptr;
        if (!table) {
            Log::Error("Didn't find attack/defense stats for {} \"{}\".", kind, item.UniqueId);
            continue;
        }
        const int level = card->GetItemValues().Level;
        add(AtLevel(*table, level));
        // In the character view m_currentItemData is null, so the selected items add to the totals
        // but leave the character's gain alone.
        if (m_currentItemData && m_currentItemData->UniqueId == item.UniqueId && enoughDuplicates) {
            nextLevelGain(*table, level);
        }
    }
    if (AttackStats) {
        AttackStats->SetValues(total.Attack, gain.Attack);
    }
    if (DefenseStats) {
        DefenseStats->SetValues(total.Defense, gain.Defense);
    }
}

void CharacterMenuPage::WeaponTabPressed() {
    ShowTab(true, ": Weapon Tab", ": Hat Tab");
}

void CharacterMenuPage::HatTabPressed() {
    ShowTab(false, ": Hat Tab", ": Weapon Tab");
}

// Switches the visible row and reports the change to analytics. Each tab names the other as the
// one it came from. The rows are laid out last, after their visibility has changed.
void CharacterMenuPage::ShowTab(bool weapons, const char* to, const char* from) {
    OrvaneSession::SendAnalytics("Menu entered", {{"To", Owner().Name + to}, {"From", Owner().Name + from}});
    if (Tabs) {
        Tabs->TabButtonPressed(weapons ? WeaponTabIndex : HatTabIndex);
    }
    Show(WeaponCardsLayoutParent, weapons);
    Show(HatCardsLayoutParent, !weapons);
    // An expanded image on either selected card is closed, so none stays open over the other tab.
    for (const auto& card : {m_currentSelectedWeaponCard, m_currentSelectedHatCard}) {
        if (card) {
            card->CloseExpandedImage();
        }
    }
    LayOutCards();
}

// Marks a tab when at least one of this character's items of that kind is new. The item lists are
// read instead of the cards, so it also works before the cards are built.
void CharacterMenuPage::UpdateNotification() {
    const NewNotificationManager* badges = NewNotificationManager::TryGetInstance();
    if (!m_characterVisualsData || !badges) {
        return;
    }
    for (const auto kind : {ItemData::ItemType::Weapon, ItemData::ItemType::Hat}) {
        const auto items = ItemsOf(*m_characterVisualsData, kind);
        const bool news =
            std::ranges::any_of(items, [badges](const ItemData* item) { return badges->IsNewItem(item->UniqueId); });
        Show(kind == ItemData::ItemType::Weapon ? WeaponTabNotification : HatTabNotification, news);
    }
}

// Makes the pressed card the selected one of its kind, removes its new mark, and changes only that
// item on the preview. The other kind keeps its selection, and SetupUIValues then sums the stats
// with the new item.
void CharacterMenuPage::OnItemCardClick(ItemUpgradeCard& card, const ItemData& itemData) {
    NewNotificationManager::GetInstance().RemoveItem(itemData.UniqueId);
    const bool hat = itemData.Kind() == ItemData::ItemType::Hat;
    WeakHandle<ItemUpgradeCard>& selected = hat ? m_currentSelectedHatCard : m_currentSelectedWeaponCard;
    // The old card is deselected before the new one is selected. If both are the same card, this
    // order leaves it selected; the reverse would leave it deselected.
    if (selected) {
        selected->Selected(false, true);
    }
    card.Selected(true, true);
    selected = card;
    if (hat) {
        Renderer->ChangeHatOnly(itemData.UniqueId);
        StartEffect(HEAD_BONE);
    } else {
        Renderer->ChangeWeaponOnly(itemData.UniqueId);
        StartEffect(HAND_BONE);
    }
    SetupUIValues();
}

// The bone counts only in the character view. In the item view the effect goes on the item itself,
// so the celebration can pass the chest bone in both views. A missing bone or item means no
// effect.
void CharacterMenuPage::StartEffect(const char* bone) {
    SceneObject* parent = m_characterViewActive ? Renderer->GetBone(bone) : Renderer->GetItem();
    if (!parent) {
        return;
    }
    if (SceneObject* effect = Effects::Attach(WeaponChangedEffect, *parent)) {
        effect->SetLayerRecursively(OFFSTAGE_LAYER);
        // Remembered so that ClearEffects can remove it when the view changes or the page is left.
        m_effects.push_back(*effect);
    }
}

void CharacterMenuPage::StartConfetti() {
    SceneObject* parent = m_characterViewActive ? Renderer->GetCharacter() : Renderer->GetItem();
    if (!parent) {
        return;
    }
    // Attached beside the model, to its parent, so the confetti is not a child of the object that
    // the rotator was given.
    if (SceneObject* effect = Effects::Attach(ConfettiEffect, *parent->Parent())) {
        effect->SetLayerRecursively(OFFSTAGE_LAYER);
        m_effects.push_back(*effect);
    }
}

// An effect may already be gone by now, so each handle is checked before it is destroyed. Floating
// messages are cleared along with the effects.
void CharacterMenuPage::ClearEffects() {
    for (const WeakHandle<SceneObject>& effect : m_effects) {
        if (effect) {
            effect->Destroy();
        }
    }
    m_effects.clear();
    if (FloatingTextManager* toast = FloatingTextManager::Instance()) {
        toast->ClearTexts();
    }
}

void CharacterMenuPage::OnItemInfoClick(const ItemData& itemData) {
    // Set before the two calls below: SetupItemView ends in SetupUIValues, which would still
    // describe the character if this were null.
    m_currentItemData = &itemData;
    EnableItemView(true);
    SetupItemView(itemData);
}

// Switches widgets, view flag and analytics between the two views, but leaves the 3D preview to
// SetupItemView and CloseItemView. Effects from the view being left are cleared at the end.
void CharacterMenuPage::EnableItemView(bool enable) {
    // Forgetting the item makes Target return the character again. The id in ApplicationState is
    // cleared with it, so that no item is remembered once its view is closed.
    if (!enable) {
        m_currentItemData = nullptr;
        ApplicationState::Instance().SelectedCharacterMenuItem.clear();
    }
    const char* item = ": Item View";
    const char* character = ": Character View";
    OrvaneSession::SendAnalytics("Menu entered", {{"To", Owner().Name + (enable ? item : character)},
                                                  {"From", Owner().Name + (enable ? character : item)}});
    m_characterViewActive = !enable;
    for (const auto& object : {m_characterMenuExitButton, Trophies, InfoButton, CharacterItemAreaView}) {
        Show(object, !enable);
    }
    for (const auto& object : {ItemViewExitButton, ItemView, CharacterIconObject}) {
        Show(object, enable);
    }
    ClearEffects();
}

// Shows the item alone on the preview and records its id in ApplicationState. The renderer must
// switch to the item before it is positioned and handed to the rotator, because GetItem is asked
// for the object just shown.
void CharacterMenuPage::SetupItemView(const ItemData& item) {
    ApplicationState::Instance().SelectedCharacterMenuItem = item.UniqueId;
    const bool hat = item.Kind() == ItemData::ItemType::Hat;
    if (hat) {
        Renderer->ShowHatOnly(item.UniqueId);
    } else {
        Renderer->ShowWeaponOnly(item.UniqueId);
    }
    // A weapon shows only its attack and a hat only its defense. CloseItemView turns both back on.
    Show(AttackStats ? WeakHandle<SceneObject>(AttackStats->Owner()) : WeakHandle<SceneObject>(), !hat);
    Show(DefenseStats ? WeakHandle<SceneObject>(DefenseStats->Owner()) : WeakHandle<SceneObject>(), hat);
    Renderer->SetItemPosition(*TargetRenderParent, item);
    if (Rotator) {
        Rotator->SetRotateableObject(Renderer->GetItem());
    }
    Show(BlobShadow, false);
    SetupUIValues();
    SetText(ItemDescriptionTitle, item.VisualName);
    SetText(ItemDescriptionText, item.Description);
}

// EnableItemView comes first because it clears m_currentItemData; the SetupUIValues call further
// down then writes the character's name, level and stats instead of the item's.
void CharacterMenuPage::CloseItemView() {
    EnableItemView(false);
    Renderer->ToggleCharacterRenderer(true);
    if (Rotator) {
        Rotator->SetRotateableObject(Renderer->GetCharacter());
    }
    Show(BlobShadow, true);
    SetupUIValues();
    for (const auto& stats : {AttackStats, DefenseStats}) {
        if (stats) {
            stats->Owner().SetActive(true);
        }
    }
}

// Opens the item view without a press on a card. If the cards exist, the item's card is first made
// the selected one of its kind, as SetupUIValues takes an item's level from there. Without cards,
// it goes straight to the item view.
void CharacterMenuPage::OpenItemViewImmediately(const ItemData& itemData) {
    if (m_pageInitialized) {
        for (const WeakHandle<ItemUpgradeCard>& card : m_itemUpgradeCards) {
            if (!card) {
                continue;
            }
            card->UpdateUIValues();
            // Compared by address and not by id, so itemData must be the very object that the card
            // holds.
            if (card->Item() != &itemData) {
                continue;
            }
            if (itemData.Kind() == ItemData::ItemType::Hat) {
                m_currentSelectedHatCard = *card;
                HatTabPressed();
            } else {
                m_currentSelectedWeaponCard = *card;
            }
            break;
        }
    }
    OnItemInfoClick(itemData);
}

void CharacterMenuPage::OpenCharacterInfoPopup() const {
    if (InfoPopup) {
        InfoPopup->Open();
    }
}

// Starts training with the item on view, and the first listed one for the other kind: from a hat's
// view, that hat and Weapons[0]. In the character view both are the first listed. An empty list
// gives a blank id. SetupCharacter must have run.
void CharacterMenuPage::StartItemTutorial() const {
    const CharacterVisualData& character = *m_characterVisualsData;
    const bool weapon = m_currentItemData && m_currentItemData->Kind() == ItemData::ItemType::Weapon;
    const bool hat = m_currentItemData && m_currentItemData->Kind() == ItemData::ItemType::Hat;
    const std::string weaponId =
        weapon ? m_currentItemData->UniqueId : (character.Weapons.empty() ? "" : character.Weapons[0].UniqueId);
    const std::string hatId =
        hat ? m_currentItemData->UniqueId : (character.Hats.empty() ? "" : character.Hats[0].UniqueId);
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->StartItemTraining(character.UniqueId, weaponId, hatId, ApplicationState::MainMenuView::CharacterMenu);
    }
}

// Checks the target's price against the inventory and sends one purchase request. Nothing is spent
// or raised locally; new counts come in through the inventory update. The flag tested first lets
// only one request be under way at a time.
void CharacterMenuPage::OnUpgradeButtonClicked() {
    if (m_upgradeRequestInProgress || !m_characterVisualsData) {
        return;
    }
    const DataObject& target = Target();
    const std::string targetId = target.GetInventoryId();
    const std::string pointId = target.GetServerPointId();
    const auto& inventory = MetaGameConfig::Instance().Inventory;
    // An item's count in the inventory is its level, so the level comes from there and not from
    // the labels.
    const int level = static_cast<int>(inventory.GetItemCount(targetId));
    const auto cost = MetaGameConfig::Instance().GetUpgradeCost(targetId, level);
    const std::string name = target.VisualName;
    // Points are tested before coins, so a player short of both is told about the points. A
    // negative price passes both tests, as a count of 0 is not below -1, and is stopped after
    // them.
    if (inventory.GetItemCount(pointId) < cost.PowerPointPrice) {
        OrvaneSession::SendAnalytics(MISSING_POWER_POINTS_EVENT_NAME, {{"Target name", name}});
        FloatingTextManager::Instance()->ShowNewMessage(NOT_ENOUGH_POINTS_TOAST, true);
        Log::Info(">>> NOT ENOUGH POINTS <<<");
        return;
    }
    if (inventory.GetItemCount("Coin") < cost.CoinPrice) {
        OrvaneSession::SendAnalytics(MISSING_COINS_EVENT_NAME, {{"Target name", name}});
        FloatingTextManager::Instance()->ShowNewMessage(NOT_ENOUGH_COINS_TOAST, true);
        Log::Info(">>> NOT ENOUGH COINS <<<");
        return;
    }
    // The configuration has already logged a missing price; a negative payment must never go out.
    if (cost.CoinPrice < 0 || cost.PowerPointPrice < 0) {
        return;
    }
    // A price of 0 passes the tests above even when nothing is held, so the presence of all three
    // is checked before server items are asked for.
    for (const std::string& held : {targetId, std::string("Coin"), pointId}) {
        if (!inventory.TryGetItem(held)) {
            Log::Error("Cannot pay for the upgrade of \"{}\": \"{}\" is not held.", targetId, held);
            return;
        }
    }
    // One unit of the target is one level: at level 3 the request asks for 1 more, not for 4.
    ItemList items = {inventory.GetServerItemWithCount(targetId, 1)};
    ItemList payments = {inventory.GetServerItemWithCount("Coin", cost.CoinPrice),
                         inventory.GetServerItemWithCount(pointId, cost.PowerPointPrice)};
    // Set before sending, so that a reply arriving during the call itself would still find the
    // flag set and clear it.
    m_upgradeRequestInProgress = true;
    Show(UpgradeWaitingObject, true);
    MetaGameClient::Instance().SendPurchaseRequest(std::move(items), std::move(payments),
                                                   WeakHandle<const Trackable>(*this),
                                                   [page = WeakHandle(*this)](const std::optional<ItemList>& granted) {
                                                       page->OnUpgradeReplied(granted.has_value());
                                                   });
}

// Ends the wait and, on success, celebrates. The labels are not touched here, because
// OnInventoryUpdated redraws them when the inventory changes.
void CharacterMenuPage::OnUpgradeReplied(bool succeeded) {
    // Cleared before the result is looked at, so a failed purchase can be tried again.
    m_upgradeRequestInProgress = false;
    Show(UpgradeWaitingObject, false);
    if (!succeeded) {
        return;
    }
    OrvaneSession::SendAnalytics(UPGRADE_SUCCESS_EVENT_NAME, {{"Target name", ShownName()}});
    // A reply that comes after the page was left finds its preview gone.
    const MainMenuManager* manager = MainMenuManager::Instance();
    if (manager && manager->CurrentMenu() == this && m_characterInitialized) {
        StartRoutine(UpgradeCelebration());
    }
}

// Runs over several frames: the character view plays the victory pose for a set time, and the item
// view spins the item. Both add sound, an effect and confetti.
Routine CharacterMenuPage::UpgradeCelebration() {
    for (const auto& stats : {AttackStats, DefenseStats}) {
        // The item view hides one of the two stats, and only a visible one bounces.
        if (stats && stats->Owner().IsActiveInScene()) {
            stats->Bounce();
        }
    }
    if (m_characterViewActive) {
        TusselAudio::Play("ui/fanfare");
        StartEffect(CHEST_BONE);
        Renderer->SetAnimation("Victory");
        StartConfetti();
        co_await Wait::Seconds(CHARACTER_CELEBRATION_SECONDS);
        // After the pose, a character with no preview animation is reset, and one with another
        // animation goes back to it. If the preview is "Victory" itself, it is left playing and
        // not started again.
        const std::string& preview = m_characterVisualsData->PreviewAnimation;
        if (preview.empty()) {
            Renderer->SetAnimation("ResetState");
        } else if (preview != "Victory") {
            Renderer->SetAnimation(preview);
        }
    } else {
        TusselAudio::Play("ui/reward");
        if (Rotator) {
            Rotator->ForceNewVelocity(ITEM_CELEBRATION_SPIN);
        }
        StartEffect(CHEST_BONE);
        StartConfetti();
        co_await Wait::NextFrame();
    }
}

// Takes down what the visit set up. The subscription goes first, so that no inventory update can
// rebuild cards while the rest is cleared.
void CharacterMenuPage::OnExit() {
    m_inventorySubscription = {};
    if (NewNotificationManager* badges = NewNotificationManager::TryGetInstance()) {
        badges->RemoveFromNotificationList(*this);
    }
    // With both flags down, the next SetupCharacter builds new cards, and a late purchase reply
    // starts no celebration.
    m_characterInitialized = false;
    m_pageInitialized = false;
    m_itemUpgradeCards.clear();
    m_currentSelectedWeaponCard = {};
    m_currentSelectedHatCard = {};
    // Ends a celebration that is still waiting, which would otherwise go on to change the
    // preview's animation after the exit.
    StopAllRoutines();
    // Only the waiting mark is hidden. m_upgradeRequestInProgress stays as it is, so a purchase
    // still under way blocks another one until its reply comes.
    Show(UpgradeWaitingObject, false);
    for (const auto& parent : {WeaponCardsLayoutParent, HatCardsLayoutParent}) {
        if (parent) {
            TransformCategory::DestroyChildren(*parent);
        }
    }
    ClearEffects();
}

} // namespace tussel
