#pragma once

/// The records of everything in an arena that is not a character.

#include "sim/state/records/entity.h"

namespace tussel {

class IBotFrame;

struct TriggerButtonFields {
    std::int32_t Id = 0;
    ButtonType Type{};
    /// By team.
    CheckedArray<EntityHandle, MAX_TEAMS> LastTouchedPlayers;
    // Both by the character's EntityIndex.
    CheckedArray<bool, MAX_CHARACTERS> IsActivated;
    CheckedArray<bool, MAX_CHARACTERS> CanBeDeactivatedNextFrame;
};

/// A floor button.
struct TriggerButton : EntityRecord<EntityTypes::TriggerButton, 16> {
    TriggerButtonFields Fields;

    /// Whether a character that still exists holds it down.
    bool IsButtonActive(IBotFrame& frame) const;
};

struct CarryableItemFields {
    AssetRef<CarryableItemSpec> ItemSpec;
    EntityHandle Carrier;
    /// Who threw or dropped it, until it lands.
    EntityHandle Thrower;
    Fixed NoPickupTimer;
    std::int32_t OwnerTeamId = 0;
    Fixed OriginalRotation;
    bool HasHitDeathBarrier = false;
    std::uint8_t Padding[3]{};
    /// By team.
    CheckedArray<EntityHandle, MAX_TEAMS> LastTouchedPlayers;
};

/// A gem or the ball.
struct CarryableItem : EntityRecord<EntityTypes::CarryableItem, 32> {
    EntityViewRef ViewRef;
    Pose2D Transform2D;
    PhysicsBody2D DynamicBody;
    tussel::ZAxis ZAxis;
    tussel::Damageable Damageable;
    CarryableItemFields Fields;
};

struct ProjectileFields {
    AssetRef<tussel::ProjectileSpec> ProjectileSpec;
    EntityHandle Source;
    FixedVector2 SpawnPosition;
    Fixed Timer;
    HitEntityList HitEntities;
    std::int32_t HitEntityCount = 0;
};

struct Projectile : EntityRecord<EntityTypes::Projectile, 8> {
    Pose2D Transform2D;
    PhysicsBody2D DynamicBody;
    EntityViewRef ViewRef;
    tussel::ZAxis ZAxis;
    ProjectileFields Fields;
};

struct SpawnerFields {
    std::int32_t Id = 0;
    AssetRef<tussel::SpawnerSpec> SpawnerSpec;
    std::int32_t CarriedItemCount = 0;
    std::int32_t OldestItemIndex = 0;
    std::int32_t TotalAmountCreated = 0;
    Fixed NewItemTimer;
};

/// A gem rock. The gems on it are only a count, kept in a ring of slots, until a hit knocks the oldest loose.
struct Spawner : EntityRecord<EntityTypes::Spawner, 2> {
    EntityViewRef ViewRef;
    Pose2D Transform2D;
    PhysicsBody2D DynamicBody;
    tussel::ZAxis ZAxis;
    tussel::Damageable Damageable;
    SpawnerFields Fields;

    void CreateItem(Frame& frame, bool isSpecialItem);
    void TakeDamage(Frame& frame);
    void DropItem(Frame& frame);
};

struct TriggerItemFields {
    AssetRef<TriggerItemSpec> ItemSpec;
    bool Triggered = false;
    std::uint8_t Padding[3]{};
    /// Time until it can be collected.
    Fixed ActivationTimer;
};

/// A coin.
struct TriggerItem : EntityRecord<EntityTypes::TriggerItem, 32> {
    EntityViewRef ViewRef;
    Pose2D Transform2D;
    PhysicsBody2D DynamicBody;
    tussel::ZAxis ZAxis;
    TriggerItemFields Fields;
};

struct WallFields {
    std::int32_t ID = 0;
};

/// A wall that a rule can remove, unlike those of the map.
struct Wall : EntityRecord<EntityTypes::Wall, 8> {
    Pose2D Transform2D;
    PhysicsBody2D DynamicBody;
    EntityViewRef ViewRef;
    tussel::ZAxis ZAxis;
    WallFields Fields;
};

} // namespace tussel
