#pragma once

/// The spear: a combo whose middle step is a flurry of stabs, and the special attacks that can come with it.

#include "sim/state/weapons/weapon_bases.h"

namespace tussel {

/// The stabs share the middle step's damage. They keep a pace of their own, whatever Attack2.ActivationTime says, and
/// have no hit stop.
struct SpearSpec : ThreeStepMeleeSpec {
    static constexpr int COMBO_HIT_COUNT = 3;

    void ComboAttack1(Frame& frame, Character& character) const override;
    void Update(Frame& frame, BasicAttack& attack) const override;
    void Validate(const JsonReader& reader) const;

private:
    void UpdateFlurry(Frame& frame, BasicAttack& attack) const;
};
TUSSEL_DERIVED_FIELDS(SpearSpec, ThreeStepMeleeSpec)

/// Slides on through its recovery, but no longer hurts then.
struct SpearDashSpec : DashSpec {
    Fixed DashTime;

protected:
    Timing DashTiming() const override { return {.Rush = DashTime, .Move = DashTime + SettleTime, .Damage = DashTime}; }
};
TUSSEL_DERIVED_FIELDS(SpearDashSpec, DashSpec, DashTime)

struct SpearThrowSpec : ThrowSpec {};
TUSSEL_DERIVED_FIELDS(SpearThrowSpec, ThrowSpec)

} // namespace tussel
