/*
 * Builds the weapon cards, the hat cards and the portrait row, and turns the player's choice into
 * records for the runner. The team count and CharacterInformations must be set before
 * SetupItemSelection, which passes them on to the portraits. From then on OnUpdate copies the
 * countdown and the joined players out of the newest frame. Clicks keep one card per item type in
 * m_currentSelectedItemCards. PlayerReady, reached from the button or from TimerDone, freezes that
 * choice and sends it.
 */
#include "match/loading/item_selection.h"

#include "app/session/orvane_session.h"
#include "app/state/application_state.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "engine/ui/row_layout.h"
#include "lockstep/assets/asset_resolver.h"
#include "lockstep/navigation/sim_map.h"
#include "match/loading/player_records.h"
#include "match/runner/loadout.h"
#include "match/runner/map_components.h"
#include "match/runner/player_informations.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/characters/character_circle.h"
#include "menus/widgets/blur.h"
#include "menus/widgets/buttons.h"
#include "sim/state/events/events.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

// Seconds that the finished screen stays up, which leaves the last ready marks visible for a
// moment.
constexpr float CLOSE_DELAY = 0.2f;

// An empty handle is passed over, so a card or screen may do without any of these objects.
void Show(const WeakHandle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A missing mode and a nameless one give the same text, so the analytics call gets a name either
// way.
std::string GameModeName() {
    const GameModeData* mode = TusselMapData::CurrentMode();
    return mode && !mode->Name.empty() ? mode->Name : "Not Found";
}

} // namespace

void ItemCard::Init(Type type, const ItemData& item, OnClick onClick) {
    ItemType = type;
    // Only the address is kept. The item has to outlive the card, because SendRecords reads the id
    // through this pointer.
    CardItem = &item;
    m_onClickFunction = std::move(onClick);
    if (ItemImage) {
        ItemImage->Source = item.Icon;
    }
    if (ItemName) {
        ItemName->Text = item.VisualName;
    }
}

// Exactly one of the locked and unlocked images is asked to show. The hard-locked image goes off
// in both cases, since that state is set by InitializeHardLockedCard alone.
void ItemCard::SetState(bool unlocked, bool selected) {
    Show(LockedImage, !unlocked);
    Show(UnlockedImage, unlocked);
    Show(SelectedImage, selected);
    Show(HardLockedImage, false);
}

void ItemCard::InitializeLockedCard(const std::string& unlockText) {
    SetState(false, false);
    if (UnlockDescription) {
        UnlockDescription->Text = unlockText;
    }
    // Init has already stored a click callback in this card, so it is the loss of the button that
    // keeps it from being chosen.
    RemoveButton();
}

void ItemCard::InitializeUnlockedCard(int level, bool selected) {
    SetState(true, selected);
    if (Level) {
        Level->Text = std::to_string(level);
    }
}

// Does not go through SetState, which would turn on either the locked or the unlocked image.
void ItemCard::InitializeHardLockedCard() {
    Show(LockedImage, false);
    Show(UnlockedImage, false);
    Show(SelectedImage, false);
    Show(HardLockedImage, true);
    RemoveButton();
}

void ItemCard::OnCardClick() {
    // Hard-locked cards skip Init and so have no callback.
    if (m_onClickFunction) {
        m_onClickFunction(*this, ItemType);
    }
}

void ItemCard::Select(bool selected) {
    Show(SelectedImage, selected);
}

// Swaps the highlight for a background tint, so the final choice can still be told from the other
// cards.
void ItemCard::LockSelected() {
    if (Background) {
        Background->Tint = LockedSelectedCardColor;
    }
    Show(SelectedImage, false);
}

void ItemCard::RemoveButton() {
    if (Button) {
        Button->Destroy();
    }
}

