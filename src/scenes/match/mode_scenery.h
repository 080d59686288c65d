#pragma once

#include "scenes/match/hud.h"

namespace tussel {

struct SimMap;

/// The team modes' hatches or goals, the gem mode's buttons, and the view that brings them to life.
void AddModeScenery(SceneObject& scene, const SimMap& map, const GameModeData& mode, const MatchHud& hud);

} // namespace tussel
