#pragma once

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

struct Projectile;

/// Runs every projectile through its spec, and turns its contacts into the spec's hooks. Projectiles pass through
/// their shooter's team. One that is destroyed still gets the rest of that tick's contacts.
class ProjectileSystem final : public SimSystemBase,
                               public ISignalOnCollisionDynamic,
                               public ISignalOnTriggerDynamic,
                               public ISignalOnCollisionStatic,
                               public ISignalOnTriggerStatic {
public:
    void Update(Frame& frame) override;
    void OnCollisionDynamic(Frame& frame, DynamicCollisionInfo info) override;
    void OnTriggerDynamic(Frame& frame, DynamicCollisionInfo info) override { OnCollisionDynamic(frame, info); }
    void OnCollisionStatic(Frame& frame, StaticCollisionInfo info) override;
    void OnTriggerStatic(Frame& frame, StaticCollisionInfo info) override { OnCollisionStatic(frame, info); }

private:
    static void OnHit(Frame& frame, Projectile& projectile);
};

} // namespace tussel
