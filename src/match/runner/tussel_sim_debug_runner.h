#pragma once

#include "match/runner/sim_callbacks.h"

namespace tussel {

/// Starts the match of a map scene that was loaded directly (the tutorial, the first practice match, item training),
/// and fills every seat: the player with the stored selection, and bots.
class TusselSimDebugRunner final : public SimCallbacks {
private:
    void OnStart() override;
    void OnGameStart(SimRunner& runner) override;
};

} // namespace tussel
