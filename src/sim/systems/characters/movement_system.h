#pragma once

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Moves characters over the ground: through a dodge, along a forced move, or else toward the stick.
class MovementSystem final : public SimSystemBase, public ISignalOnCollisionDynamicCharacterCharacter {
public:
    void Update(Frame& frame) override;
    /// A dodge passes through other characters.
    void OnCollisionDynamicCharacterCharacter(Frame& frame, Character& characterA, Character& characterB,
                                              DynamicCollisionInfo info) override;
};

} // namespace tussel
