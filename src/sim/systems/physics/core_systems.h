#pragma once

/// The steps of the kit, as systems.

#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Moves the bodies, and raises the contact signals while it does.
class SimCorePhysicsSystemPre final : public SimSystemBase {
public:
    void Update(Frame& frame) override;
};

/// Has nothing to advance, but holds a place in the list: the place of each system is its bit in the checksummed frame.
class IdleSystem : public SimSystemBase {
public:
    void Update(Frame&) override {}
};

// No entity has a navigation agent or an animator.
class SimCoreNavMeshAgentSystem final : public IdleSystem {};
class SimCoreAnimatorSystem final : public IdleSystem {};

} // namespace tussel
