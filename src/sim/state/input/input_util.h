#pragma once

/// Packs values into an Input, and decides whose input a character follows: its player's, or the bot system's.

#include "sim/state/input/input.h"
#include "sim/state/records/components.h"

namespace tussel::InputUtil {

/// A read by the view leaves the frame alone. One by the simulation notes whether a bot steers the character, and at
/// once turns it to a bot's forced rotation.
enum class CallOrigin { Engine, Sim };

Input GetInput(Frame& frame, Character& character, CallOrigin origin);
/// Each axis from -1 to 1.
FixedVector2 GetMovementInput(Frame& frame, Character& character, CallOrigin origin);

FixedVector2 GetMovement(const Input& input);
/// Only for an input that has a forced rotation.
FixedVector2 GetForceRotation(const Input& input);

std::int8_t CompressMovement(Fixed axis);
/// Radians anticlockwise from +X, to 1 to 254.
std::uint8_t CompressAngle(Fixed radians);

} // namespace tussel::InputUtil
