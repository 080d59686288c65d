/*
 * Leads from the end of a match through the pages that follow it. EndGameFlow copies the end
 * event, moves the camera, shows the end text and hands the event to the collector, whose callback
 * starts the delayed opening of the results page. From there the pages pass control along
 * NextPage: the current one is deactivated, the next activated and entered, until one without a
 * successor leaves the match.
 */
#include "match/results/end_game_flow.h"

#include "app/state/application_state.h"
#include "engine/scene/world.h"
#include "match/results/results_view.h"
#include "match/runner/sim_util.h"
#include "view/camera/game_camera.h"
#include "view/characters/character_actions.h"
#include "view/hud/match_intro.h"

namespace tussel {

void EndGamePage::Enter() {
    m_timeLeft = TimeToMoveAutomaticallyToNextView;
    m_advanced = false;
    OnPageEnter();
}

void EndGamePage::OnPointerClick() {
    if (!IgnoreInputs) {
        MoveToNextEndGamePage();
    }
}

void EndGamePage::MoveToNextEndGamePage() {
    // Leaving the room takes a while, and every frame or tap meanwhile would leave again.
    if (std::exchange(m_advanced, true)) {
        return;
    }
    // A page that stops because the match is local leaves without OnPageExit; the last page of the
    // chain runs it first.
    if (!(ContinueOnlyIfOnline && ApplicationState::Instance().IsLocalMatch())) {
        OnPageExit();
        if (NextPage) {
            Owner().SetActive(false);
            NextPage->Owner().SetActive(true);
            NextPage->Enter();
            return;
        }
    }
    SimUtil::LeaveMatchAndReturnToLogin();
}

void EndGamePage::OnUpdate() {
    OnPageUpdate();
    // Checked after OnPageUpdate, so a page that advanced in there does not count down as well.
    if (MoveAutomaticallyToNextView && !m_advanced) {
        m_timeLeft -= Time::Delta();
        if (m_timeLeft <= 0) {
            MoveToNextEndGamePage();
        }
    }
}

void EndGameFlow::OnWake() {
    for (EndGamePage* page : World::Current().FindAll<EndGamePage>()) {
        page->Owner().SetLocalPosition({});
        page->Owner().SetActive(false);
    }
}

void EndGameFlow::OnStart() {
    for (const WeakHandle<SceneObject>& object : {EndGameCanvas, EndGameCamera}) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void EndGameFlow::OnEnable() {
    m_matchEnded = EventMatchEnded::OnRaised.Add([this](const EventMatchEnded& event) { MatchEnded(event); });
}

void EndGameFlow::MatchEnded(const EventMatchEnded& event) {
    m_matchEndedEvent = event;
    if (GameCamera* camera = World::Current().Find<GameCamera>()) {
        camera->SetCameraState(GameCamera::CameraState::HighCamera, CAMERA_TRANSITION);
        camera->LockCameraState();
    }
    if (MatchIntro* intro = MatchIntro::Instance()) {
        intro->ShowEndText(CAMERA_TRANSITION);
    }
    // In a local match the callback runs before CollectResults returns; online it waits for the
    // backend's answer or for the retries to run out.
    Collector->CollectResults(*m_matchEndedEvent, [this](const ResultsCollector::Results& results,
                                                         const std::vector<CharacterActions*>& characters) {
        StartVisualEndGameFlow(results, characters);
    });
}

void EndGameFlow::StartVisualEndGameFlow(const ResultsCollector::Results& results,
                                         const std::vector<CharacterActions*>& characters) {
    // Views can be destroyed during the wait below, so weak handles are kept and the dead ones
    // dropped afterwards.
    std::vector<WeakHandle<CharacterActions>> kept;
    kept.reserve(characters.size());
    for (CharacterActions* view : characters) {
        kept.emplace_back(*view);
    }
    // The results are captured by value, because the caller's reference need not last until the
    // wait is over.
    StartRoutine([this, results, kept]() -> Routine {
        co_await Wait::Seconds(DELAY_BEFORE_PAGES);
        SimUtil::PauseSim();
        for (const WeakHandle<SceneObject>& object : {EndGameCanvas, EndGameCamera}) {
            if (object) {
                object->SetActive(true);
            }
        }
        std::vector<CharacterActions*> views;
        for (const WeakHandle<CharacterActions>& view : kept) {
            if (view) {
                views.push_back(view.Get());
            }
        }
        ResultsPage->Owner().SetActive(true);
        // Activating a page does not start it. SetupView comes before Enter, so that the results
        // are in place when OnPageEnter runs.
        ResultsPage->SetupView(*m_matchEndedEvent, results, views);
        ResultsPage->Enter();
        StartRoutine([this]() -> Routine {
            ResultsPage->IgnoreInputs = true;
            co_await Wait::Seconds(IGNORE_TAPS_FOR);
            // The page may have gone during the wait.
            if (ResultsPage) {
                ResultsPage->IgnoreInputs = false;
            }
        });
    });
}

} // namespace tussel
