#pragma once

namespace tussel {

class SceneObject;

/// The scene "Login": the title screen, and the objects that the game keeps from its first visit on.
void BuildLoginScene(SceneObject& scene);

/// The overlay for the publisher's dialogs, with its host.
void BuildPublisherDialogHost(SceneObject& root);
/// Kept; opens only with the remote debug flag.
void BuildDeveloperMenu(SceneObject& root);

} // namespace tussel
