/*
 * Defines hats that alter their wearer's speed, damage, size or visibility. Most effects are never
 * stored on the wearer: the simulation asks the spec for a factor, and WhileActive answers 1
 * unless the super is running, so they end by themselves. Body size and invisibility are the
 * exceptions, written on activation and undone in SuperDisabled. Specs hold only settings, while
 * the running state lives in the SuperAbility passed to each call.
 */
#pragma once

/// The hats that change their wearer.

#include "sim/state/combat/super_ability_spec.h"

namespace tussel {

// Answers the neutral factor of 1 for an inactive super, so callers can multiply without asking
// whether it runs. A factor of 1.5 gives 1.5 while active and 1 otherwise.
inline Fixed WhileActive(const SuperAbility& super, Fixed factor) {
    return super.IsActive ? factor : Fixed::ONE;
}

// Scales damage dealt and damage taken by separate factors, each tuned through its own SetConfig
// overload.
struct HatBerserkSpec : SuperAbilitySpec,
                        IConfigurable<tuning::DamageOutMultiplier>,
                        IConfigurable<tuning::DamageInMultiplier> {
    Fixed DamageOutFactor;
    Fixed DamageInFactor;

    using SuperAbilitySpec::SetConfig;
    // Declaring an overload here hides those of the base, which is why the using line above brings
    // them back in.
    void SetConfig(const tuning::DamageOutMultiplier& factor) override { DamageOutFactor = factor.Value; }
    void SetConfig(const tuning::DamageInMultiplier& factor) override { DamageInFactor = factor.Value; }

    Fixed DamageOutMultiplier(const SuperAbility& super) const override { return WhileActive(super, DamageOutFactor); }
    Fixed DamageInMultiplier(const SuperAbility& super) const override { return WhileActive(super, DamageInFactor); }
    bool BotShouldAvoid(const SuperAbility& super) const override { return super.IsActive; }
};
TUSSEL_DERIVED_FIELDS(HatBerserkSpec, SuperAbilitySpec, DamageOutFactor, DamageInFactor)

/// The base of every hat that changes how fast its wearer runs.
struct PaceHatSpec : SuperAbilitySpec, IConfigurable<tuning::Speed> {
    Fixed SpeedFactor;

    using SuperAbilitySpec::SetConfig;
    // Replaces the factor outright; a second call does not build on the first.
    void SetConfig(const tuning::Speed& factor) override { SpeedFactor = factor.Value; }

    Fixed MovementSpeedFactor(const SuperAbility& super) const override { return WhileActive(super, SpeedFactor); }
};
TUSSEL_DERIVED_FIELDS(PaceHatSpec, SuperAbilitySpec, SpeedFactor)

/// Also changes how much a hit hurts.
struct ArmourHatSpec : PaceHatSpec, IConfigurable<tuning::DamageInMultiplier> {
    Fixed DamageInFactor;

    using PaceHatSpec::SetConfig;
    // Covers only the damage factor. Speed tuning still reaches PaceHatSpec through the using
    // line.
    void SetConfig(const tuning::DamageInMultiplier& factor) override { DamageInFactor = factor.Value; }

    Fixed DamageInMultiplier(const SuperAbility& super) const override { return WhileActive(super, DamageInFactor); }
};
TUSSEL_DERIVED_FIELDS(ArmourHatSpec, PaceHatSpec, DamageInFactor)

struct HatMetalSpec : ArmourHatSpec {};
// Adds no fields or behaviour to ArmourHatSpec, so this hat differs from HatSpeedSpec only in its
// type and its settings.
TUSSEL_DERIVED_FIELDS(HatMetalSpec, ArmourHatSpec)

struct HatSpeedSpec : ArmourHatSpec {};
TUSSEL_DERIVED_FIELDS(HatSpeedSpec, ArmourHatSpec)

/// A giant cannot be knocked down, nor carry anything.
struct HatGiantSpec : PaceHatSpec, IConfigurable<tuning::DamageOutMultiplier> {
    /// For the body. The reach of attacks grows with their damage instead.
    Fixed GrowthFactor;
    // Drives both DamageOutMultiplier and ScaleFactor, so tuning the damage changes the scale too,
    // while the body keeps to GrowthFactor.
    Fixed DamageOutFactor;
    // What AllowAction lets through while the super runs; any type left out is refused until it
    // ends. That goes for Stun as well: without its entry, AllowAction would refuse it to a giant.
    std::vector<CharacterActionType> AllowedActionsWhileActive{
        CharacterActionType::BasicAttack,  CharacterActionType::ComboAttack1, CharacterActionType::ComboAttack2,
        CharacterActionType::DisableSuper, CharacterActionType::HoldStart,    CharacterActionType::HoldComplete,
        CharacterActionType::HoldCancel,   CharacterActionType::Stun};

    using PaceHatSpec::SetConfig;
    void SetConfig(const tuning::DamageOutMultiplier& factor) override { DamageOutFactor = factor.Value; }

    void SuperActivated(Frame& frame, SuperAbility& super) const override;
    void SuperDisabled(Frame& frame, SuperAbility& super) const override;
    Fixed DamageOutMultiplier(const SuperAbility& super) const override { return WhileActive(super, DamageOutFactor); }
    // Answers with the damage factor, not GrowthFactor: with a growth of 1.5 and a damage factor
    // of 2, the body radius is 1.5 times the spec's and this returns 2.
    Fixed ScaleFactor(const SuperAbility& super) const override { return WhileActive(super, DamageOutFactor); }
    bool AllowPickUp(const SuperAbility& super) const override { return !super.IsActive; }
    bool AllowKnockdown(const SuperAbility& super) const override { return !super.IsActive; }
    bool AllowAction(const SuperAbility& super, CharacterActionType action) const override;
    bool BotShouldAvoid(const SuperAbility& super) const override { return super.IsActive; }
    void Validate(const JsonReader& reader) const;
};
// SpeedFactor is absent because the list of PaceHatSpec already names it.
TUSSEL_DERIVED_FIELDS(HatGiantSpec, PaceHatSpec, GrowthFactor, DamageOutFactor, AllowedActionsWhileActive)

struct HatInvisibilitySpec : SuperAbilitySpec {
    // Sets a flag on the wearer that does not lapse by itself, so SuperDisabled has to follow or
    // the wearer stays invisible.
    void SuperActivated(Frame& frame, SuperAbility& super) const override;
    void SuperDisabled(Frame& frame, SuperAbility& super) const override;
};
TUSSEL_DERIVED_FIELDS(HatInvisibilitySpec, SuperAbilitySpec)

} // namespace tussel
