#pragma once

#include "sim/state/config/tuning_values.h"
#include "sim/state/content/spec.h"

namespace tussel {

/// A hat: a super ability that dealing damage charges. Its state is the character's SuperAbility. The hooks that
/// answer a question are asked whether or not the super is active.
struct SuperAbilitySpec : SimAsset, IConfigurable<tuning::Duration>, IConfigurable<tuning::AttackDefense> {
    Fixed SuperLengthSec;
    /// How high above the wearer's feet carried items start.
    Fixed CarryItemHeight;
    std::vector<AttackDefenseConfig> AttackDefense;

    void SetConfig(const tuning::Duration& length) override { SuperLengthSec = length.Value; }
    void SetConfig(const tuning::AttackDefense& table) override { AttackDefense = table.Value; }

    virtual bool CanCharge(const SuperAbility& super) const { return !super.IsActive; }
    /// Each tick while active, the one in which it ends included.
    virtual void Update(Frame&, SuperAbility&, Character&) const {}
    virtual void OnCharacterAction(Frame&, SuperAbility&, CharacterActionType) const {}
    virtual void SuperActivated(Frame&, SuperAbility&) const {}
    /// However it ends; still active during the call.
    virtual void SuperDisabled(Frame&, SuperAbility&) const {}
    /// Only when its time runs out, before SuperDisabled.
    virtual void OnSuperFinished(Frame&, SuperAbility&) const {}
    virtual Fixed MovementSpeedFactor(const SuperAbility&) const { return 1; }
    virtual Fixed DamageOutMultiplier(const SuperAbility&) const { return 1; }
    virtual Fixed DamageInMultiplier(const SuperAbility&) const { return 1; }
    virtual bool AllowPickUp(const SuperAbility&) const { return true; }
    virtual bool AllowKnockdown(const SuperAbility&) const { return true; }
    virtual bool AllowAction(const SuperAbility&, CharacterActionType) const { return true; }
    virtual Fixed ScaleFactor(const SuperAbility&) const { return 1; }
    virtual bool BotShouldAvoid(const SuperAbility&) const { return false; }

    static bool IsActive(const SuperAbility& super) { return super.IsActive; }
    void ActivateSuper(Frame& frame, SuperAbility& super) const;
    void UpdateSuper(Frame& frame, SuperAbility& super, Character& character) const;
    /// Does nothing unless the super is active.
    void DisableSuper(Frame& frame, SuperAbility& super) const;
    /// From 1 down to 0; 0 for a super without a length.
    Fixed SuperTimeLeftNormalized(const SuperAbility& super) const;
};
TUSSEL_FIELDS(SuperAbilitySpec, SuperLengthSec, CarryItemHeight, AttackDefense)

/// The hat of a character that wears none.
struct EmptySuperAbilitySpec : SuperAbilitySpec {
    bool CanCharge(const SuperAbility&) const override { return false; }
};
TUSSEL_DERIVED_FIELDS(EmptySuperAbilitySpec, SuperAbilitySpec)

} // namespace tussel
