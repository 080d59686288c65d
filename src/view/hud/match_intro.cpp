/*
 * Match events and outside calls bring up large texts that are seen through an intro camera, which
 * is switched on with a text. PopUp scales a text in, while the instructions fade and drift. A
 * second component switches whole canvases on and off with the match.
 */
#include "view/hud/match_intro.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "match/runner/map_components.h"
#include "menus/catalog/game_mode_collection.h"
#include "sim/state/events/events.h"

namespace tussel {

void MatchIntro::ShowEndText(float duration) {
    PopUp(*EndText, duration);
    // PopUp leaves the camera on, so it is switched off here after the same time.
    Tweens::CallAfter(*EndText, duration, [this] { IntroCamera->SetEnabled(false); });
}

void MatchIntro::OnEnable() {
    m_introFinished = EventIntroFinished::OnRaised.Add([this](const auto&) { ShowInstructions(); });
}

void MatchIntro::OnStart() {
    IntroCamera->SetEnabled(false);
}

void MatchIntro::PopUp(SceneObject& text, float duration) {
    IntroCamera->SetEnabled(true);
    // Set before the object is activated, so the text never appears at full size before it grows.
    text.SetLocalScale(0);
    text.SetActive(true);
    Tweens::Scale(text, 1, duration).Eased(Ease::ElasticOut).OnComplete([&text] { text.SetActive(false); });
}

void MatchIntro::ShowInstructions() {
    if (const GameModeData* mode = TusselMapData::CurrentMode()) {
        ModeDescriptionText->Text = mode->ShortModeInstructions;
    }
    SceneObject& text = ModeDescriptionText->Owner();
    auto& group = text.Get<CanvasGroup>();
    IntroCamera->SetEnabled(true);
    text.SetActive(true);
    group.Alpha = 0;
    Tweens::Fade(group, 1, 0.2f);
    Tweens::MoveLocalY(text, text.LocalPosition().y + 50, 2.5f);
    // Starts at 1.8 seconds and ends at 2.3, so the text is hidden before its 2.5-second drift is
    // over.
    Tweens::Fade(group, 0, 0.5f).Delayed(1.8f).OnComplete([this, &text] {
        text.SetActive(false);
        IntroCamera->SetEnabled(false);
    });
}

void HideCanvasDuringIntro::OnEnable() {
    m_events.push_back(EventMatchStarted::OnRaised.Add([this](const auto&) { SetCanvasEnabled(true); }));
    m_events.push_back(EventMatchEnded::OnRaised.Add([this](const auto&) { SetCanvasEnabled(false); }));
}

void HideCanvasDuringIntro::SetCanvasEnabled(bool enabled) const {
    // Inactive objects are included, so a canvas activated later already has the right setting.
    for (Canvas* canvas : Owner().FindAllInChildren<Canvas>(Search::IncludeInactive)) {
        canvas->SetEnabled(enabled);
    }
}

} // namespace tussel
