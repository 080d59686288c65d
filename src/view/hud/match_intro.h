#pragma once

/// What frames the play: the large words before and after it, and the HUD's coming and going.

#include "base/subscription.h"
#include "engine/scene/singleton.h"
#include "engine/ui/label.h"

namespace tussel {

class Camera;

/// Shows the mode's instructions when its intro ends, and READY, GO and END when asked to.
class MatchIntro final : public Singleton<MatchIntro> {
public:
    WeakHandle<Camera> IntroCamera;
    WeakHandle<SceneObject> ReadyText;
    WeakHandle<SceneObject> GoText;
    WeakHandle<SceneObject> EndText;
    /// Its object has a CanvasGroup.
    WeakHandle<Label> ModeDescriptionText;

    void ShowReadyText(float duration) { PopUp(*ReadyText, duration); }
    void ShowGoText(float duration) { PopUp(*GoText, duration); }
    void ShowEndText(float duration);

private:
    void OnAttach() override { BecomeInstance(); }
    void OnEnable() override;
    void OnDisable() override { m_introFinished.Reset(); }
    void OnStart() override;

    void PopUp(SceneObject& text, float duration);
    void ShowInstructions();

    Subscription m_introFinished;
};

/// Keeps every canvas in its hierarchy hidden except from the start of play to its end.
class HideCanvasDuringIntro final : public Component {
    void OnEnable() override;
    void OnDisable() override { m_events.clear(); }
    void OnStart() override { SetCanvasEnabled(false); }
    void SetCanvasEnabled(bool enabled) const;

    std::vector<Subscription> m_events;
};

} // namespace tussel
