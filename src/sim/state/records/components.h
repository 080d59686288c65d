#pragma once

/// The components that entity records are made of: plain data, all zero when the entity is created. Times are in
/// seconds. Gaps are spelled out as Padding, because the memory image is hashed.

#include "lockstep/assets/asset_ref.h"
#include "lockstep/physics/physics_body.h"
#include "lockstep/records/entity_view_ref.h"
#include "sim/state/records/checked_array.h"
#include "sim/state/records/entity_handle.h"
#include "sim/state/records/match_enums.h"
#include "sim/state/records/match_limits.h"

namespace tussel {

class Frame;
struct Character;
struct DamageParams;

struct BasicAttackSpec;
struct CarryableItemSpec;
struct CharacterSpec;
struct CurveSpec;
struct DamageableSpec;
struct GameModeSpec;
struct ProjectileSpec;
struct SpawnerSpec;
struct SpecialAttackSpec;
struct SuperAbilitySpec;
struct TriggerItemSpec;

/// The entities that one attack or projectile has already hit.
using HitEntityList = CheckedArray<EntityHandle, 16>;

struct ActionInfo {
    CharacterActionType CurrentAction{};
    Fixed ActionTimer;
    CharacterActionType BufferedAction{};
    Fixed BufferedInputTime;
    CharacterActionType BufferedAction2{};
    Fixed BufferedInputTime2;
    CharacterActionType PreviousAction{};
    Fixed PreventActionTimer;
    Fixed PreventMovementTimer;
    Fixed SlowdownTimer;
    /// Zero while no forced move runs.
    Fixed ForceMoveDuration;
    Fixed ForceMoveTimer;
    FixedVector2 ForceMoveStartPosition;
    FixedVector2 ForceMoveTargetPosition;
    AssetRef<CurveSpec> ForceMoveCurve;
    /// The last basic attack hit nothing, so a hit may stun the attacker out of its combo.
    bool CanInterruptCombo = false;
    bool LoadingSpecialAttack = false;
    std::uint8_t Padding[2]{};
    /// Runs when the button was let go too early, until the load completes by itself.
    Fixed SpecialAttackAutoLoadTimer;
    Fixed SpecialAttackLoadStartTime;
    Fixed SuperChargeDamage;
    Fixed PickupTimer;
    FixedVector2 PickupStartPosition;
    Fixed PickupStartZ;
    FixedVector2 DodgeDirection;
    Fixed DodgeTimer;
    tussel::DodgeState DodgeState{};
};

struct Damageable {
    std::int32_t MaxHealth = 0;
    std::int32_t Health = 0;
    bool Alive = false;
    std::uint8_t Padding1[3]{};
    Fixed RespawnTimer;
    bool Invulnerable = false;
    std::uint8_t Padding2[3]{};
    Fixed InvulnerabilityTimer;
    AssetRef<tussel::DamageableSpec> DamageableSpec;
};

/// Height above the floor, which the two-dimensional physics knows nothing of.
struct ZAxis {
    Fixed PositionZ;
    Fixed VelocityZ;
    Fixed ObjectHeight;
    Fixed Gravity;
    /// The floor no longer holds the entity.
    bool FreeFall = false;
    std::uint8_t Padding[3]{};
};

struct BasicAttack {
    AssetRef<tussel::BasicAttackSpec> BasicAttackSpec;
    EntityRefCharacter Character;
    std::int32_t AttackType = 0;
    std::int32_t AttackState = 0;
    Fixed AttackTimer;
    FixedVector2 DamagePositionOffset;
    Fixed DamageRadius;
    Fixed DamageValue;
    Fixed DamagePushForce;
    tussel::DamageStyle DamageStyle{};
    std::int32_t HitStopFrames = 0;
};

struct SpecialAttack {
    AssetRef<tussel::SpecialAttackSpec> SpecialAttackSpec;
    EntityRefCharacter Character;
    bool AttackActive = false;
    std::uint8_t Padding1[3]{};
    Fixed AttackTimer;
    HitEntityList HitEntities;
    std::int32_t HitEntityCount = 0;
    std::int32_t AttackState = 0;
    bool AttackMoveStarted = false;
    std::uint8_t Padding2[3]{};

    /// An area hit that spares whom it has hit since HitEntityCount was last cleared.
    void ContinuousAttack(Frame& frame, tussel::Character& dealer, const DamageParams& params);
    bool IsAlreadyHit(EntityHandle entity) const;
};

struct SuperAbility {
    /// Like Character, empty for a character without a hat: find the hat's hooks through Character::Hat.
    AssetRef<tussel::SuperAbilitySpec> SuperAbilitySpec;
    EntityRefCharacter Character;
    bool IsActive = false;
    std::uint8_t Padding[3]{};
    Fixed SuperTimer;
    Fixed ChargeMultiplier;
    /// For the hat's own rule.
    Fixed Timer;
    EntityHandle CreatedItem;
    std::int32_t DevuRavovShadowCooldown = 0;
};

struct GameModeBase {
    Fixed MatchTimer;
    Fixed ModeIntroTimer;
    bool ModeIntroActive = false;
    bool MatchEnded = false;
    bool MatchPaused = false;
    bool StartSignaled = false;
};

} // namespace tussel
