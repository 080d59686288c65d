#pragma once

#include "base/subscription.h"
#include "match/results/results_collector.h"
#include "sim/state/events/events.h"

namespace tussel {

class ResultsView;

/// One page of the chain that follows a match: results, statistics, rewards. A page advances on a tap or by itself
/// after a while, once for each time it is entered; the last one, or one that only continues online when the match
/// was local, leaves the match for the login scene.
class EndGamePage : public Component {
public:
    WeakHandle<EndGamePage> NextPage;
    bool ContinueOnlyIfOnline = false;
    bool MoveAutomaticallyToNextView = false;
    float TimeToMoveAutomaticallyToNextView = 10;
    /// While set, taps do not advance.
    bool IgnoreInputs = false;

    /// Starts the page's time and shows what it holds.
    void Enter();
    virtual void OnPointerClick();
    virtual void MoveToNextEndGamePage();

protected:
    virtual void OnPageEnter() = 0;
    virtual void OnPageExit() = 0;
    virtual void OnPageUpdate() = 0;

private:
    void OnUpdate() override;

    float m_timeLeft = 0;
    bool m_advanced = false;
};

/// The end of a match in its map scene: the camera rises, the end text shows, the results are collected, and 5 s
/// after they are in, the simulation stops and the results page opens.
class EndGameFlow final : public Component {
public:
    static constexpr float CAMERA_TRANSITION = 5;
    static constexpr float DELAY_BEFORE_PAGES = 5;
    static constexpr float IGNORE_TAPS_FOR = 2;

    WeakHandle<SceneObject> EndGameCanvas;
    WeakHandle<SceneObject> EndGameCamera;
    WeakHandle<ResultsView> ResultsPage;
    WeakHandle<ResultsCollector> Collector;

    void MatchEnded(const EventMatchEnded& event);

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { m_matchEnded.Reset(); }

    void StartVisualEndGameFlow(const ResultsCollector::Results& results,
                                const std::vector<CharacterActions*>& characters);

    /// A copy: the simulation takes its events back once they are delivered.
    std::optional<EventMatchEnded> m_matchEndedEvent;
    Subscription m_matchEnded;
};

} // namespace tussel
