#pragma once

#include "scenes/match/hud.h"

namespace tussel {

/// The lessons' texts, the pointing hand, the how-to-hold picture and the fades, over the match's HUD.
void AddTutorial(SceneObject& scene, const MatchHud& hud);

} // namespace tussel
