#pragma once

namespace tussel {

/// Registers the scene of every game mode's map: the three arenas, the training room and the tutorial.
void RegisterMapScenes();

} // namespace tussel