void ItemSelectionCharacterVersusManager::Setup(std::span<const MatchLoadingPage::CharacterInformation> characters,
                                                int teamCount) {
    // Old portraits and their marks go first, even when a missing template or parent ends the
    // setup right after.
    Clear();
    if (!LayoutGroupParent || !CharacterCircleView) {
        return;
    }
    SceneObject& row = LayoutGroupParent->Owner();
    // The list is indexed from one team upwards, and its last value serves all larger counts. With
    // four values, 2 teams take index 1 and 9 teams take index 3.
    const int spacingIndex = std::clamp(teamCount - 1, 0, static_cast<int>(SpacingPerTeamCount.size()) - 1);
    LayoutGroupParent->Flow.Spacing = SpacingPerTeamCount.empty() ? 0 : SpacingPerTeamCount[spacingIndex];
    bool teamChanged = false;
    int previousTeam = -1;
    for (const MatchLoadingPage::CharacterInformation& entry : characters) {
        // Depends on the order of the entries: the local team has to come first, and each team has
        // to stand together. Teams 1, 1, 0, 0 put one "vs" before the third portrait. The flag is
        // never lowered again, so a third team gets the enemy circle too. The value -1 means that
        // there is no previous entry yet.
        if (previousTeam != -1 && previousTeam != entry.TeamId) {
            teamChanged = true;
            if (VsTextView) {
                row.Instantiate(VsTextView, "vs");
            }
        }
        const Color frame = entry.IsLocalCharacter ? LocalCircle : teamChanged ? EnemyCircle : FriendlyCircle;
        CharacterCircle& portrait = row.Instantiate(CharacterCircleView, "Portrait");
        portrait.SetupInItemSelection(frame, entry.RoundIcon, entry.IsLocalCharacter);
        SceneObject* ready = portrait.GetReadyText();
        // The map keeps the first mark for an id. A second portrait with the same id is still
        // drawn, but its mark is not listed and SetPlayerReady cannot reach it.
        if (ready && !m_playerReadyDictionary.emplace(entry.UniquePlayerNumericId, *ready).second) {
            Log::Error("There is a problem with uniqueness of player id!\n{} is already listed.",
                       entry.UniquePlayerNumericId);
        }
        previousTeam = entry.TeamId;
    }
}

// OnUpdate calls this again and again for the same players, so a mark that already shows is left
// alone. Ids without a portrait are ignored.
void ItemSelectionCharacterVersusManager::SetPlayerReady(int numericId) {
    const auto found = m_playerReadyDictionary.find(numericId);
    if (found != m_playerReadyDictionary.end() && found->second && !found->second->IsActive()) {
        found->second->SetActive(true);
    }
}

void ItemSelectionCharacterVersusManager::SetAllPlayersReady() {
    // SetPlayerReady looks the id up again but does not change the map, so calling it inside this
    // loop is valid.
    for (const auto& [id, mark] : m_playerReadyDictionary) {
        SetPlayerReady(id);
    }
}

void ItemSelectionCharacterVersusManager::Clear() {
    m_playerReadyDictionary.clear();
    if (LayoutGroupParent) {
        LayoutGroupParent->Owner().DestroyChildren();
    }
}

// The mark's own active flag is the only record of readiness, so nothing else has to be kept in
// step with it.
bool ItemSelectionCharacterVersusManager::IsReady(int numericId) const {
    const auto found = m_playerReadyDictionary.find(numericId);
    return found != m_playerReadyDictionary.end() && found->second && found->second->IsActive();
}

void ItemSelection::OnEnable() {
    // OnDisable resets this subscription, so the callback and the `this` it captures serve only
    // while the screen is enabled.
    m_timerDone =
        EventItemSelectionTimerDone::OnRaised.Add([this](const EventItemSelectionTimerDone&) { TimerDone(); });
}

