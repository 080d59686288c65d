#pragma once

/// The lobby, shown after start-up and after every match: who the player is, the tier and the way to the next road
/// reward, coins, gems and keys, the character last played, and the mode on the schedule with the time it has left.
/// Coming back from a match, it flies the won trophies, keys and coins into those counters, and then celebrates a
/// new tier. It shows the backend's messages, one at a time.
///
/// The counters show what the store holds less what is still flying. Only what was won flies: a loss shows at once.

#include "app/pages/main_menu_page.h"
#include "app/state/application_state.h"
#include "base/subscription.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "menus/catalog/game_mode_collection.h"

namespace tussel {

class BouncyAnimation;
class CharacterRenderer;
class GachaBoxProgressBar;
class GameModeInfoPage;
class GameModeSelectionPage;
class GeneralMessagePopup;
class ItemRotator;
class MovementSensitiveButton;
class ProgressBar;
class RewardFlyAnimation;
class RewardInstance;
namespace TrophyRoadRewards {
struct Reward;
}

class MainPage final : public MainMenuPage {
public:
    WeakHandle<Label> GrindelerId;
    WeakHandle<Image> PlayerIcon;
    WeakHandle<MovementSensitiveButton> CharacterButton;
    /// A drag across the character turns it; only a tap opens the character menu.
    WeakHandle<ItemRotator> Rotator;
    WeakHandle<CharacterRenderer> Renderer;
    WeakHandle<SceneObject> CharacterParent;
    WeakHandle<Label> SoftCurrencyText;
    WeakHandle<Label> HardCurrencyText;
    /// The keys toward the tier box, and the way to preview or open it.
    WeakHandle<GachaBoxProgressBar> KeyProgress;
    WeakHandle<Image> LeagueIcon;
    WeakHandle<Image> LeagueBackground;
    WeakHandle<Image> NextCharacterRewardIcon;
    WeakHandle<Image> NextItemRewardIcon;
    WeakHandle<Image> NextGameModeRewardIcon;
    WeakHandle<Image> NextGachaOrLeagueRewardIcon;
    WeakHandle<SceneObject> LockedRewardCircle;
    WeakHandle<SceneObject> ActiveRewardCircle;
    WeakHandle<SceneObject> LeagueNotification;
    WeakHandle<BouncyAnimation> LeagueButtonBouncyAnimation;
    WeakHandle<BouncyAnimation> RewardBouncyAnimation;
    WeakHandle<Label> LeagueName;
    WeakHandle<ProgressBar> LeagueProgressBar;
    WeakHandle<Image> GameModeIcon;
    WeakHandle<Label> GameModeName;
    WeakHandle<Label> NextGameModeTimer;
    float GameModeTimerMonospaceTextSize = 0.6f;
    WeakHandle<RewardFlyAnimation> TrophyFlyAnimation;
    WeakHandle<RewardFlyAnimation> KeyFlyAnimation;
    WeakHandle<RewardFlyAnimation> CoinFlyAnimation;
    WeakHandle<GameModeSelectionPage> GameModeSelection;
    WeakHandle<GameModeInfoPage> GameModeInfo;
    WeakHandle<tussel::GeneralMessagePopup> MessagePopup;

    void OnEnter() override;
    void OnExit() override;
    void SafeAreaChanged() override;

    /// The play button: straight to the character choice for an online match of the mode on the schedule.
    void StartOnlineMatch();
    void UpdateGameMode(bool force);
    void ShowGeneralPopup(std::string message, const std::optional<std::string>& buttonText);

    // Landings of the fly-in. Each lowers what is still flying by the icon's share.
    void AddTrophyToLeagueProgress(const RewardInstance& instance);
    void AddKeysToGachaProgress(const RewardInstance& instance);
    void AddCoinToSoftCurrency(const RewardInstance& instance);

    void OnInventoryUpdated();
    void OnTierProgressEventReceived(int newTier);
    void OnServerMessageReceived();

    /// The countdown to the next mode, without hours: 1 h 5 min 3 s reads "5m 03s".
    static std::string CountdownText(double secondsLeft, float monospaceSize);

    /// Shows the reward's picture on its marker, and hides the other markers.
    void SetNextLeagueReward(const TrophyRoadRewards::Reward& reward) const;

    bool TierUpgradeIsActive() const { return m_tierUpgradeIsActive; }

private:
    void OnUpdate() override { UpdateGameMode(false); }

    bool IsCurrentPage() const;
    void ChangeGameMode(BattleType battleType);
    void UpdateLeagueProgress();
    void UpdateSoftCurrencyCount() const;
    void ShowKeys(std::int64_t keys);
    void OnCharacterClick() const;
    Routine PlayRewardAnimations();
    void ShowTierUpgradeAnimation();

    bool m_tierUpgradeIsActive = false;
    bool m_onEnterFinished = false;
    BattleType m_currentBattleType = BattleType::Zozavuzevud;
    GameModeData m_currentGameMode;
    std::int64_t m_keysShown = 0;
    std::vector<Subscription> m_subscriptions;
};

} // namespace tussel
