#pragma once

#include "scenes/kit/ui.h"

namespace tussel {

class DeathUIManager;
class TargetIndicator;
class UIManager;
struct GameModeData;

/// The pieces of the HUD that a mode's own components work with.
struct MatchHud {
    /// Shown from the start of play to its end.
    kit::Ui<> Canvas;
    UIManager& Controls;
    DeathUIManager& DeathScreen;
    /// In the team modes: the panel behind each team's score, the west team's on the left.
    std::vector<kit::Ui<Image>> ScorePanels;
};

/// The input, the controls, the bars, plates and damage numbers, the death screen and the intro's words; in the
/// competitive modes also the clock, and coin counters or team scores.
MatchHud BuildMatchHud(SceneObject& scene, const GameModeData& mode);

/// An arrow to a point of the world.
TargetIndicator& AddTargetIndicator(const MatchHud& hud, const std::string& caption);

} // namespace tussel