void ItemSelection::SetupItemSelection() {
    if (BlurImage) {
        BlurImage->BlurNow();
    }
    const std::string characterId = UserSettings::Get(Setting::SELECTED_CHARACTER);
    const CharacterVisualData& character = ItemCatalog::Current().GetCharacter(characterId);
    // Both lists are reduced to ItemData pointers so that BuildCards can serve either type.
    std::vector<const ItemData*> weapons;
    std::vector<const ItemData*> hats;
    weapons.reserve(character.Weapons.size());
    for (const WeaponData& weapon : character.Weapons) {
        weapons.push_back(&weapon);
    }
    hats.reserve(character.Hats.size());
    for (const HatData& hat : character.Hats) {
        hats.push_back(&hat);
    }
    if (WeaponContentParent) {
        BuildCards(*WeaponContentParent, ItemCard::Type::Weapon, weapons);
    }
    if (HatContentParent) {
        BuildCards(*HatContentParent, ItemCard::Type::Hat, hats);
    }
    if (CharacterVersusManager) {
        CharacterVersusManager->Setup(CharacterInformations, m_teamCount);
    }
}

void ItemSelection::BuildCards(SceneObject& parent, ItemCard::Type type, std::span<const ItemData* const> items) {
    parent.DestroyChildren();
    bool selected = false;
    for (const ItemData* item : items) {
        ItemCard& card = parent.Instantiate(ItemCardView, "card");
        card.Owner().SetActive(true);
        // An item without an id is a placeholder: its card gets no item and no callback, and
        // cannot become the selection.
        if (item->UniqueId.empty()) {
            card.InitializeHardLockedCard();
            continue;
        }
        card.Init(type, *item,
                  [this](ItemCard& clicked, ItemCard::Type clickedType) { OnItemCardClick(clicked, clickedType); });
        if (InventoryHelpers::ItemIsUnlocked(item->UniqueId)) {
            card.InitializeUnlockedCard(InventoryHelpers::GetItemLevel(item->UniqueId), false);
            // The first unlocked item is chosen by way of the click handler, which fills the slot
            // as a real click would. With items locked, unlocked, unlocked, the second one starts
            // out selected. If all are locked, nothing is selected here.
            if (!std::exchange(selected, true)) {
                OnItemCardClick(card, type);
            }
        } else {
            card.InitializeLockedCard("NOT FOUND");
        }
    }
}

void ItemSelection::OnItemCardClick(ItemCard& card, ItemCard::Type type) {
    if (!m_cardSelectionAllowed) {
        return;
    }
    WeakHandle<ItemCard>& slot = m_currentSelectedItemCards[Index(type)];
    // The old card is deselected before the new one is selected. In the other order, a click on
    // the card already chosen would leave it without its highlight.
    if (slot) {
        slot->Select(false);
    }
    slot = card;
    card.Select(true);
}

void ItemSelection::OnUpdate() {
    const Frame* frame = SimUtil::CurrentFrame();
    if (!frame) {
        return;
    }
    if (Timer) {
        // Rounding up makes 2.1 seconds read 3, and 0 appears only once no time is left.
        Timer->Text = std::to_string(static_cast<int>(std::ceil(frame->Global().ItemSelectionTimer.ToFloat())));
    }
    if (CharacterVersusManager) {
        // Reads the whole joined list on each update instead of waiting for an event, so players
        // who joined before the screen opened get their marks too.
        for (int i = 0; i < frame->Global().PlayersJoined; ++i) {
            CharacterVersusManager->SetPlayerReady(frame->Global().JoinedPlayerIds[i]);
        }
    }
}

void ItemSelection::PlayerReady(bool buttonPressed) {
    // The order of the two tests matters. Without a frame the flag stays unset, so a later press
    // or the countdown can still send the records.
    if (!SimUtil::FrameAvailable() || std::exchange(m_playerReady, true)) {
        return;
    }
    if (buttonPressed) {
        Show(PressedReadyButton, true);
        Show(NonPressedReadyButton, false);
    }
    for (const WeakHandle<ItemCard>& card : m_currentSelectedItemCards) {
        if (card) {
            card->LockSelected();
        }
    }
    // From here on clicks are ignored, so the cards shown cannot drift away from the records sent
    // below.
    m_cardSelectionAllowed = false;
    SendMatchStarted();
    SendRecords();
}

