#pragma once

/// A fighter: its record, and the operations that every other rule builds on. They change only the frame they are
/// given.

#include "lockstep/records/player_slot.h"
#include "sim/state/records/entity.h"

namespace tussel {

struct StatsTracker;

/// One hit, queued on a character until the character system applies it.
struct DamageInfo {
    EntityHandle DamageDealer;
    Fixed Damage;
    FixedVector2 Impulse;
    std::int32_t HitStopFrames = 0;
    tussel::DamageStyle DamageStyle{};
    tussel::DamageAction DamageAction{};
};

/// An area hit. The hat's scale applies to the circle, and the attacker's StaticDamageMultiplier to the damage.
struct DamageParams {
    Fixed Damage;
    tussel::DamageStyle DamageStyle{};
    Fixed Radius;
    /// The circle's centre, as seen by an attacker that faces +Y.
    FixedVector2 PositionOffset;
    Fixed PushForce;
    /// Turns the push away from the attacker's path, in radians; mirrored for targets on its right.
    Fixed PushAngle;
    std::int32_t HitStopFrames = 0;
    tussel::DamageAction DamageAction{};
};

struct CharacterFields {
    PlayerSlot Player;
    /// The character whose ability made this one.
    EntityRefCharacter Owner;
    /// Picks the bot input and the path counter. It comes from a peer, so it may lie outside 0 to 7.
    std::int32_t CharacterId = 0;
    std::int32_t TeamId = 0;
    std::int32_t CharacterLevel = 0;
    std::int32_t WeaponLevel = 0;
    std::int32_t HatLevel = 0;
    AssetRef<tussel::CharacterSpec> CharacterSpec;
    AssetRef<tussel::BasicAttackSpec> BasicAttackSpec;
    AssetRef<tussel::SuperAbilitySpec> SuperAbilitySpec;
    AssetRef<tussel::SpecialAttackSpec> SpecialAttackSpec;
    Fixed DamageTimer;
    std::int32_t HitStopFrameCounter = 0;
    FixedVector2 HitStopEndVelocity;
    /// Oldest first.
    CheckedArray<EntityHandle, 16> CarriedItems;
    std::int32_t CarriedItemCount = 0;
    FixedVector2 SpawnPosition;
    Fixed HealthRegenerationTimer;
    bool Invisible = false;
    std::uint8_t Padding1[3]{};
    CheckedArray<DamageInfo, 8> DamageList;
    std::int32_t DamageCount = 0;
    Fixed StaticDamageMultiplier;
    EntityHandle StatsTracker;
    bool DisableAI = false;
    bool WasControlledByBotSystemLastFrame = false;
    std::uint8_t Padding2[2]{};
    tussel::BotBehavior BotBehavior{};
};

struct Character : EntityRecord<EntityTypes::Character, MAX_CHARACTERS> {
    using DamageParams = tussel::DamageParams;

    struct BufferedInput {
        CharacterActionType Action;
        Fixed InputTime;
    };

    /// For DropItems.
    static constexpr int ALL_ITEMS = -1;

    Pose2D Transform2D;
    PhysicsBody2D DynamicBody;
    EntityViewRef ViewRef;
    tussel::ActionInfo ActionInfo;
    tussel::Damageable Damageable;
    tussel::ZAxis ZAxis;
    tussel::SpecialAttack SpecialAttack;
    tussel::BasicAttack BasicAttack;
    tussel::SuperAbility SuperAbility;
    CharacterFields Fields;

    // The four specs that a character is made of. Each throws if its asset is missing.
    const CharacterSpec& Spec() const;
    const BasicAttackSpec& BasicWeapon() const;
    const SpecialAttackSpec& Weapon() const;
    const SuperAbilitySpec& Hat() const;

    bool HasPlayer() const { return Fields.Player.IsValid(); }
    bool HasOwner() const { return static_cast<bool>(Fields.Owner); }
    bool IsForcingMovement() const { return ActionInfo.ForceMoveDuration > 0; }
    bool IsCarryingItems() const { return Fields.CarriedItemCount >= 1; }
    bool IsInHitStop() const { return Fields.HitStopFrameCounter >= 1; }
    bool IsInBasicAttack() const;
    FixedVector2 ForwardDirection() const;
    /// Where an offset in the character's own axes (+Y is ahead) lies in the arena.
    FixedVector2 ToWorld(FixedVector2 offset) const;
    /// A character without a player credits its owner. Null when there is nobody to credit.
    StatsTracker* GetStatsTracker(Frame& frame) const;

    // Values from the per-level tables.
    int GetMaxHealth() const;
    Fixed GetAttackDamage(Fixed multiplier) const;
    /// Attacks are numbered from 1.
    Fixed GetBasicAttackDamage(int attackNumber) const;
    Fixed GetMaxSuperAbilityCharge() const;

    /// Readies the record for a spawn.
    void InitialSetup(Frame& frame);

    // Actions.
    static bool IsNonSkippableAction(CharacterActionType action);
    bool IsActionQueued(CharacterActionType action) const;
    void StartAction(CharacterActionType action, Fixed length);
    /// Replaces what waits in the buffer, unless that may not be skipped: then the new action waits behind it.
    void BufferAction(const Frame& frame, CharacterActionType action);
    BufferedInput DequeueActionBuffer();
    bool CanDodge(const Frame& frame) const;

    // Movement and aim.
    void SetForcedMovement(FixedVector2 targetPosition, Fixed duration, const CurveSpec* curve);
    void StopForcedMovement(bool stopVelocity);
    /// Turns to the visible enemy nearby that lies closest to the aim, if there is one.
    Character* AutoAim(Frame& frame);
    /// Where the lunge of a basic attack ends. Aims first.
    FixedVector2 GetBasicAttackTargetPosition(Frame& frame, Fixed maxMoveDistance);

    // Health and hits.
    void Heal(int amount);
    void ResetHealthRegenerationTimer();
    /// Hands the hit to everything damageable in its circle. True if any of them counted it.
    bool DealDamage(Frame& frame, const DamageParams& params);
    /// Queues a hit on this character, unless a teammate dealt it.
    void ApplyDamage(Frame& frame, const DamageInfo& info);
    /// Applies one queued hit.
    void HandleDamage(Frame& frame, const DamageInfo& info);

    /// Scatters the items picked up last. A count below 1 drops them all.
    void DropItems(Frame& frame, int count);
};

struct StatsTrackerFields {
    WinState WinningState{};
    std::int32_t Kills = 0;
    std::int32_t Deaths = 0;
    Fixed DamageDealt;
    Fixed DamageTaken;
    std::int32_t MaxCoinsCollected = 0;
    std::int32_t CoinsDropped = 0;
    std::int32_t Goals = 0;
    std::int32_t GemsCarriedToHatch = 0;
    std::int32_t GemsScoredWithButton = 0;
};

/// One player's statistics.
struct StatsTracker : EntityRecord<EntityTypes::StatsTracker, MAX_PLAYERS> {
    StatsTrackerFields Fields;
};

} // namespace tussel
