#pragma once

namespace tussel {

/// The end of the start-up chain: loads the tutorial, the first practice match or the main menu, whichever the
/// player's stored progress calls for. Before the menu, a selection that the player does not hold is replaced.
void LoadFirstScene();

} // namespace tussel
