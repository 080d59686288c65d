/*
 * Keeps the trophy, key and coin counters at the stored amount less what ApplicationState's
 * Rewards still lists as flying; a landing icon lowers that list and redraws its counter, so both
 * agree once the last one is down. OnEnter takes in a pending tier change first, then draws the
 * page and starts PlayRewardAnimations, which ends with the tier celebration. A tier change found
 * on entry keeps the old tier on show and the input off until then. Backend events come in through
 * m_subscriptions, held from OnEnter to OnExit, while OnUpdate follows the mode schedule.
 */
#include "menus/lobby/main_page.h"

#include "app/debug/cheat_menu_manager.h"
#include "app/pages/main_menu_manager.h"
#include "app/popups/general_message_popup.h"
#include "app/session/orvane_session.h"
#include "app/state/setting_keys.h"
#include "app/state/user_settings.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/log.h"
#include "menus/catalog/avatar_collection.h"
#include "menus/catalog/inventory_helpers.h"
#include "menus/catalog/item_catalog.h"
#include "menus/catalog/tier_collection.h"
#include "menus/characters/item_rotator.h"
#include "menus/game_modes/game_mode_info_page.h"
#include "menus/game_modes/game_mode_selection_page.h"
#include "menus/lobby/league_progress.h"
#include "menus/lobby/reward_fly_animation.h"
#include "menus/notifications/new_notification_manager.h"
#include "menus/rewards/gacha_box_progress_bar.h"
#include "menus/widgets/bounces.h"
#include "menus/widgets/buttons.h"
#include "menus/widgets/monospaced_text.h"
#include "menus/widgets/progress_bar.h"
#include "services/identity/session.h"
#include "view/characters/character_actions.h"
#include "view/characters/character_renderer.h"

