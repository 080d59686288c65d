#pragma once

#include "scenes/kit/ui.h"

namespace tussel {

/// What follows the characters on the screen: health bars, damage numbers and, if asked for, coin counters.
void AddOverheads(kit::Ui<> canvas, bool withCoinCounters);
/// What follows them on the ground.
void AddCharacterPlates(SceneObject& scene);

} // namespace tussel
