#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/label.h"

namespace tussel {

class Camera;

/// The scene's toast: a short message on a dark plate that fades in, drifts up and is gone 2.3 s later. The plate
/// hugs the text, so it reads over whatever the page shows. A scene may have none, so test Instance(). A second one
/// in a scene is never used.
class FloatingTextManager final : public Singleton<FloatingTextManager> {
public:
    /// Draws the toast's canvas, and is on only while a toast shows.
    WeakHandle<Camera> ToastCamera;
    WeakHandle<SceneObject> Screen;
    /// Moves and shows with the text, which lies on it.
    WeakHandle<RectTransform> Plate;
    WeakHandle<Label> TextComponent;
    WeakHandle<CanvasGroup> Group;

    /// Without `overrideCurrent`, does nothing while a toast is showing.
    void ShowNewMessage(std::string message, bool overrideCurrent);
    void ClearTexts();

private:
    void OnWake() override;
    void SetVisible(bool visible) const;
    void FitPlate() const;

    Vector3 m_plateStartingPosition;
};

} // namespace tussel
