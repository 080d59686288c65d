#pragma once

#include "lockstep/math/fixed_vector.h"
#include "lockstep/session/lockstep_session_config.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// What all the frames of one match share.
struct SimFrameContext {
    SystemList Systems;
    LockstepMode SessionMode = LockstepMode::Local;
    LockstepSessionConfig SessionConfig;
    tussel::RuntimeConfig RuntimeConfig;

    /// Predicted frames mark what lies outside the prediction area as culled.
    bool UseCullingArea = false;
    /// In the view's axes: (x, height, y).
    FixedVector3 PredictionAreaCenter;
    Fixed PredictionAreaRadius;
};

} // namespace tussel
