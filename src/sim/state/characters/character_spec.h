#pragma once

#include "sim/state/combat/damageable_spec.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/combat/super_ability_spec.h"

namespace tussel {

/// A kind of fighter, with the weapons and hats that it may choose from. The first of each list is the default.
struct CharacterSpec : SimAsset, IConfigurable<tuning::AttackDefense>, IConfigurable<tuning::AttackMultipliers> {
    Fixed Speed;
    ShapeConfig Shape;
    Fixed Height;
    std::string View;
    bool AllowPickups = true;
    AssetLink<tussel::DamageableSpec> DamageableSpec;
    std::vector<AssetLink<SpecialAttackSpec>> Weapons;
    std::vector<AssetLink<SuperAbilitySpec>> Hats;
    /// Its key in the item catalog.
    std::string CharacterId;
    tussel::BotBehavior BotBehavior{};
    std::vector<AttackDefenseConfig> AttackDefense;
    std::vector<AttackMultipliersConfig> AttackMultipliers;

    void SetConfig(const tuning::AttackDefense& table) override { AttackDefense = table.Value; }
    void SetConfig(const tuning::AttackMultipliers& table) override { AttackMultipliers = table.Value; }

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(CharacterSpec, Speed, Shape, Height, View, AllowPickups, DamageableSpec, Weapons, Hats, CharacterId,
              BotBehavior, AttackDefense, AttackMultipliers)

} // namespace tussel
