#pragma once

#include "app/pages/main_menu_page.h"
#include "base/battle_type.h"
#include "match/specs/spec_asset.h"
#include "menus/catalog/game_mode_collection.h"

#include <optional>

namespace tussel {

class Image;
class Label;
class MatchLoadingPage;
class VideoPlayer;
class SimMap;

/// The page between the choice of a mode and the match. Online, it queues with the backend, follows the formed
/// battle into its relay room, lets the room's master publish the map and hands the start to the loading view.
/// A local match goes to the loading view at once.
///
/// Every way out of a visit but a started match goes back to the page it came from, once, with the queue left,
/// the relay disconnected and the mode free to change again.
class MatchmakingPage final : public MainMenuPage {
public:
    static constexpr float START_GAME_TIMEOUT = 15;

    WeakHandle<Image> GameModeIcon;
    WeakHandle<Label> GameModeName;
    WeakHandle<Label> Rules;
    WeakHandle<Label> PlayerCountText;
    WeakHandle<Label> EstimatedTime;
    WeakHandle<Label> NextGameModeTimer;
    WeakHandle<VideoPlayer> TutorialVideo;
    WeakHandle<MatchLoadingPage> MatchLoading;
    /// Else the menu's first page.
    WeakHandle<MainMenuPage> PageToExit;
    WeakHandle<SceneObject> ForceStartButton;
    /// The next mode's countdown shows only below this many seconds.
    int ThresholdToShowNextGameModeTimer = 60;

    void OnEnter() override;
    void OnExit() override;

    void SetCharacter(CharacterSpecAsset spec) { m_characterSpec = std::move(spec); }
    /// Refused, with an error, once a battle has been formed.
    void SetGameMode(const GameModeData& mode);
    const GameModeData* GameMode() const { return m_gameMode ? &*m_gameMode : nullptr; }
    void ForceStart() { m_forceMatchmaking = true; }
    void CancelMatchSearch();
    int GetTimeSpentInQueue() const;

    /// The first map of the content that the scene of that name shows.
    static const SimMap* FindMapByScene(std::string_view scene);

private:
    void OnUpdate() override;

    void EnterQueue();
    void CheckMatchmakingQueue();
    void OnQueueAnswer(bool formed);
    void ConnectRelay();
    /// A connect or join that the player's cancel cut off is no failure, and is not logged as one.
    void LogFailure(std::string_view problem) const;
    void UpdateGameMode(bool force);
    void ChangeGameMode(BattleType battleType);
    void UpdateRoomState();
    void StartMatch();
    void StartLoading(const SimMap& map);
    void StartLocalMatch();
    void LeaveRoom();
    void FinishLeaving();
    void SendMatchStarting() const;

    /// A copy: the pages that hand a mode on may give one that does not outlive them.
    std::optional<GameModeData> m_gameMode;
    CharacterSpecAsset m_characterSpec;
    BattleType m_currentBattleType = BattleType::Zozavuzevud;
    BattleType m_realBattleType = BattleType::Zozavuzevud;
    bool m_disallowChangeGameMode = false;
    bool m_forceMatchmaking = false;
    bool m_matchParametersSet = false;
    bool m_matchStarted = false;
    bool m_matchCanceled = false;
    bool m_leaving = false;
    /// Entering the queue, or asking whether the battle is formed.
    bool m_queueRequestInFlight = false;
    float m_timeout = 0;
    int m_lastKnownPlayerCount = 0;
    double m_timeWhenEnteredQueue = 0;
    /// A toast for the page that the visit goes back to.
    std::string m_messageOnLeaving;
};

} // namespace tussel
