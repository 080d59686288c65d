#pragma once

#include "sim/state/records/components.h"

namespace tussel {

struct ArenaGameMode;
struct CarryableItem;
struct Projectile;
struct TriggerButton;
struct ZezoveDoruGameMode;
struct ZoduvAdizGameMode;

/// The bits of Entity::Flags. A slot without any is free.
namespace EntityFlags {
inline constexpr std::int32_t Active = 1;
inline constexpr std::int32_t DestroyPending = 2;
inline constexpr std::int32_t Culled = 4;
inline constexpr std::int32_t NotCullable = 8;
} // namespace EntityFlags

/// The header that every entity record starts with.
struct Entity {
    std::int32_t Flags = 0;
    EntityHandle Handle;

    EntityHandle EntityRef() const { return Handle; }
    EntityTypes Type() const { return Handle.Type; }
    int EntityIndex() const { return Handle.Index; }
    bool IsActive() const { return (Flags & EntityFlags::Active) != 0; }
    bool IsDestroyPending() const { return (Flags & EntityFlags::DestroyPending) != 0; }

    /// Null for null, and for an entity of another type.
    template <class Record> static Record* CastTo(Entity* entity) {
        return entity && entity->Type() == Record::TYPE ? static_cast<Record*>(entity) : nullptr;
    }
    static TriggerButton* CastToTriggerButton(Entity* entity);
    static CarryableItem* CastToCarryableItem(Entity* entity);
    static Character* CastToCharacter(Entity* entity);
    static Projectile* CastToProjectile(Entity* entity);
    static ArenaGameMode* CastToArenaGameMode(Entity* entity);
    static ZezoveDoruGameMode* CastToZezoveDoruGameMode(Entity* entity);
    static ZoduvAdizGameMode* CastToZoduvAdizGameMode(Entity* entity);

    // Each is null when the entity's type has no such component.
    Pose2D* GetTransform2D();
    PhysicsBody2D* GetDynamicBody();
    EntityViewRef* GetViewRef();
    ZAxis* GetZAxis();
    Damageable* GetDamageable();
    GameModeBase* GetGameModeBase();
};

/// The base of a record: says which type it is, and how many of it a frame holds.
template <EntityTypes Kind, int Capacity> struct EntityRecord : Entity {
    static constexpr EntityTypes TYPE = Kind;
    static constexpr int CAPACITY = Capacity;
    using Ref = TypedHandle<Kind>;
};

} // namespace tussel
