/*
 * Identifies an entity by slot index, slot version and type, twelve plain bytes that a record can
 * hold directly. EntityHandle carries its type as data, while TypedHandle has it in the C++ type,
 * checks it on the way in and puts it back on the way out. Neither looks anything up: a store
 * compares the version with its slot's to tell whether the handle is stale.
 */
#pragma once

/// Names of entities that stay safe to keep: once the entity is removed, its handle finds nothing, even after the
/// slot has been taken again.

#include "base/fields.h"

#include <cstdint>

namespace tussel {

// The values index the seeds in TypedHandle::GetHashCode, so a new type needs a seed at the same
// place.
enum class EntityTypes : std::int32_t {
    None,
    TriggerButton,
    CarryableItem,
    Character,
    Projectile,
    Spawner,
    StatsTracker,
    TriggerItem,
    Wall,
    ArenaGameMode,
    ZezoveDoruGameMode,
    ZoduvAdizGameMode,
    TrainingRoomGameMode,
    TutorialGameMode,
};

struct EntityHandle {
    std::int32_t Index = 0;
    std::int32_t Version = 0;
    EntityTypes Type = EntityTypes::None;

    static const EntityHandle None;

    constexpr bool operator==(const EntityHandle&) const = default;
    constexpr explicit operator bool() const { return Type != EntityTypes::None; }
};
TUSSEL_FIELDS(EntityHandle, Index, Version, Type)

inline constexpr EntityHandle EntityHandle::None{};

namespace detail {
[[noreturn]] void ThrowInvalidHandleCast(EntityTypes wanted, EntityTypes found);
}

/// A handle whose entity type is implied. Made from a handle of another type, it throws std::invalid_argument.
template <EntityTypes TYPE> struct TypedHandle {
    std::int32_t Index = 0;
    std::int32_t Version = 0;

    static const TypedHandle None;

    constexpr TypedHandle() = default;
    constexpr TypedHandle(std::int32_t index, std::int32_t version) : Index(index), Version(version) {}
    // An empty handle gives the empty typed handle instead of an error.
    constexpr TypedHandle(EntityHandle handle) {
        if (handle.Type == TYPE) {
            Index = handle.Index;
            Version = handle.Version;
        } else if (handle) {
            detail::ThrowInvalidHandleCast(TYPE, handle.Type);
        }
    }

    constexpr operator EntityHandle() const { return *this ? EntityHandle{Index, Version, TYPE} : EntityHandle{}; }
    // There is no type to test here, so empty means index 0 with version 0. Slots are numbered
    // from version 1, which keeps the entity in slot 0 distinct from empty.
    constexpr explicit operator bool() const { return Index != 0 || Version != 0; }
    constexpr bool operator==(const TypedHandle&) const = default;
    // Widens this side, so that a handle of another type is merely unequal; narrowing the other
    // would throw.
    constexpr bool operator==(const EntityHandle& other) const { return other == operator EntityHandle(); }

    constexpr std::int32_t GetHashCode() const {
        constexpr std::uint32_t SEEDS[] = {0, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89};
        // The sum is unsigned, so large values wrap. A character at index 2, version 5 gives (43 *
        // 31 + 2) * 31 + 5 = 41390.
        return static_cast<std::int32_t>((SEEDS[static_cast<int>(TYPE)] * 31 + Index) * 31 + Version);
    }
};

template <EntityTypes TYPE> inline constexpr TypedHandle<TYPE> TypedHandle<TYPE>::None{};

using EntityRefTriggerButton = TypedHandle<EntityTypes::TriggerButton>;
using EntityRefCarryableItem = TypedHandle<EntityTypes::CarryableItem>;
using EntityRefCharacter = TypedHandle<EntityTypes::Character>;
using EntityRefProjectile = TypedHandle<EntityTypes::Projectile>;
using EntityRefSpawner = TypedHandle<EntityTypes::Spawner>;
using EntityRefStatsTracker = TypedHandle<EntityTypes::StatsTracker>;
using EntityRefTriggerItem = TypedHandle<EntityTypes::TriggerItem>;
using EntityRefWall = TypedHandle<EntityTypes::Wall>;
using EntityRefArenaGameMode = TypedHandle<EntityTypes::ArenaGameMode>;
using EntityRefZezoveDoruGameMode = TypedHandle<EntityTypes::ZezoveDoruGameMode>;
using EntityRefZoduvAdizGameMode = TypedHandle<EntityTypes::ZoduvAdizGameMode>;
using EntityRefTrainingRoomGameMode = TypedHandle<EntityTypes::TrainingRoomGameMode>;
using EntityRefTutorialGameMode = TypedHandle<EntityTypes::TutorialGameMode>;

} // namespace tussel
