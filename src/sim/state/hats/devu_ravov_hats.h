#pragma once

/// The two dark super abilities.

#include "sim/state/characters/character_spec.h"
#include "sim/state/projectiles/projectile_spec.h"

namespace tussel {

/// Follows each of certain actions with a wave. Only the latest action's wave is ever pending.
struct DevuRavovAuraWaveSpec : SuperAbilitySpec, IHasInnerObjects {
    struct ActivatingAction {
        CharacterActionType ActionType{};
        Fixed ProjectileSpawnDelay;
    };

    AssetLink<ProjectileSpec> Projectile;
    FixedVector2 SpawnPosition;
    std::vector<ActivatingAction> ActivatingActions;

    void EnumerateInnerObjects(const Callback& callback) const override { callback(Projectile.Guid); }

    void SuperActivated(Frame& frame, SuperAbility& super) const override;
    void OnCharacterAction(Frame& frame, SuperAbility& super, CharacterActionType action) const override;
    void Update(Frame& frame, SuperAbility& super, Character& wearer) const override;
    void Validate(const JsonReader& reader) const;

    static void QueueProjectile(SuperAbility& super, Fixed spawnDelay) { super.Timer = spawnDelay; }

private:
    const ActivatingAction* FindEntry(CharacterActionType action) const;
    bool CheckActionIsStillValid(const Character& wearer) const;
};
TUSSEL_FIELDS(DevuRavovAuraWaveSpec::ActivatingAction, ActionType, ProjectileSpawnDelay)
TUSSEL_DERIVED_FIELDS(DevuRavovAuraWaveSpec, SuperAbilitySpec, Projectile, SpawnPosition, ActivatingActions)

/// Calls up a twin without a player, which fights with the wearer's weapon and to the wearer's credit.
struct DevuRavovShadowSpec : SuperAbilitySpec, IConfigurable<tuning::Damage> {
    Fixed DamageMultiplier;
    AssetLink<CharacterSpec> ShadowCharacterSpec;

    using SuperAbilitySpec::SetConfig;
    void SetConfig(const tuning::Damage& damage) override { DamageMultiplier = damage.Value; }

    /// Without a free slot the super runs without a shadow.
    void SuperActivated(Frame& frame, SuperAbility& super) const override;
    void SuperDisabled(Frame& frame, SuperAbility& super) const override;
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(DevuRavovShadowSpec, SuperAbilitySpec, DamageMultiplier, ShadowCharacterSpec)

} // namespace tussel
