#pragma once

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Gives the flat physics a height: lets things fall, and lets them pass over and under one another.
class ZAxisSystem final : public SimSystemBase,
                          public ISignalOnCollisionDynamic,
                          public ISignalOnCollisionStatic,
                          public ISignalOnTriggerDynamic {
public:
    void Update(Frame& frame) override;
    void OnCollisionDynamic(Frame& frame, DynamicCollisionInfo info) override;
    void OnTriggerDynamic(Frame& frame, DynamicCollisionInfo info) override { OnCollisionDynamic(frame, info); }
    void OnCollisionStatic(Frame& frame, StaticCollisionInfo info) override;
};

} // namespace tussel
