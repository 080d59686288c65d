#pragma once

#include "lockstep/math/fixed.h"
#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Turns input into actions, at most one a tick for each character, and then applies the hits queued on them all.
class CharacterSystem final : public SimSystemBase, public ISignalOnCharacterDestroy {
public:
    /// The shortest time from pressing the hold button to the special attack.
    static constexpr Fixed SPECIAL_ATTACK_LOAD_TIME = Fixed(30) / 100;

    void Update(Frame& frame) override;
    void OnDestroy(Frame& frame, Character& character) override;

    static bool CanActivateSuperAbility(const Character& character);
    static bool CharacterCanPickUp(const Character& character);
};

} // namespace tussel