namespace tussel {
namespace {

using TrophyRoadRewards::Reward;
using TrophyRoadRewards::RewardType;

/// What of an amount is still in the air. A loss never flies, so the counters show it at once.
int Flying(int amount) {
    // With 110 in store and 10 won, the counter starts at 100. With 95 in store after losing 5, it
    // reads 95 and not 100.
    return std::max(amount, 0);
}

// A missing session, player or id and a thrown exception all end in the same "00000", so OnEnter
// can build its line without handling errors.
std::string CustomerId() {
    const OrvaneSession* owner = OrvaneSession::Instance();
    if (!owner || !owner->Session()) {
        return "00000";
    }
    try {
        const auto player = owner->Session()->GetCurrentPlayer();
        const auto id = player ? player->GetCustomerId() : std::nullopt;
        return id.value_or("00000");
    } catch (const std::exception& error) {
        // Not open yet, or closed while the menu is up: the line then reads as for a player without an id.
        Log::Warning("No customer id to show: {}", error.what());
        return "00000";
    }
}

// Also switches the image's object on, which SetNextLeagueReward relies on after it has hidden the
// markers.
void Show(const WeakHandle<Image>& image, const Sprite& sprite) {
    if (image) {
        image->Source = sprite;
        image->Owner().SetActive(true);
    }
}

void SetActive(const WeakHandle<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

} // namespace

// The event handlers below return early when this is false. OnEnter calls them itself, so the
// manager has to make this page the current one before it enters it.
bool MainPage::IsCurrentPage() const {
    const MainMenuManager* manager = MainMenuManager::Instance();
    return manager && manager->CurrentMenu() == this;
}

void MainPage::OnEnter() {
    m_tierUpgradeIsActive = false;
    m_onEnterFinished = false;
    // The list is emptied before it is filled, so a second entry doesn't leave two handlers for
    // one event.
    m_subscriptions.clear();
    MetaGameClient& backend = MetaGameClient::Instance();
    m_subscriptions.push_back(
        backend.OnTierProgressEventReceived.Add([this](int tier) { OnTierProgressEventReceived(tier); }));
    m_subscriptions.push_back(backend.OnServerMessageReceived.Add([this] { OnServerMessageReceived(); }));
    // Catches a tier change noted before the subscription above existed. It has to run before the
    // emblem, the key bar and the league bar are drawn, since all three depend on
    // m_tierUpgradeIsActive.
    if (backend.HasPendingTierProgress()) {
        OnTierProgressEventReceived(backend.PlayerTier());
    }
    if (MainMenuManager* manager = MainMenuManager::Instance(); manager && m_tierUpgradeIsActive) {
        // ShowTierUpgradeAnimation turns the input back on. An early return added to
        // PlayRewardAnimations must still reach it, or the menu stays locked.
        manager->EnableInputs(false);
    }
    if (PlayerIcon) {
        PlayerIcon->Source = AvatarCollection::Current().GetAvatar(backend.PlayerAvatar());
    }
    if (GrindelerId) {
        GrindelerId->Text = "GRINDELER #" + CustomerId();
    }
    if (Renderer) {
        Renderer->ChangeToLastUsedCharacterAndItems();
        if (CharacterParent) {
            Renderer->SetCharacterPosition(*CharacterParent);
        }
        if (Rotator) {
            Rotator->SetRotateableObject(Renderer->GetCharacter());
        }
    }
    if (CharacterButton) {
        // The button holds the page weakly, so a click that comes after the page is gone does
        // nothing.
        CharacterButton->Setup([page = WeakHandle(*this)] {
            if (page) {
                page->OnCharacterClick();
            }
        });
    }
    // The emblem, as the key bar, stays on the old tier until the new one has been celebrated.
    const TierData& tier = PlayerTierData(m_tierUpgradeIsActive);
    if (LeagueIcon) {
        LeagueIcon->Source = tier.Icon;
    }
    if (LeagueBackground) {
        LeagueBackground->Tint = tier.BackgroundColor;
    }
    if (LeagueName) {
        LeagueName->Text = tier.VisualName;
    }
    if (KeyProgress) {
        KeyProgress->TierUpNotYetShown = m_tierUpgradeIsActive;
    }
    UpdateLeagueProgress();
    m_subscriptions.push_back(MetaGameConfig::Instance().Inventory.OnUpdated.Add([this] { OnInventoryUpdated(); }));
    // The event reports only later changes, so the first values are drawn by hand. This also sets
    // m_keysShown, to which the landing keys are added.
    OnInventoryUpdated();
    StartRoutine(PlayRewardAnimations());
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->ShowNewItemPopups();
    }
    m_onEnterFinished = true;
    OnServerMessageReceived();
    // Forced, so that icon and name are drawn even when the battle type equals the one remembered
    // from the last visit.
    UpdateGameMode(true);
}

void MainPage::OnExit() {
    // Ends the fly-in for good: without Rewards nothing is held back, and the next visit shows the
    // full stored amounts. The icons are cleared as well, so none of them lands on a page that has
    // been left.
    ApplicationState::Instance().Rewards.reset();
    for (const auto& flight : {TrophyFlyAnimation, KeyFlyAnimation, CoinFlyAnimation}) {
        if (flight) {
            flight->ClearRewardInstances();
        }
    }
    m_subscriptions.clear();
}

void MainPage::SafeAreaChanged() {
    if (Renderer && CharacterParent) {
        Renderer->SetCharacterPosition(*CharacterParent);
    }
}

std::string MainPage::CountdownText(double secondsLeft, float monospaceSize) {
    // Adds one second and cuts off the fraction, so a started second counts in full: 59.2 becomes
    // 60 and reads "1m 00s", and 125.4 becomes 126 and reads "2m 06s".
    const auto span = static_cast<std::int64_t>(secondsLeft + 1.0);
    const std::int64_t minutes = span / 60 % 60;
    const std::int64_t seconds = span % 60;
    return MenuUtil::GetMonospacedText(std::to_string(minutes), monospaceSize) + "m " +
           MenuUtil::GetMonospacedText(fmt::format("{:02}", seconds), monospaceSize) + "s";
}

// Runs each frame through OnUpdate. The countdown is rewritten on each call, but icon and name
// only when the battle type changes or force is set.
void MainPage::UpdateGameMode(bool force) {
    const auto info = MetaGameConfig::Instance().GetCurrentGameMode();
    if (info.BattleType != m_currentBattleType || force) {
        ChangeGameMode(info.BattleType);
    }
    if (NextGameModeTimer) {
        NextGameModeTimer->Text = CountdownText(info.SecondsLeft, GameModeTimerMonospaceTextSize);
    }
}

void MainPage::ChangeGameMode(BattleType battleType) {
    m_currentBattleType = battleType;
    const GameModeCollection& modes = GameModeCollection::Current();
    const GameModeData* mode = modes.FindByBattleType(battleType);
    // A battle type that the collection doesn't know falls back to the first mode, so the
    // collection must not be empty. The copy kept here is what StartOnlineMatch hands on.
    m_currentGameMode = mode ? *mode : modes.GameModes().front();
    if (GameModeIcon) {
        GameModeIcon->Source = m_currentGameMode.Icon;
    }
    if (GameModeName) {
        GameModeName->Text = m_currentGameMode.Name;
    }
}

// Runs on entry and again for each trophy icon that lands, so the bar, the target and the reward
// marker can move on to the next step in the middle of a flight.
void MainPage::UpdateLeagueProgress() {
    const auto& rewards = ApplicationState::Instance().Rewards;
    const int current =
        static_cast<int>(InventoryHelpers::GetTotalTrophyCount() - (rewards ? Flying(rewards->TrophyAmount) : 0));
    // Next points into this local list, so the list has to live until the reward has been shown.
    const auto road = TrophyRoadRewards::GetRewards(MetaGameConfig::Instance());
    const LeagueProgress progress =
        LeagueProgress::Find(road, current, m_tierUpgradeIsActive, MetaGameClient::Instance().PlayerTier());
    if (!progress.Next) {
        return;
    }
    SetNextLeagueReward(*progress.Next);
    if (LeagueProgressBar) {
        LeagueProgressBar->SetFillWithCustomStartPoint(static_cast<float>(current), progress.Target, progress.Start);
    }
    // An unclaimed step can lie below the current count: with 25 trophies and the step at 10
    // unclaimed, Target is 10 and the step counts as reached. Past the end of the road the last
    // step is reached too, but Found is false, so neither the notification nor the bounces invite
    // a claim.
    const bool reached = current >= progress.Target;
    SetActive(LockedRewardCircle, !reached);
    SetActive(ActiveRewardCircle, reached);
    SetActive(LeagueNotification, reached && progress.Found);
    if (reached && progress.Found) {
        if (RewardBouncyAnimation) {
            RewardBouncyAnimation->Play();
        }
        if (LeagueButtonBouncyAnimation) {
            LeagueButtonBouncyAnimation->Play();
        }
    }
}

void MainPage::SetNextLeagueReward(const Reward& reward) const {
    // All markers go off first, because only the branch taken below turns one on. A reward of type
    // Other, or an item missing from the catalog, therefore leaves none showing.
    for (const auto& marker :
         {NextCharacterRewardIcon, NextItemRewardIcon, NextGameModeRewardIcon, NextGachaOrLeagueRewardIcon}) {
        if (marker) {
            marker->Owner().SetActive(false);
        }
    }
    const ItemCatalog& catalog = ItemCatalog::Current();
    switch (reward.Type) {
    case RewardType::Character: Show(NextCharacterRewardIcon, catalog.GetCharacter(reward.UniqueId).RoundIcon); break;
    case RewardType::Item:
        if (const DataObject* item = catalog.GetDataObjectByUniqueID(reward.UniqueId)) {
            Show(NextItemRewardIcon, item->Icon);
        } else {
            Log::Error("The trophy road gives \"{}\", which the catalog does not know.", reward.UniqueId);
        }
        break;
    // Chests and leagues share one marker and differ only in which of the tier's pictures it gets.
    case RewardType::Chest:
        Show(NextGachaOrLeagueRewardIcon, TierCollection::Current().GetTier(reward.UniqueId).GachaBox);
        break;
    case RewardType::GameMode:
        Show(NextGameModeRewardIcon, GameModeCollection::Current().GetGameMode(reward.UniqueId).Icon);
        break;
    case RewardType::League:
        Show(NextGachaOrLeagueRewardIcon, TierCollection::Current().GetTier(reward.UniqueId).Icon);
        break;
    case RewardType::Other: break;
    }
}

void MainPage::OnInventoryUpdated() {
    if (!IsCurrentPage()) {
        Log::Error("MainPage.OnInventoryUpdated was called while it is not an active page.");
        return;
    }
    const auto& rewards = ApplicationState::Instance().Rewards;
    UpdateSoftCurrencyCount();
    if (HardCurrencyText) {
        HardCurrencyText->Text = std::to_string(InventoryHelpers::GetItemCount("Gem"));
    }
    // Computed afresh from the store, so an update in the middle of a flight still leaves out the
    // keys in the air.
    ShowKeys(MetaGameConfig::Instance().Inventory.GachaKeyCount() - (rewards ? Flying(rewards->KeyAmount) : 0));
}

void MainPage::UpdateSoftCurrencyCount() const {
    const auto& rewards = ApplicationState::Instance().Rewards;
    if (SoftCurrencyText) {
        SoftCurrencyText->Text =
            std::to_string(InventoryHelpers::GetItemCount("Coin") - (rewards ? Flying(rewards->CoinAmount) : 0));
    }
}

void MainPage::ShowKeys(std::int64_t keys) {
    // Remembered so that AddKeysToGachaProgress can count up from it without asking the inventory.
    m_keysShown = keys;
    if (KeyProgress) {
        KeyProgress->SetProgress(static_cast<int>(keys),
                                 static_cast<int>(MetaGameConfig::Instance().KeyGachaPriceInKeys()));
    }
}

// Sends the three flights in turn, returns the character to its usual animation and then shows a
// waiting tier-up. With nothing won, it goes straight to the tier-up.
Routine MainPage::PlayRewardAnimations() {
    auto& rewards = ApplicationState::Instance().Rewards;
    if (!rewards || (rewards->TrophyAmount <= 0 && rewards->KeyAmount <= 0 && rewards->CoinAmount <= 0)) {
        if (m_tierUpgradeIsActive) {
            ShowTierUpgradeAnimation();
        }
        co_return;
    }
    if (Renderer) {
        Renderer->SetAnimation("Victory");
    }
    // Wraps a landing method in a callback that holds the page weakly, so an icon landing after
    // the page is gone changes nothing.
    const auto land = [page = WeakHandle(*this)](void (MainPage::*landing)(const RewardInstance&)) {
        return [page, landing](RewardInstance& instance) {
            if (page) {
                ((*page).*landing)(instance);
            }
        };
    };
    const struct {
        int ApplicationState::EndGameRewards::*Amount;
        WeakHandle<RewardFlyAnimation> Flight;
        void (MainPage::*Landing)(const RewardInstance&);
        float Wait;
    } steps[] = {
        {&ApplicationState::EndGameRewards::TrophyAmount, TrophyFlyAnimation, &MainPage::AddTrophyToLeagueProgress, 2},
        {&ApplicationState::EndGameRewards::KeyAmount, KeyFlyAnimation, &MainPage::AddKeysToGachaProgress, 2},
        {&ApplicationState::EndGameRewards::CoinAmount, CoinFlyAnimation, &MainPage::AddCoinToSoftCurrency, 2.5f},
    };
    for (const auto& step : steps) {
        // Looked up anew for each step, because OnExit can reset Rewards during a wait. The amount
        // then counts as 0 and the step is skipped.
        const int amount = rewards ? (*rewards).*step.Amount : 0;
        if (amount > 0 && step.Flight) {
            step.Flight->StartAnimation(amount, land(step.Landing));
            // A fixed pause from the launch, not a wait for the last landing. A step with nothing
            // to send, or without its animation, costs no time.
            co_await Wait::Seconds(step.Wait);
        }
    }
    if (Renderer) {
        if (const CharacterVisualData* shown = Renderer->GetCharacterVisualData()) {
            // A character without a preview animation goes back to idle. One whose preview is
            // "Victory" is left alone, as that was already started above.
            if (shown->PreviewAnimation.empty()) {
                if (SceneObject* character = Renderer->GetCharacter()) {
                    if (auto* actions = character->FindInChildren<CharacterActions>(Search::IncludeInactive)) {
                        actions->SetIdleAnimation();
                    }
                }
            } else if (shown->PreviewAnimation != "Victory") {
                Renderer->SetAnimation(shown->PreviewAnimation);
            }
        }
    }
    if (m_tierUpgradeIsActive) {
        ShowTierUpgradeAnimation();
    }
}

void MainPage::AddTrophyToLeagueProgress(const RewardInstance& instance) {
    auto& rewards = ApplicationState::Instance().Rewards;
    if (!rewards) {
        return;
    }
    // Lowered before the redraw, because UpdateLeagueProgress subtracts what is left here: with
    // 520 in store and 20 flying it shows 500, and after an icon worth 2 it shows 502.
    rewards->TrophyAmount -= instance.Value;
    UpdateLeagueProgress();
}

void MainPage::AddKeysToGachaProgress(const RewardInstance& instance) {
    auto& rewards = ApplicationState::Instance().Rewards;
    if (!rewards) {
        return;
    }
    // Both numbers move by the same share: with 30 keys in store and 10 flying, an icon worth 1
    // leaves 9 flying and shows 21, which is also what OnInventoryUpdated would compute.
    rewards->KeyAmount -= instance.Value;
    ShowKeys(m_keysShown + instance.Value);
}

void MainPage::AddCoinToSoftCurrency(const RewardInstance& instance) {
    auto& rewards = ApplicationState::Instance().Rewards;
    if (!rewards) {
        return;
    }
    // As for trophies, the amount has to drop before the count is redrawn from it.
    rewards->CoinAmount -= instance.Value;
    UpdateSoftCurrencyCount();
}

// The tier passed in is not used: the celebration asks the backend for the player's tier when it
// starts.
void MainPage::OnTierProgressEventReceived(int /*newTier*/) {
    if (!IsCurrentPage()) {
        Log::Error("MainPage.OnTierProgressEventReceived was called while it is not an active page.");
        return;
    }
    // Cleared only past the page check, so a call that comes while another page is current doesn't
    // use up the pending change.
    MetaGameClient::Instance().ClearPendingTierProgress();
    // Only a return from a match is celebrated. Without Rewards the flag stays as it is, and an
    // entry then draws the new tier at once.
    if (ApplicationState::Instance().Rewards) {
        m_tierUpgradeIsActive = true;
    }
    if (m_onEnterFinished) {
        Log::Info("Tier progress event received after fully initializing main view page!");
    }
}

void MainPage::ShowTierUpgradeAnimation() {
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->MoveToTierUpgradePage(MetaGameClient::Instance().PlayerTier());
        // Lowered together with the input lock, so that the next drawing uses the new tier.
        // Without a manager neither changes.
        m_tierUpgradeIsActive = false;
        manager->EnableInputs(true);
    }
}

