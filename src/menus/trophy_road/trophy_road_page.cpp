/*
 * Builds the road as a row of segments, one per step above zero trophies plus a long empty tail,
 * and runs the claiming of their rewards. On entry the page reads the trophy count, then walks the
 * rewards in order, handing each segment the previous target so that it can work out its length,
 * fill and marker. Each segment passes its status on to its card. Scrolling waits until the row
 * has settled. Cards borrow 3D renderers from a shared pool and hand them back when off screen, so
 * a card may lose and regain its picture many times.
 */
#include "menus/trophy_road/trophy_road_page.h"

#include "app/pages/main_menu_manager.h"
#include "app/session/orvane_session.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "base/unicode.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/catalog/tier_collection.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/rewards/chest_open_page.h"
#include "menus/tiers/tier_pages.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/smooth_scroll_manager.h"
#include "menus/widgets/transform_category.h"
#include "view/characters/character_renderer.h"

namespace tussel {
namespace {

using RewardType = TrophyRoadReward::RewardType;
using RewardStatus = TrophyRoadReward::RewardStatus;

/// The road runs on past the row's end, off the widest screen, so that it does not end in a blunt stub.
constexpr float EMPTY_TAIL_SCALE = 5;
// The wait between starting the opening scroll and letting the scroll buttons follow the marker.
// Without it the buttons could show while the road is still moving to its place.
constexpr float MARKER_SETTLE_SECONDS = 1;

void SetWidth(RectTransform& area, float width) {
    area.SetSize({width, area.Height()});
}

// For box and league rewards the unique id is a tier's id, which is why both look their pictures
// up here.
const TierData& TierOf(std::string_view uniqueId) {
    return TierCollection::Current().GetTier(uniqueId);
}

} // namespace

// The card

void TrophyRoadReward::SetupReward(const Reward& reward, RewardStatus status, bool isNextGoal) {
    // The reward is kept, not just displayed: OnUpdate rebuilds the 3D picture from it, and Claim
    // derives the token's name from its step id.
    m_reward = reward;
    m_rewardType = reward.Type;
    m_status = status;
    m_itemData = nullptr;
    // Hands back the renderer of an earlier reward before a new one is reserved. Set3DCharacter
    // and Set3DItem overwrite the handle, so a renderer still held at that point would never
    // return to the pool.
    FreeRenderer();
    const ItemCatalog& catalog = ItemCatalog::Current();
    CharacterIconObject->SetActive(false);
    GenericReward3DIcon->Owner().SetActive(false);
    GenericRewardIcon->Owner().SetActive(true);
    switch (reward.Type) {
    case RewardType::Character: {
        const CharacterVisualData& character = catalog.GetCharacter(reward.UniqueId);
        SetupGenericReward(status, character.Icon, character.VisualName, isNextGoal);
        GenericRewardNewText->Text = "NEW CHARACTER:";
        // Comes after SetupGenericReward, which fills in the flat icon. If the pool has no
        // renderer to give, that icon simply stays visible.
        Set3DCharacter(character.UniqueId);
        break;
    }
    case RewardType::Item: {
        const WeaponData* weapon = catalog.TryToGetWeapon(reward.UniqueId);
        // Weapons are tried first, then hats. The cast gives both arms of the conditional the
        // common item type, and a null result means that neither list knows the id.
        m_itemData = weapon ? static_cast<const ItemData*>(weapon) : catalog.TryToGetHat(reward.UniqueId);
        if (!m_itemData) {
            Log::Error("The trophy road's item {} is not in the catalog.", reward.UniqueId);
            // Hiding all the cards also makes Shows3D false, so OnUpdate will not try to draw an
            // item that has no data.
            HideReward();
            return;
        }
        const CharacterVisualData* owner = catalog.FindOwnerCharacter(reward.UniqueId);
        CharacterIconObject->SetActive(true);
        CharacterIcon->Source = owner ? owner->RoundIcon : Sprite();
        SetupGenericReward(status, m_itemData->Icon, m_itemData->VisualName, isNextGoal);
        GenericRewardNewText->Text = weapon ? "NEW WEAPON:" : "NEW HAT:";
        Set3DItem(*m_itemData);
        break;
    }
    case RewardType::GameMode: {
        const GameModeData& mode = GameModeCollection::Current().GetGameMode(reward.UniqueId);
        SetupGenericReward(status, mode.Icon, mode.Name, isNextGoal);
        GenericRewardNewText->Text = "NEW EVENT:";
        break;
    }
    case RewardType::Chest:
        ChestIcon->Source = TierOf(reward.UniqueId).GachaBox;
        ShowOnly(ChestReward.Button->Owner());
        ChestReward.ShowStatus(status, isNextGoal);
        break;
    case RewardType::League: {
        const TierData& tier = TierOf(reward.UniqueId);
        LeagueIcon->Source = tier.Icon;
        LeagueName->Text = tier.VisualName;
        ShowOnly(LeagueReward);
        break;
    }
    case RewardType::Other: break;
    }
}

// Shared by characters, items and game modes. Callers set the heading above the name themselves,
// since only that differs by kind.
void TrophyRoadReward::SetupGenericReward(RewardStatus status, const Sprite& icon, const std::string& name,
                                          bool isNextGoal) const {
    GenericRewardName->Text = ToUpper(name);
    GenericRewardIcon->Source = icon;
    ShowOnly(GenericReward.Button->Owner());
    GenericReward.ShowStatus(status, isNextGoal);
}

// The next-goal arrow is independent of the status looks, of which exactly one is on. Only a card
// that is ready to claim takes taps, so locked and claimed cards cannot start a claim through
// their button.
void TrophyRoadReward::Card::ShowStatus(RewardStatus status, bool isNextGoal) const {
    NextGoal->SetActive(isNextGoal);
    Locked->SetActive(status == RewardStatus::Locked);
    Claimed->SetActive(status == RewardStatus::Claimed);
    Active->SetActive(status == RewardStatus::ReadyToClaim);
    Button->Interactable = status == RewardStatus::ReadyToClaim;
    if (status == RewardStatus::ReadyToClaim) {
        Bounce->Play();
    }
}

std::array<WeakHandle<SceneObject>, 3> TrophyRoadReward::Cards() const {
    return {GenericReward.Button->Owner(), ChestReward.Button->Owner(), LeagueReward};
}

// Compares handles, so an empty handle matches none of the cards and turns all three off;
// HideReward relies on this.
void TrophyRoadReward::ShowOnly(const WeakHandle<SceneObject>& card) const {
    for (const WeakHandle<SceneObject>& each : Cards()) {
        each->SetActive(each == card);
    }
}

// Gives the page something to scroll to. When no card is active it falls back to the component's
// own area, so the caller gets a usable rectangle either way.
const RectTransform& TrophyRoadReward::ShownCard() const {
    for (const WeakHandle<SceneObject>& card : Cards()) {
        if (card->IsActive()) {
            return card->Get<RectTransform>();
        }
    }
    return Owner().Get<RectTransform>();
}

void TrophyRoadReward::HideReward() const {
    ShowOnly({});
}

// Tells whether this card should have a 3D picture, not whether it has one now. Game modes use the
// generic card too but stay flat.
bool TrophyRoadReward::Shows3D() const {
    return GenericReward.Button->Owner().IsActive() &&
           (m_rewardType == RewardType::Character || (m_rewardType == RewardType::Item && m_itemData));
}

// A null from the pool is a normal outcome: the flat icon stays, and OnUpdate asks again on each
// frame while the card is on screen.
void TrophyRoadReward::Set3DCharacter(const std::string& uid) {
    m_renderer = RendererPool ? RendererPool->ReserveParent() : nullptr;
    if (!m_renderer) {
        return;
    }
    m_renderer->ChangeCharacter(uid, "", "");
    if (SceneObject* model = m_renderer->GetCharacter()) {
        model->SetLocalPosition({});
    }
    ShowTexture();
}

void TrophyRoadReward::Set3DItem(const ItemData& item) {
    m_renderer = RendererPool ? RendererPool->ReserveParent() : nullptr;
    if (!m_renderer) {
        return;
    }
    if (item.Kind() == ItemData::ItemType::Hat) {
        m_renderer->ShowHatOnly(item.UniqueId);
    } else {
        m_renderer->ShowWeaponOnly(item.UniqueId);
    }
    if (SceneObject* model = m_renderer->GetItem()) {
        // The item's own transform is applied first and the card's vertical offset is added to the
        // result. In the reverse order the transform could overwrite the offset.
        m_renderer->SetupItemTransform(item, *model);
        model->SetLocalPosition(model->LocalPosition() + Vector3(0, AdditionalItemPositionOffsetY, 0));
    }
    ShowTexture();
}

// Needs a reserved renderer, since it reads the camera's target texture. The flat and 3D icons
// swap here and swap back in FreeRenderer, so one of them is on at a time.
void TrophyRoadReward::ShowTexture() {
    GenericReward3DIcon->Source = m_renderer->CharacterCamera->TargetTexture;
    GenericReward3DIcon->Owner().SetActive(true);
    GenericRewardIcon->Owner().SetActive(false);
}

// Also called with nothing reserved, as on disabling a card that never had a renderer; then it
// only puts the flat icon back.
void TrophyRoadReward::FreeRenderer() {
    if (m_renderer && RendererPool) {
        RendererPool->FreeParent(*m_renderer);
    }
    m_renderer = {};
    GenericReward3DIcon->Owner().SetActive(false);
    GenericRewardIcon->Owner().SetActive(true);
}

// Looks at the horizontal extent alone, because the road scrolls sideways. A card touching the
// screen's edge still counts as on screen.
bool TrophyRoadReward::IsOnScreen() const {
    const Rect rect = GenericReward.Button->Area().ScreenRect();
    return rect.Max().x >= 0 && rect.Min.x <= Screen::Size().x;
}

// Moves the limited renderers to where they are seen. SetupReward reserves without checking the
// position, so cards beyond the edge give theirs up here, and visible cards that went without can
// then pick them up.
void TrophyRoadReward::OnUpdate() {
    if (!Shows3D()) {
        return;
    }
    const bool onScreen = IsOnScreen();
    if (onScreen && !m_renderer) {
        if (m_rewardType == RewardType::Character) {
            Set3DCharacter(m_reward.UniqueId);
        } else {
            Set3DItem(*m_itemData);
        }
    } else if (!onScreen && m_renderer) {
        FreeRenderer();
    }
}

void TrophyRoadReward::Claim(const char* kind) {
    Log::Info("Claiming the trophy road's {} {} (step {}).", kind, m_reward.UniqueId, m_reward.TrophyRoadUniqueId);
    const std::string token = fmt::format("{}_{}", "TrophyRoad", m_reward.TrophyRoadUniqueId);
    // Drops a repeated tap while the first request is unanswered. The token is named after the
    // step, for example TrophyRoad_12 for step 12, so each step is guarded separately.
    if (m_claimingItems.contains(token)) {
        return;
    }
    const auto& inventory = MetaGameConfig::Instance().Inventory;
    if (!inventory.TryGetItem(token)) {
        Log::Error("The trophy road's step {} has no token to claim with.", m_reward.TrophyRoadUniqueId);
        return;
    }
    const Item record = inventory.GetServerItem(token);
    // Recorded before the request is sent, so that OnClaimed finds the entry to erase even if the
    // answer were to arrive at once.
    m_claimingItems.insert(token);
    MetaGameClient::Instance().SendPurchaseRequest(
        {record}, {record}, *this, [this, token](const std::optional<ItemList>& items) { OnClaimed(token, items); });
}

void TrophyRoadReward::OnClaimed(const std::string& token, const std::optional<ItemList>& items) {
    // Erased on failure as well as success; otherwise a failed claim would block every later
    // attempt on this card.
    m_claimingItems.erase(token);
    if (!items) {
        return;
    }
    OrvaneSession::SendAnalytics("Trophy road reward claimed",
                                 {{"Reward id", std::to_string(m_reward.TrophyRoadUniqueId)}});
    MainMenuManager& menu = *MainMenuManager::Instance();
    if (m_rewardType == RewardType::GameMode) {
        // The selection page plays the unlock itself when it is entered.
        if (GameModeSelectionPage* modes = GameModeSelection.Get()) {
            modes->SetGameModeToBeUnlocked(m_reward.UniqueId);
            menu.ChangeMenu(*modes);
        } else {
            Log::Error("The trophy road has no game-mode page to unlock {} on.", m_reward.UniqueId);
        }
        return;
    }
    // Chosen before the menu changes, while the current menu is still this one. The first menu is
    // preferred, and the current page serves only if there is none.
    MainMenuPage& returnPage = menu.FirstMenu ? *menu.FirstMenu : *menu.CurrentMenu();
    GachaOpeningPage->Init(items, TierOf(m_reward.UniqueId).GachaBox, returnPage, m_rewardType == RewardType::Chest);
    menu.ChangeMenu(*GachaOpeningPage);
}

// The marker

void TrophyRoadTrophyProgress::Setup(bool isActive, int currentTrophies) const {
    CurrentTrophies->Text = std::to_string(currentTrophies);
    Owner().SetActive(isActive);
}

// A segment

float TrophyRoadComponent::Fill(int previousTargetTrophies, int currentTrophies, int neededTrophies) {
    // Handles a segment of no length apart, as the division below would be by zero.
    if (neededTrophies <= previousTargetTrophies) {
        return currentTrophies >= neededTrophies ? 1.0f : 0.0f;
    }
    const float share = static_cast<float>(currentTrophies - previousTargetTrophies) /
                        static_cast<float>(neededTrophies - previousTargetTrophies);
    // With a previous target of 100 and a goal of 300, 150 trophies give 50 / 200 = 0.25. A count
    // of 50 gives -0.25, clamped to 0, and 400 gives 1.5, clamped to 1.
    return std::clamp(share, 0.0f, 1.0f);
}

void TrophyRoadComponent::Setup(const TrophyRoadReward::Reward& reward, TrophyRoadReward::RewardStatus status,
                                int previousTargetTrophies, int currentTrophies, bool initialRewardActive) {
    InitialLeagueReward->SetActive(initialRewardActive);
    TargetTrophies->Text = std::to_string(reward.NeededTrophies);
    // The order from here matters: the length sets the width of the fill's parent, the fill is a
    // share of that width, and the marker is placed from the fill's width.
    SetComponentLength(reward.NeededTrophies - previousTargetTrophies, initialRewardActive);
    SetWidth(*ProgressFill,
             ProgressFillParent->Width() * Fill(previousTargetTrophies, currentTrophies, reward.NeededTrophies));
    // The lower bound is included and the upper is not, so a player on exactly 100 trophies has
    // the segment from 100 to 300 as the next goal, not the one that ends at 100.
    const bool isNextGoal = previousTargetTrophies <= currentTrophies && currentTrophies < reward.NeededTrophies;
    CurrentProgress->Setup(isNextGoal, currentTrophies);
    PlaceMarker();
    RewardCard->SetupReward(reward, status, isNextGoal);
}

// The tail has no goal, so its fill stays at zero. Its marker shows only when the player has
// reached the last target, in which case no earlier segment shows one.
void TrophyRoadComponent::SetupAsEmptyProgressBar(int previousTargetTrophies, int currentTrophies) {
    TargetTrophies->Text.clear();
    if (TargetObject) {
        TargetObject->SetActive(false);
    }
    InitialLeagueReward->SetActive(false);
    RewardCard->HideReward();
    SetWidth(*ProgressFill, 0);
    Scale(EMPTY_TAIL_SCALE);
    CurrentProgress->Setup(currentTrophies >= previousTargetTrophies, currentTrophies);
    PlaceMarker();
    StartRoutine(LeaveTheRow());
}

Routine TrophyRoadComponent::LeaveTheRow() {
    // The row places the tail once, after the last step, as it draws. Out of the row the tail no longer widens what
    // can be scrolled, and it holds to the row's left edge, which stays put as the row narrows.
    co_await Wait::EndOfFrame();
    RectTransform& area = Owner().Get<RectTransform>();
    // Read before the anchors change and written back afterwards, so the tail stays where the row
    // put it.
    const Vector3 place = Owner().LocalPosition();
    area.ExemptFromRow = true;
    area.SetAnchors({0, area.AnchorMin().y}, {0, area.AnchorMax().y});
    Owner().SetLocalPosition(place);
}

void TrophyRoadComponent::PlaceMarker() const {
    RectTransform& marker = CurrentProgress->Owner().Get<RectTransform>();
    marker.SetAnchoredPosition({GetTrophyMarkerDistance(), marker.AnchoredPosition().y});
}

void TrophyRoadComponent::SetComponentLength(int trophyDifference, bool isFirstProgressBar) {
    // The first segment has a multiplier of its own, whatever its trophy difference.
    if (isFirstProgressBar) {
        Scale(FirstProgressBarMultiplier);
        return;
    }
    // Walks from the largest difference down and takes the first rule that fits. With rules at 0,
    // 100 and 500, a difference of 250 uses the one at 100. If none fits, the width is left as it
    // was.
    for (auto rule = LengthRules.rbegin(); rule != LengthRules.rend(); ++rule) {
        if (rule->TrophyDifference <= trophyDifference) {
            Scale(rule->ProgressBarMultiplier);
            return;
        }
    }
}

void TrophyRoadComponent::Scale(float scale) {
    RectTransform& own = Owner().Get<RectTransform>();
    // The base widths are stored on the first call only, so scaling again starts from the
    // template's size and does not compound.
    m_baseWidth = m_baseWidth.value_or(own.Width());
    m_baseFillWidth = m_baseFillWidth.value_or(ProgressFillParent->Width());
    SetWidth(own, *m_baseWidth * scale);
    // The bar grows by the same amount as the segment, not by the same factor, which keeps the
    // margins fixed. With widths of 200 and 180, a scale of 1.5 gives 300 and 280, still 20 apart.
    SetWidth(*ProgressFillParent, *m_baseFillWidth + *m_baseWidth * (scale - 1));
}

float TrophyRoadComponent::GetLength() const {
    return Owner().Get<RectTransform>().Width();
}

float TrophyRoadComponent::GetTrophyMarkerDistance() const {
    return ProgressFill->Width() + ProgressFillParentRightOffset;
}

// The page

std::vector<TrophyRoadPage::Reward> TrophyRoadPage::GetRewards() const {
    if (DebuggingEnabled) {
        return RewardsDEBUG;
    }
    return TrophyRoadRewards::GetRewards(MetaGameConfig::Instance());
}

void TrophyRoadPage::OnEnter() {
    // Segments are instantiated anew on each entry, so the old ones must go first or the road
    // would be added after them.
    Clear();
    if (DebuggingEnabled) {
        m_currentTrophies = CurrentTrophiesDEBUG;
    } else {
        m_currentTrophies = static_cast<int>(InventoryHelpers::GetTotalTrophyCount());
        TrophyCount->Text = std::to_string(m_currentTrophies);
    }
    const TierCollection& tiers = TierCollection::Current();
    const TierData& tier = tiers.Tiers().at(TierIndex(MetaGameClient::Instance().PlayerTier(), tiers));
    LeagueIcon->Source = tier.Icon;
    LeagueBackground->Tint = tier.BackgroundColor;
    LeagueName->Text = tier.VisualName;
    SetupTrophyRoad(GetRewards());
}

void TrophyRoadPage::OnExit() {
    RendererPool->ResetAllCharacterRenderers();
}

void TrophyRoadPage::Clear() const {
    TransformCategory::DestroyChildren(*TrophyRoadContents);
}

void TrophyRoadPage::SetupTrophyRoad(const std::vector<Reward>& rewards) {
    // Both handles refer to segments of the previous road and are found afresh below.
    m_firstReadyToClaimReward = {};
    m_trophyProgressComponent = {};
    int previousTarget = 0;
    bool initialReward = false;
    for (const Reward& reward : rewards) {
        // A step at zero trophies gets no segment. It only sets a flag that makes the next segment
        // show the initial league mark and use the first bar's length.
        if (reward.NeededTrophies == 0) {
            initialReward = true;
            continue;
        }
        TrophyRoadComponent& component = TrophyRoadContents->Instantiate(TrophyRoadComponentView);
        component.Owner().SetActive(true);
        RewardStatus status = RewardStatus::ReadyToClaim;
        // Being short of the target outweighs the claimed flag. Only the first claimable card in
        // road order is remembered, since the page opens on it.
        if (m_currentTrophies < reward.NeededTrophies) {
            status = RewardStatus::Locked;
        } else if (reward.HasBeenClaimed) {
            status = RewardStatus::Claimed;
        } else if (!m_firstReadyToClaimReward) {
            m_firstReadyToClaimReward = component.GetRewardComponent();
        }
        component.Setup(reward, status, previousTarget, m_currentTrophies, initialReward);
        if (previousTarget <= m_currentTrophies && m_currentTrophies < reward.NeededTrophies) {
            m_trophyProgressComponent = component.GetTrophyProgressComponent();
        }
        // Each target becomes the next segment's start. With targets 0, 100 and 300 and 150
        // trophies, the first segment runs from 0 to 100 and is full, the second from 100 to 300
        // is a quarter full and carries the marker.
        previousTarget = reward.NeededTrophies;
        initialReward = false;
    }
    TrophyRoadComponent& tail = TrophyRoadContents->Instantiate(TrophyRoadComponentView);
    tail.Owner().SetActive(true);
    tail.SetupAsEmptyProgressBar(previousTarget, m_currentTrophies);
    // No segment took the marker, as when the player has passed every step, so the tail's marker
    // is followed.
    if (!m_trophyProgressComponent) {
        m_trophyProgressComponent = tail.GetTrophyProgressComponent();
    }
    ScrollManager->ResetToLeft();
    StartRoutine(SetTrophyMarkerPosition());
}

Routine TrophyRoadPage::SetTrophyMarkerPosition() {
    // The row lays itself out at the end of the frame, and again once the tail has left it; only then do the scroll
    // targets hold.
    for (int layout = 0; layout < 2; ++layout) {
        co_await Wait::EndOfFrame();
        co_await Wait::NextFrame();
    }
    // A waiting reward takes precedence over the player's position.
    if (m_firstReadyToClaimReward) {
        ScrollManager->ScrollToItemMiddle(m_firstReadyToClaimReward->ShownCard());
    } else {
        ScrollToTrophyMarker();
    }
    co_await Wait::Seconds(MARKER_SETTLE_SECONDS);
    m_setupReady = true;
}

void TrophyRoadPage::ScrollToTrophyMarker() {
    if (m_trophyProgressComponent) {
        ScrollManager->ScrollToItemMiddle(m_trophyProgressComponent->Owner().Get<RectTransform>());
    }
}

void TrophyRoadPage::OnUpdate() {
    // Rebuilds the road when the debug count is edited. OnEnter copies the new count, so the two
    // agree again and one edit causes one rebuild.
    if (DebuggingEnabled && CurrentTrophiesDEBUG != m_currentTrophies) {
        OnEnter();
    }
    if (m_setupReady && m_trophyProgressComponent) {
        UpdateScrollButtons();
    }
}

// A button shows only when the marker is wholly past that side of the screen. The state is
// compared first so that SetActive runs only on a change.
void TrophyRoadPage::UpdateScrollButtons() const {
    const Rect marker = m_trophyProgressComponent->Owner().Get<RectTransform>().ScreenRect();
    const bool left = marker.Max().x < 0;
    const bool right = marker.Min.x > Screen::Size().x;
    if (LeftScrollButton->IsActive() != left) {
        LeftScrollButton->SetActive(left);
    }
    if (RightScrollButton->IsActive() != right) {
        RightScrollButton->SetActive(right);
    }
}

} // namespace tussel
