/*
 * Reveals the contents of a chest one by one and then shows them together as cards. Init merges
 * the granted items into display entries and resets the views, and must come before the page is
 * entered, because OnEnter reads the skip flag set there. MoveToNextView is the single step
 * forward: from box to first item, through the items, to the total view and at last to the return
 * page. New objects get a silhouette-style teaser view before their reveal. Notable ones also get
 * a badge and an unseen request, retried while the page stays active.
 */
#include "menus/rewards/chest_open_page.h"

#include "app/audio/tussel_audio.h"
#include "app/pages/main_menu_manager.h"
#include "app/state/application_state.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/input/device_input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/notifications/new_notification_manager.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/flash.h"
#include "menus/widgets/progress_bar.h"
#include "menus/widgets/rotations.h"
#include "menus/widgets/transform_category.h"
#include "view/characters/character_renderer.h"
#include "view/effects/effects.h"

namespace tussel {
namespace {

using ObjectType = DataObject::ObjectType;

constexpr float PRESS_LENGTH = 0.1f;
constexpr float TEASER_LENGTH = 1.5f;
constexpr float UNSEEN_RETRY_DELAY = 1;
// Counts the resends after the first request, so at most four requests go out for one item.
constexpr int UNSEEN_RETRIES = 3;

struct Merged {
    const DataObject* Object;
    // Empty until a grant has set it, which keeps "no amount yet" apart from an amount of zero.
    std::optional<int> Amount;
    bool IsNew = false;
};

/// Walks the granted items into one amount per catalog object, in the order first met.
std::vector<Merged> Merge(const ItemList& items) {
    const TusselGameConfig& config = MetaGameConfig::Instance();
    const ItemCatalog& catalog = ItemCatalog::Current();
    std::vector<Merged> merged;
    for (const Item& item : items) {
        // The backend speaks of types; the dictionary turns a type into a name and the catalog
        // turns the name into an object. A failure at either step is logged and skips that one
        // entry, so the rest of the chest is still shown.
        const auto name = config.Types().find(item.type);
        if (name == config.Types().end()) {
            Log::Error("Item ({}, {}) was not found in the dictionary.", item.type.categoryId, item.type.subCategoryId);
            continue;
        }
        const DataObject* object = catalog.GetDataObjectByUniqueID(name->second);
        if (!object) {
            Log::Error("Object with unique id \"{}\" was not found.", name->second);
            continue;
        }
        // Points and the object they belong to meet in one entry when both names resolve to the
        // same catalog object.
        auto entry = std::ranges::find(merged, object, &Merged::Object);
        if (entry == merged.end()) {
            // The iterator is taken from insert because growing the vector invalidates the old
            // one.
            entry = merged.insert(merged.end(), {object});
        }
        const int amount = static_cast<int>(item.value);
        // Points decide the amount, whichever comes first. An object of value 1 and points of
        // value 30 give 30 in both orders: points overwrite the amount, while the object's own
        // value fills it only if it is still empty.
        if (name->second.find("Point") != std::string::npos) {
            entry->Amount = amount;
        } else {
            if (!entry->Amount) {
                entry->Amount = amount;
            }
            // Granting the object itself, not points for it, is what counts as new. Currency is
            // exempt, so it gets no unlock view.
            entry->IsNew = object->Type() != ObjectType::Currency;
        }
    }
    return merged;
}

ChestOpenPage::ChestItem MakeChestItem(const Merged& merged) {
    const DataObject& object = *merged.Object;
    ChestOpenPage::ChestItem item{.Object = &object,
                                  .ObjectType = object.Type(),
                                  .UniqueId = object.UniqueId,
                                  .Name = object.VisualName,
                                  .Icon = object.Icon,
                                  .Count = merged.Amount.value_or(0),
                                  .IsNew = merged.IsNew};
    // Currency has no level and no owner, so it leaves here without bar or portrait.
    if (object.Type() == ObjectType::Currency) {
        return item;
    }
    item.ShowCharacterIcon = object.Type() == ObjectType::Item;
    // Points for something that is not held have no level to count toward: the backend would price level 0, which
    // does not exist. Such an entry is shown without a bar.
    const std::string inventoryId = object.GetInventoryId();
    if (!InventoryHelpers::ItemIsUnlocked(inventoryId)) {
        return item;
    }
    const int level = InventoryHelpers::GetItemLevel(inventoryId);
    item.ShowProgressBar = true;
    // The player's whole stock of points for this object, as opposed to Count, which is what this
    // chest shows. SetupProgressBar works out the starting point from the two.
    item.TotalDuplicates = static_cast<int>(InventoryHelpers::GetItemCount(object.GetServerPointId()));
    item.NeededDuplicates =
        static_cast<int>(MetaGameConfig::Instance().GetUpgradeCost(inventoryId, level).PowerPointPrice);
    return item;
}

// Needs an entry with an Object. Anything that is neither a character nor a known weapon is
// measured against the hat limit.
bool IsAtMaximumLevel(const ChestOpenPage::ChestItem& chestItem) {
    const TusselGameConfig& config = MetaGameConfig::Instance();
    const int level = InventoryHelpers::GetItemLevel(chestItem.Object->GetInventoryId());
    if (chestItem.ObjectType == ObjectType::Character) {
        return level >= config.MaxCharacterLevel();
    }
    if (ItemCatalog::Current().TryToGetWeapon(chestItem.UniqueId)) {
        return level >= config.MaxWeaponLevel();
    }
    return level >= config.MaxHatLevel();
}

// An empty sprite when no character owns the item; SetupItemCard hides the circle for it.
Sprite OwnerPortrait(std::string_view itemId) {
    const CharacterVisualData* owner = ItemCatalog::Current().FindOwnerCharacter(itemId);
    return owner ? owner->RoundIcon : Sprite();
}

} // namespace

// The three setup methods each set every part whose visibility varies between kinds, so the result
// does not depend on what the card showed before.
void ChestItemCard::SetupCharacterCard(const Sprite& icon, int count) {
    UseCharacterIconImage(true);
    CharacterIcon->Source = icon;
    CharacterCircle->Owner().SetActive(false);
    SetCountText(count, true);
}

void ChestItemCard::SetupItemCard(const Sprite& icon, const Sprite& characterCircleIcon, int count) {
    UseCharacterIconImage(false);
    ItemIcon->Source = icon;
    CharacterCircle->Source = characterCircleIcon;
    // The circle is hidden when there is no portrait, instead of being drawn empty.
    CharacterCircle->Owner().SetActive(static_cast<bool>(characterCircleIcon));
    SetCountText(count, true);
}

void ChestItemCard::SetupCurrencyCard(const Sprite& icon, int count) {
    UseCharacterIconImage(false);
    ItemIcon->Source = icon;
    CharacterCircle->Owner().SetActive(false);
    SetCountText(count, false);
}

void ChestItemCard::SetCountText(int count, bool enableDuplicateIcon) const {
    CountText->Text = "x" + std::to_string(count);
    DuplicateIcon->SetActive(enableDuplicateIcon);
}

// Exactly one of the two pictures is active at a time.
void ChestItemCard::UseCharacterIconImage(bool useCharacterIcon) const {
    CharacterIcon->Owner().SetActive(useCharacterIcon);
    ItemIcon->Owner().SetActive(!useCharacterIcon);
}

void ChestBoxItem::SetItemImage(const Sprite& sprite, float scale) const {
    ItemImage->Source = sprite;
    ItemImage->Owner().SetLocalScale(scale);
}

std::vector<ChestOpenPage::ChestItem> ChestOpenPage::GetChestItems(const std::optional<ItemList>& items) {
    std::vector<Merged> merged;
    if (items) {
        merged = Merge(*items);
    } else {
        // Reached when no list is given at all. An empty list is a real, empty chest and does not
        // come here.
        Log::Warning("[DEBUG MODE] Using random items!");
        const TusselGameConfig& config = MetaGameConfig::Instance();
        ItemList random;
        for (int i = 0; i < 4; ++i) {
            const DataObject& object = ItemCatalog::Current().GetRandomDataObject();
            // The backend's names key the item types: a character's is not its catalog id.
            if (const auto type = config.Ids().find(object.GetInventoryId()); type != config.Ids().end()) {
                // Up to four entries of 30 each. Objects without a known type are left out, and a
                // repeated pick is merged below, so fewer may be shown.
                random.push_back({.type = type->second, .value = 30});
            }
        }
        merged = Merge(random);
    }
    std::vector<ChestItem> chestItems;
    chestItems.reserve(merged.size());
    for (const Merged& entry : merged) {
        chestItems.push_back(MakeChestItem(entry));
    }
    return chestItems;
}

void ChestOpenPage::Init(const std::optional<ItemList>& items, const Sprite& gachaBoxSprite, MainMenuPage& returnPage,
                         bool showGachaView) {
    InitWithDebugItems(GetChestItems(items), gachaBoxSprite, returnPage, showGachaView);
}

void ChestOpenPage::InitWithDebugItems(std::vector<ChestItem> chestItems, const Sprite& gachaBoxSprite,
                                       MainMenuPage& returnPage, bool showGachaView) {
    m_chestItems = std::move(chestItems);
    // An empty sprite keeps the box picture that is already set.
    if (gachaBoxSprite) {
        GachaImage->Source = gachaBoxSprite;
    }
    // A box that is answered while the reveal is up must not make the reveal its own way out.
    if (&returnPage != this) {
        m_mainMenuPageToReturn = returnPage;
    }
    GenericSetup(showGachaView);
}

void ChestOpenPage::GenericSetup(bool showGachaView) {
    // Read later by OnEnter, which then goes straight to the first item.
    m_skipGachaView = !showGachaView;
    ChestView->SetActive(true);
    ItemView->SetActive(false);
    TotalView->SetActive(false);
    NewUnlockView->SetActive(false);
    m_finalViewVisible = false;
    m_nextItemId = 0;
    m_newItemTeaserOn = false;
    Flash->Deactivate();
    // The resting depth. Pressing moves the object away from it, and both ShowPress and
    // MoveToNextView bring it back to this value.
    m_itemParentOriginalZ = ObjectRotator->Owner().LocalPosition().z;
}

void ChestOpenPage::OnEnter() {
    GachaBoxAnimation->StartBouncyAnimation(true);
    ShadowAnimation->StartBouncyAnimation(true);
    TusselAudio::Play("ui/box_open");
    if (m_skipGachaView) {
        MoveToNextView();
    }
}

void ChestOpenPage::ResetLook() const {
    BackgroundImage->Tint = DefaultColor;
    BackgroundGradientImage->Source = DefaultGradientSprite;
}

// Clears what the last item left behind before choosing the next view, since the same scene
// objects are used for every item.
void ChestOpenPage::MoveToNextView() {
    Icon->Owner().SetLocalScale(1);
    SceneObject& rotator = ObjectRotator->Owner();
    // A press movement may still be running; left alone, it would go on shifting the object after
    // the position is reset below.
    Tweens::Cancel(rotator);
    rotator.SetLocalPosition({rotator.LocalPosition().x, rotator.LocalPosition().y, m_itemParentOriginalZ});
    ResetLook();
    Renderer->Remove3dObjects();

    const int count = static_cast<int>(m_chestItems.size());
    if (m_nextItemId < count) {
        // Only the first item has to swap the box for the item view.
        if (m_nextItemId == 0) {
            ChestView->SetActive(false);
            ItemView->SetActive(true);
        }
        const int shown = m_nextItemId++;
        // The index is advanced before the item is set up. With three items the remaining count
        // reads 2, 1 and 0.
        SetupItemView(m_chestItems[shown], count - shown - 1);
    } else if (m_finalViewVisible) {
        if (m_mainMenuPageToReturn) {
            MainMenuManager::Instance()->ChangeMenu(*m_mainMenuPageToReturn);
        }
    } else {
        ItemView->SetActive(false);
        TotalView->SetActive(true);
        // Set before the cards begin to appear, so a further step leaves at once instead of
        // starting the total view again.
        m_finalViewVisible = true;
        ResetLook();
        StartRoutine(SetupTotalView());
    }
}

void ChestOpenPage::SetupItemView(const ChestItem& chestItem, int itemsRemaining) {
    Name->Text = ToUpper(chestItem.Name);
    Icon->Source = chestItem.Icon;
    Count->Text = "x " + std::to_string(chestItem.Count);
    RemainingItems->Text = std::to_string(itemsRemaining);

    CharacterCircle->Owner().SetActive(chestItem.ShowCharacterIcon);
    CharacterCircle->Source = chestItem.ObjectType == ObjectType::Item ? OwnerPortrait(chestItem.UniqueId) : Sprite();

    // The order of the tests matters: SetupProgressBar uses Object, which the ready-made entries
    // lack.
    const bool notable = chestItem.ShowProgressBar && chestItem.Object && SetupProgressBar(chestItem);
    ProgressBar->Owner().SetActive(chestItem.ShowProgressBar && chestItem.Object);

    Set3dObject(chestItem);
    ItemBounce->PlayOneLoop();
    // Characters stand still while other objects turn.
    ObjectRotator->ChangeVelocity(chestItem.ObjectType == ObjectType::Character ? 0 : 1);
    const bool isCharacter = chestItem.ObjectType == ObjectType::Character;
    if (isCharacter) {
        // A new character idles through its teaser, and ShowNewObject starts the reveal animation
        // afterwards. One already held starts it right away.
        Renderer->SetAnimation(chestItem.IsNew ? "IdleGacha" : "GachaReveal");
    }
    TusselAudio::Play(chestItem.IsNew ? "ui/fanfare" : "ui/reward");

    if (chestItem.IsNew || notable) {
        // The reveal does not create a badge manager; without one no local badge is set.
        if (NewNotificationManager* badges = NewNotificationManager::TryGetInstance()) {
            if (isCharacter) {
                badges->AddNewCharacter(chestItem.UniqueId);
            } else if (chestItem.ObjectType == ObjectType::Item) {
                badges->AddNewItem(chestItem.UniqueId);
            }
        }
    }
    if (chestItem.IsNew && chestItem.ObjectType == ObjectType::Item) {
        // Handed on through the application state, outside this page. Only items go in, not
        // characters or currency.
        if (const ItemData* data = ItemCatalog::Current().GetItemDataByUniqueID(chestItem.UniqueId)) {
            ApplicationState::Instance().NewUnlockedItems.push_back(data);
        }
    }
    if (chestItem.IsNew) {
        // Draws the object with another shader while the unlock view is up; ShowNewObject takes it
        // off again.
        GachaBoxCamera->SetReplacementShader(Material::Load(NewObjectShader), "RenderType");
        NewUnlockView->SetActive(true);
        ItemView->SetActive(false);
        StartRoutine(ShowNewObject(isCharacter));
    }
    if (notable) {
        // The badge added above lasts until the next inventory update, which rebuilds the sets
        // from the Seen flags. Asking the backend to unsee the item lets the badge outlive that
        // update.
        UnSeeItem(chestItem, UNSEEN_RETRIES);
    }
}

// Starts the bar and reports whether the entry deserves a badge, which below the maximum level
// means enough points for the next one.
bool ChestOpenPage::SetupProgressBar(const ChestItem& chestItem) const {
    const bool atMaximum = IsAtMaximumLevel(chestItem);
    ProgressBar->IsMaxLevel = atMaximum;
    if (atMaximum) {
        // Full by equal numbers, with no need for an upgrade price.
        ProgressBar->SetFill(1, 1);
        return true;
    }
    // An object that came without points starts its bar where it is, not below zero.
    const int start = std::max(0, chestItem.TotalDuplicates - chestItem.Count);
    // Fills from the stock before this chest to the stock now. With Count 30, a total of 80 and
    // 100 needed, it passes 50, 100 and 30 and the result is false; with a total of 110 it starts
    // at 80 and the result is true.
    ProgressBar->StartFillAnimation(start, chestItem.NeededDuplicates, chestItem.TotalDuplicates - start);
    return chestItem.TotalDuplicates >= chestItem.NeededDuplicates;
}

void ChestOpenPage::Set3dObject(const ChestItem& chestItem) const {
    const ItemCatalog& catalog = ItemCatalog::Current();
    // Hidden first because items and characters are shown as 3D objects; only the last branch,
    // currency, turns the flat icon on.
    Icon->Owner().SetActive(false);
    if (chestItem.ObjectType == ObjectType::Item) {
        if (const WeaponData* weapon = catalog.TryToGetWeapon(chestItem.UniqueId)) {
            Renderer->ShowWeaponOnly(weapon->UniqueId);
            Renderer->SetItemPosition(*RenderObjectParent, *weapon);
        } else if (const HatData* hat = catalog.TryToGetHat(chestItem.UniqueId)) {
            Renderer->ShowHatOnly(hat->UniqueId);
            Renderer->SetItemPosition(*RenderObjectParent, *hat);
        }
    } else if (chestItem.ObjectType == ObjectType::Character) {
        Renderer->ChangeCharacterWithoutItems(chestItem.UniqueId);
        Renderer->SetCharacterPosition(*RenderObjectParent);
    } else {
        Icon->Owner().SetActive(true);
    }
}

Routine ChestOpenPage::ShowNewObject(bool isCharacter) {
    if (isCharacter) {
        // While this is set, OnUpdate takes no new press and no Back key, so the player cannot
        // step on in the middle of the teaser.
        m_newItemTeaserOn = true;
        co_await Wait::Seconds(TEASER_LENGTH);
        m_newItemTeaserOn = false;
        Renderer->SetAnimation("GachaReveal");
    }
    // Weapons and hats come here without a wait; a character comes after its teaser.
    GachaBoxCamera->ResetReplacementShader();
    SceneObject* anchor = isCharacter ? Renderer->GetBone("Skeleton_Chest") : Renderer->GetItem();
    // The bone or item may be missing, in which case the reveal goes on without the effect.
    if (anchor && !CharacterUnlockedEffect.empty()) {
        Effects::Attach(CharacterUnlockedEffect, *anchor);
    }
    NewUnlockView->SetActive(false);
    ItemView->SetActive(true);
    ItemBounce->PlayOneLoop();
    // These stay until the next step, where ResetLook restores the default colours.
    BackgroundImage->Tint = NewCharacterColor;
    BackgroundGradientImage->Source = NewCharacterGradientSprite;
}

Routine ChestOpenPage::SetupTotalView() {
    // The cards of an earlier chest go first, or the new ones would be added to them.
    TransformCategory::DestroyChildren(*Grid);
    for (const ChestItem& chestItem : m_chestItems) {
        ChestItemCard& card = Grid->Instantiate(ChestItemCardView);
        card.Owner().SetActive(true);
        switch (chestItem.ObjectType) {
        case ObjectType::Character: card.SetupCharacterCard(chestItem.Icon, chestItem.Count); break;
        case ObjectType::Item:
            card.SetupItemCard(chestItem.Icon, OwnerPortrait(chestItem.UniqueId), chestItem.Count);
            break;
        case ObjectType::Currency: card.SetupCurrencyCard(chestItem.Icon, chestItem.Count); break;
        }
        // Each card takes half the animation to grow to its largest scale and half to settle at 1.
        // The waits match the two movements, so they do not overlap, and the next card is made
        // only after the pause.
        const float length = AnimationLength * 0.5f;
        Tweens::Scale(card.Owner(), CardMaxScale, length).Eased(Ease::CubicOut);
        TusselAudio::Play("ui/reward");
        co_await Wait::Seconds(length);
        Tweens::Scale(card.Owner(), 1, length).Eased(Ease::CubicIn);
        co_await Wait::Seconds(length);
        co_await Wait::Seconds(AnimationDelayBetweenCards);
    }
}

void ChestOpenPage::UnSeeItem(const ChestItem& chestItem, int resendCallsLeft) {
    // The developer's ready-made entries name no inventory item to mark.
    if (!chestItem.Object) {
        return;
    }
    const std::string inventoryId = chestItem.Object->GetInventoryId();
    const auto& inventory = MetaGameConfig::Instance().Inventory;
    // An object that is not in the inventory has no server item to send.
    if (!inventory.TryGetItem(inventoryId)) {
        return;
    }
    MetaGameClient& client = MetaGameClient::Instance();
    // The facade answers even after the page has been left, so the mark is not lost with it.
    client.SendSetUnseenRequest({inventory.GetServerItem(inventoryId)}, client,
                                [page = WeakHandle<ChestOpenPage>(*this), chestItem, resendCallsLeft](bool success) {
                                    if (success) {
                                        return;
                                    }
                                    // The chain ends when the resends are used up, or when the
                                    // page is gone or inactive and could not run the waiting
                                    // routine.
                                    if (resendCallsLeft <= 0 || !page || !page->Owner().IsActiveInScene()) {
                                        Log::Error("Failed to send unsee request to server");
                                        return;
                                    }
                                    // Counted before the routine starts, so OnDisable knows of
                                    // every wait it cuts short. ResendUnseen takes it off again
                                    // once the wait is over.
                                    ++page->m_waitingRetries;
                                    // One resend fewer each time: the calls run with 3, 2, 1 and 0
                                    // left, and a failure at 0 is logged as final.
                                    page->StartRoutine(page->ResendUnseen(chestItem, resendCallsLeft - 1));
                                });
}

// The entry is taken by value, because m_chestItems may be replaced during the wait.
Routine ChestOpenPage::ResendUnseen(ChestItem chestItem, int resendCallsLeft) {
    co_await Wait::Seconds(UNSEEN_RETRY_DELAY);
    --m_waitingRetries;
    UnSeeItem(chestItem, resendCallsLeft);
}

void ChestOpenPage::OnDisable() {
    // Leaving the page ends the retries that wait on it; what they would have sent is lost, and said so.
    for (; m_waitingRetries > 0; --m_waitingRetries) {
        // One error for each resend still waiting; the loop also leaves the counter at zero for
        // the next visit.
        Log::Error("Failed to send unsee request to server");
    }
}

void ChestOpenPage::OnUpdate() {
    if (!m_newItemTeaserOn) {
        CheckPressFeedback();
    } else if (DeviceInput::Current().Pointer().Up) {
        // The tap whose release brought on a new character's teaser still ends its own feedback, or the flash that
        // its press raised would leave the page washed white.
        ShowPress(false);
    }
}

// Raises or ends the feedback: the flash, the icon's scale and the object's depth. Each has a
// fixed target, so a release ends at the resting look even if the press movement was cut short.
void ChestOpenPage::ShowPress(bool pressed) {
    if (pressed) {
        Flash->BrightUp();
    } else {
        Flash->DimDown();
    }
    Tweens::Scale(Icon->Owner(), pressed ? PointerDownIconScale : 1, PRESS_LENGTH);
    SceneObject& rotator = ObjectRotator->Owner();
    // Only the depth is animated; x and y are passed on as they are.
    const Vector3 at = rotator.LocalPosition();
    const float z = pressed ? m_itemParentOriginalZ - PointerDownItemMovement : m_itemParentOriginalZ;
    Tweens::MoveLocal(rotator, {at.x, at.y, z}, PRESS_LENGTH);
}

void ChestOpenPage::CheckPressFeedback() {
    DeviceInput& input = DeviceInput::Current();
    if (input.Pointer().Down) {
        ShowPress(true);
    } else if (input.Pointer().Up) {
        ShowPress(false);
    } else if (input.WasPressed(Key::Back)) {
        // The Back key steps forward through the reveal like any other step, and leaves the page
        // only from the total view.
        MoveToNextView();
    }
}

} // namespace tussel
