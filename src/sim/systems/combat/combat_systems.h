#pragma once

/// The systems that advance attacks, and the one that holds attacker and victim still for a moment after a hit.

#include "sim/state/signals/sim_system_base.h"

namespace tussel {

class BasicAttackSystem final : public SimSystemBase {
public:
    void Update(Frame& frame) override;
};

class SpecialAttackSystem final : public SimSystemBase {
public:
    void Update(Frame& frame) override;
};

/// The knock-back of a hit starts when its hit stop ends.
class HitStopSystem final : public SimSystemBase {
public:
    void Update(Frame& frame) override;
};

} // namespace tussel
