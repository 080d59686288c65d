#pragma once

namespace tussel {

class DashboardUI;
class ReplayInstance;
class SceneObject;

/// The scene "Login": the title screen, and the objects that the game keeps from its first visit on.
void BuildLoginScene(SceneObject& scene);

/// The overlay for the publisher's dialogs, with its host.
void BuildPublisherDialogHost(SceneObject& root);
/// Kept; opens only with the remote debug flag.
void BuildDeveloperMenu(SceneObject& root);

/// The replay kiosk: its scene between recordings, its screen over them, and a row of the menu's list of them.
void BuildSplashScreen(SceneObject& scene);
DashboardUI& BuildDashboardUI(SceneObject& root);
ReplayInstance& BuildReplayRow(SceneObject& root);
/// The character preview tool, which draws the hit areas of the basic attack.
void BuildCharacterPreviewScene(SceneObject& scene);

} // namespace tussel