// Called by the backend's event and at the end of OnEnter, which picks up a message that came in
// while another page was open. Each call shows one message at most.
void MainPage::OnServerMessageReceived() {
    if (!IsCurrentPage()) {
        Log::Error("MainPage.OnServerMessageReceived was called while it is not an active page.");
        return;
    }
    // A message on screen is not replaced: the next one waits in the queue for the next event or entry.
    if (MessagePopup && MessagePopup->Owner().IsActive()) {
        return;
    }
    if (auto message = MetaGameClient::Instance().GetPendingServerMessage()) {
        ShowGeneralPopup(std::move(*message), std::nullopt);
    }
}

void MainPage::ShowGeneralPopup(std::string message, const std::optional<std::string>& buttonText) {
    if (!MessagePopup) {
        return;
    }
    // The text is filled in before the popup opens, so it never appears with the previous message.
    MessagePopup->SetupGeneralMessagePopup(std::move(message), buttonText);
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->OpenPopup(*MessagePopup);
    }
}

void MainPage::OnCharacterClick() const {
    const CharacterVisualData* shown = Renderer ? Renderer->GetCharacterVisualData() : nullptr;
    if (!shown) {
        return;
    }
    // Opening the character counts as having seen it, so its "new" mark is removed here.
    NewNotificationManager::GetInstance().RemoveCharacter(shown->UniqueId);
    if (MainMenuManager* manager = MainMenuManager::Instance()) {
        manager->MoveToCharacterMenu(*shown, true);
    }
}

void MainPage::StartOnlineMatch() {
    // The developer menu's choice may have changed since the start, so it is applied again here.
    CheatMenuManager::SelectMatchMaker();
    // With this debug setting the button only opens the mode selection, and no match is started
    // from here.
    if (UserSettings::Get(Setting::DEBUG_USE_OLD_MATCHMAKER)) {
        if (MainMenuManager* manager = MainMenuManager::Instance()) {
            manager->MoveToGameModeSelection();
        }
        return;
    }
    if (GameModeSelection && GameModeInfo) {
        // The info page must be given the mode before it starts the match, so both pages are
        // needed.
        GameModeSelection->SetupGameModeInfoPage(m_currentGameMode);
        GameModeInfo->StartOnlineMatch();
    }
}

} // namespace tussel
