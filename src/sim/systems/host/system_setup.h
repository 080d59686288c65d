#pragma once

#include "sim/state/signals/sim_system_base.h"

namespace tussel {

class SimGame;

namespace SystemSetup {

/// The nineteen systems of a match, in the order in which they run.
SystemList CreateSystems(SimGame& game);

} // namespace SystemSetup

} // namespace tussel
