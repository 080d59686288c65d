#pragma once

#include "sim/state/signals/sim_system_base.h"

namespace tussel {

class GameModeSystem final : public SimSystemBase {
public:
    void Update(Frame&) override {}
};

} // namespace tussel
