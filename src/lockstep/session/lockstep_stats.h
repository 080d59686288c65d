#pragma once

#include "base/time.h"

namespace tussel {

/// How a session is doing, for overlays and tests. None of it affects the match.
struct LockstepStats {
    /// The round trip to the input authority, in milliseconds.
    int Ping = 0;
    /// The number of the predicted frame.
    int Frame = 0;
    /// Ticks between the polling of an input and its showing.
    int InputOffset = 0;
    /// How far the predicted frame is ahead of the verified one.
    int PredictedFrames = 0;
    /// Predicted ticks that the latest rollback simulated again.
    int ResimulatedFrames = 0;
    /// The real time taken by the latest update that simulated anything.
    Seconds UpdateTime{};

    // Totals since the start.

    /// How often a prediction was given up for a newer verified frame.
    int Rollbacks = 0;
    /// Ticks that came out differently under ResimulateEveryTick.
    int ResimulationMismatches = 0;
};

} // namespace tussel
