#pragma once

#include "engine/scene/world.h"

namespace tussel {

/// The client's settings for bots, and the developer switches that go with them.
struct AI {
    /// Online matches report their frames' checksums to the relay. Off until the developer tools turn it on.
    static bool& ValidateServerSimulation() { return WorldLocal<Switches>().ValidateServerSimulation; }

private:
    struct Switches {
        bool ValidateServerSimulation = false;
    };
};

} // namespace tussel
