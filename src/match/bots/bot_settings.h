#pragma once

#include "sim/systems/bots/ai.h"

namespace tussel {

/// The client's one AI asset. It is loaded on first use, which also reads AI::FirstPlayerIsBot from the settings file.
/// The developer's bot switches go back to their defaults when the world ends.
const AI& BotSettings();

} // namespace tussel