void ItemSelection::SendMatchStarted() const {
    OrvaneSession::SendAnalytics("Match started", MatchAnalyticsParameters(GameModeName()));
}

void ItemSelection::SendRecords() {
    SimRunner* runner = SimRunner::Default();
    if (!runner) {
        return;
    }
    // Gives an empty id when no card of the type is selected; the catalog lookups below turn that
    // into a real item.
    const auto chosenId = [this](ItemCard::Type type) {
        const ItemCard* card = SelectedCard(type);
        return card && card->CardItem ? card->CardItem->UniqueId : std::string();
    };
    PlayerRecords::Choice choice{.CharacterId = UserSettings::Get(Setting::SELECTED_CHARACTER),
                                 .WeaponId = chosenId(ItemCard::Type::Weapon),
                                 .HatId = chosenId(ItemCard::Type::Hat)};
    // With nothing owned, the character's first item stands in; the settings keep what is actually sent.
    const ItemCatalog& catalog = ItemCatalog::Current();
    choice.WeaponId = catalog.GetCharacterWeapon(choice.CharacterId, choice.WeaponId).UniqueId;
    choice.HatId = catalog.GetCharacterHat(choice.CharacterId, choice.HatId).UniqueId;
    UserSettings::SelectLoadout(choice.CharacterId, choice.WeaponId, choice.HatId);

    const std::vector<int>& localPlayers = runner->LocalPlayers();
    std::vector<PlayerRecords::Addressed> records;
    if (ApplicationState::Instance().IsLocalMatch()) {
        // Each lookup needs the one before it, and a gap anywhere leaves `rules` null. The team
        // count then falls back to the mode's team list, so TeamSizes {2, 2} gives 2, and to 1
        // when there is no mode either.
        const GameModeData* mode = TusselMapData::CurrentMode();
        const SimMapData* mapData = World::Current().Find<SimMapData>();
        const SimMap* map = mapData ? AssetResolver::Find<SimMap>(mapData->MapGuid) : nullptr;
        const GameModeSpec* rules = map ? AssetResolver::Find<GameModeSpec>(map->UserAsset.Guid) : nullptr;
        const int teamCount = rules ? rules->TeamCount : static_cast<int>(mode ? mode->TeamSizes.size() : 1);
        records = PlayerRecords::LocalRecords(localPlayers, choice, teamCount, mode && mode->BotsEnabled);
    } else {
        // The team id read here is stored by MatchLoadingPage::StartGame after it has set this
        // screen up. That is early enough, since nothing is sent during setup.
        const PlayerInformations* players = PlayerInformations::Instance();
        records = PlayerRecords::NetworkRecords(localPlayers, choice, CharacterInformations,
                                                MetaGameClient::Instance().BattlePlayers(),
                                                players ? players->LocalPlayerTeamId : 0);
    }
    for (const PlayerRecords::Addressed& entry : records) {
        Log::Info("SetPlayerData: {}", entry.PlayerIndex);
        runner->SendPlayerData(entry.PlayerIndex, entry.Record);
    }
}

void ItemSelection::TimerDone() {
    // A player who never pressed ready has the current selection sent now.
    if (!m_playerReady) {
        PlayerReady(false);
    }
    if (CharacterVersusManager) {
        // Marks every portrait, whether or not that player's id has shown up in the frame's joined
        // list.
        CharacterVersusManager->SetAllPlayersReady();
    }
    StartRoutine([this]() -> Routine {
        co_await Wait::Seconds(CLOSE_DELAY);
        // The application state lets go of the view before the view is destroyed.
        ApplicationState::Instance().MatchLoadingView = {};
        if (ViewParent) {
            ViewParent->Destroy();
        }
    });
}

} // namespace tussel
