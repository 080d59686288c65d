#pragma once

#include "match/runner/sim_callbacks.h"

namespace tussel {

/// The input of this device's slots: the controls for the first, and on the room's master the bots for the others.
class LocalInput final : public SimInputProvider {
public:
    Input PollInput(int player) override;
};

} // namespace tussel
