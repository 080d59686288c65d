/*
 * Holds the parts of Entity that need the complete record types, and the throwing helpers behind
 * the checked arrays and typed handles. The casts compare the type in the handle. The component
 * getters let VisitRecord pass the concrete record to a generic lambda, which tests at compile
 * time whether that record has a member of the given name. A record therefore gains a component by
 * declaring a member with exactly that name; TriggerButton has no Transform2D, so its getter
 * returns null. The pointer leads into the record itself, so writing through it changes the
 * entity.
 */
#include "sim/state/records/entity.h"

#include "sim/state/records/frame_entities.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tussel {

TUSSEL_ENUM_NAMES(EntityTypes, None, TriggerButton, CarryableItem, Character, Projectile, Spawner, StatsTracker,
                  TriggerItem, Wall, ArenaGameMode, ZezoveDoruGameMode, ZoduvAdizGameMode, TrainingRoomGameMode,
                  TutorialGameMode)

void detail::ThrowIndexOutOfRange(int index, int size) {
    // Also reached through CheckedArray::First, where the index is a count. For 16 entries
    // First(16) passes, as a full array, but First(17) and First(-1) end here.
    throw std::out_of_range(fmt::format("Index {} is out of range for {} entries", index, size));
}

void detail::ThrowInvalidHandleCast(EntityTypes wanted, EntityTypes found) {
    throw std::invalid_argument(
        fmt::format("entity_ref can't be converted to EntityRef{}, it has type {}", EnumName(wanted), EnumName(found)));
}

// The macros' arguments name types and members, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TUSSEL_ENTITY_CAST(Record)                                                                                     \
    Record* Entity::CastTo##Record(Entity* entity) {                                                                   \
        return CastTo<Record>(entity);                                                                                 \
    }

// Defined here because the header only forward-declares these records, while CastTo needs
// Record::TYPE and a static_cast down from Entity. A new cast needs its declaration in Entity as
// well.
TUSSEL_ENTITY_CAST(TriggerButton)
TUSSEL_ENTITY_CAST(CarryableItem)
TUSSEL_ENTITY_CAST(Character)
TUSSEL_ENTITY_CAST(Projectile)
TUSSEL_ENTITY_CAST(ArenaGameMode)
TUSSEL_ENTITY_CAST(ZezoveDoruGameMode)
TUSSEL_ENTITY_CAST(ZoduvAdizGameMode)

#define TUSSEL_COMPONENT_GETTER(Component, Member)                                                                     \
    Component* Entity::Get##Member() {                                                                                 \
        Component* found = nullptr;                                                                                    \
        FrameEntities::VisitRecord(*this, [&](auto& record) {                                                          \
            if constexpr (requires { record.Member; }) {                                                               \
                found = &record.Member;                                                                                \
            }                                                                                                          \
        });                                                                                                            \
        return found;                                                                                                  \
    }

TUSSEL_COMPONENT_GETTER(Pose2D, Transform2D)
TUSSEL_COMPONENT_GETTER(PhysicsBody2D, DynamicBody)
TUSSEL_COMPONENT_GETTER(EntityViewRef, ViewRef)
TUSSEL_COMPONENT_GETTER(ZAxis, ZAxis)
TUSSEL_COMPONENT_GETTER(Damageable, Damageable)
TUSSEL_COMPONENT_GETTER(GameModeBase, GameModeBase)
// NOLINTEND(bugprone-macro-parentheses)

} // namespace tussel
