#pragma once

/// Picking items up, carrying them on the head, and throwing them.

#include "sim/state/records/character.h"

namespace tussel {

/// Picks up the first item within reach that may be taken. False when there is none.
bool AutoGrab(Frame& frame, Character& character);
/// Stacks the items on their carrier, in the order they were picked up.
void UpdateCarriedItems(Frame& frame, const Character& character);
/// Throws the top item the way the character faces, if it carries any.
void ThrowTopItem(Frame& frame, Character& character);

} // namespace tussel
