#pragma once

/// The steps for 3D bodies, animators and navigation agents. The kit has no such components, so there is nothing to
/// advance; a game still gives each its place among the systems, because those places are part of the frame.

#include "lockstep/math/fixed.h"

namespace tussel {

struct PhysicsWorld3D {
    void Step(Fixed /*deltaTime*/) {}
};

struct SimAnimatorUpdater {
    void Update(Fixed /*deltaTime*/) {}
};

struct NavAgentUpdater {
    void Update(Fixed /*deltaTime*/) {}
};

} // namespace tussel
