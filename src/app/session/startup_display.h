#pragma once

#include "engine/ui/label.h"

namespace tussel {

/// What the login scene shows of the session's opening. The opening may outlast that scene, so every piece may be
/// gone, and is then skipped.
class StartupDisplay {
public:
    /// One of the three messages.
    using DeadEnd = WeakHandle<SceneObject> StartupDisplay::*;

    WeakHandle<Label> DownloadingAssetsLabel;
    WeakHandle<SceneObject> Circle;
    WeakHandle<SceneObject> PleaseUpdateMessage;
    WeakHandle<SceneObject> BannedMessage;
    WeakHandle<SceneObject> UnknownErrorMessage;

    /// Leaves only the spinner.
    void HideMessages() const;
    void ShowProgress(std::string text) const;
    void HideProgress() const;
    /// Replaces the spinner with a message that covers the screen, for good.
    void ShowDeadEnd(DeadEnd message);
    /// Goes on with the pieces of a later login scene.
    void MoveTo(const StartupDisplay& later);

private:
    DeadEnd m_deadEnd = nullptr;
};

} // namespace tussel
