#pragma once

/// The assets that every match reads, whatever its mode.

#include "lockstep/physics/physics_material.h"
#include "sim/state/config/curve_spec.h"

namespace tussel {

/// Times are in seconds.
struct GameConstants : SimAsset {
    Fixed ItemSelectionDuration;
    Fixed MatchIntroDuration;
    Fixed MatchOutroDuration;
    Fixed DeathBarrierZPosition;
    /// A super is charged by dealing this many times the character's attack value.
    Fixed SuperBaseActivationLimit;
    Fixed KnockDownTime;
    Fixed KnockDownInvulnerability;
    Fixed KnockoutPushForce;
    Fixed RespawnInvulnerabilityTime;
    Fixed HealthRegenStartingDelay;
    Fixed HealthRegenHealingDelay;
    /// A share of full health: 0.1 is a tenth.
    Fixed HealthRegenHealingPercent;
    Fixed DodgeDistance;
    Fixed DodgeDuration;
    Fixed DodgeAnticipationTime;
    Fixed DodgeInvulnerabilityTime;
    AssetLink<CurveSpec> BasicDodgeMoveCurve;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(GameConstants, ItemSelectionDuration, MatchIntroDuration, MatchOutroDuration, DeathBarrierZPosition,
              SuperBaseActivationLimit, KnockDownTime, KnockDownInvulnerability, KnockoutPushForce,
              RespawnInvulnerabilityTime, HealthRegenStartingDelay, HealthRegenHealingDelay, HealthRegenHealingPercent,
              DodgeDistance, DodgeDuration, DodgeAnticipationTime, DodgeInvulnerabilityTime, BasicDodgeMoveCurve)

struct GameMaterials : SimAsset {
    AssetLink<PhysicsMaterial> ProjectileMaterial;
    AssetLink<PhysicsMaterial> ItemAirMaterial;
};
TUSSEL_FIELDS(GameMaterials, ProjectileMaterial, ItemAirMaterial)

/// The playable characters. The first stands in for an unknown one.
struct CharacterCollection : SimAsset {
    std::vector<AssetLink<CharacterSpec>> Characters;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(CharacterCollection, Characters)

struct GenericItemCollection : SimAsset {
    AssetLink<SuperAbilitySpec> EmptySuperAbility;
    AssetLink<CarryableItemSpec> GemRegular;
    AssetLink<CarryableItemSpec> GemSpecial;
    /// The ball.
    AssetLink<CarryableItemSpec> ZezoveDoru;
    AssetLink<TriggerItemSpec> ArenaCoin;
    AssetLink<SpawnerSpec> GemRock;
};
TUSSEL_FIELDS(GenericItemCollection, EmptySuperAbility, GemRegular, GemSpecial, ZezoveDoru, ArenaCoin, GemRock)

struct GameModeSpecificObjectCollection : SimAsset {};
TUSSEL_FIELDS(GameModeSpecificObjectCollection)

/// The asset "GameData", which leads to the four above.
struct GameData : SimAsset {
    AssetLink<tussel::CharacterCollection> CharacterCollectionLink;
    AssetLink<tussel::GenericItemCollection> GenericItemCollectionLink;
    AssetLink<GameConstants> GameConstantsLink;
    AssetLink<GameMaterials> GameMaterialsLink;

    // These always answer from the content in use, so no match can start without them. Each throws if it is missing.
    static const tussel::CharacterCollection& CharacterCollection();
    static const tussel::GenericItemCollection& GenericItemCollection();
    static const GameConstants& Constants();
    static const GameMaterials& Materials();

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(GameData, CharacterCollectionLink, GenericItemCollectionLink, GameConstantsLink, GameMaterialsLink)

} // namespace tussel
