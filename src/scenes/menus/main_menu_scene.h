#pragma once

/// The scene "MainMenu", and the builders of everything in it. Each builder has a file of its own beside this one.

namespace tussel {

class MenuContext;
class SceneObject;

void BuildMainMenuScene(SceneObject& scene);

// The lobby and what it leads to

// Characters

// Boxes, the shop and progress

// Matchmaking
void BuildMatchmakingPage(MenuContext& menu);

} // namespace tussel
