#pragma once

#include "sim/state/records/arena_objects.h"
#include "sim/state/records/character.h"
#include "sim/state/records/entity_store.h"
#include "sim/state/records/game_modes.h"

namespace tussel {

/// Every entity slot of a frame, as one flat block.
using FrameEntities =
    EntityStores<TriggerButton, CarryableItem, Character, Projectile, Spawner, StatsTracker, TriggerItem, Wall,
                 ArenaGameMode, ZezoveDoruGameMode, ZoduvAdizGameMode, TrainingRoomGameMode, TutorialGameMode>;

/// An entity together with one of its components.
template <class Component> struct ComponentFilter {
    tussel::Entity* Entity;
    Component* Value;
};

/// The entities that had a component when the list was made, in block order.
template <class Component> class ComponentList {
public:
    void Add(Entity& entity, Component& component) { m_entries[m_count++] = {&entity, &component}; }

    int Count() const { return m_count; }
    const ComponentFilter<Component>* begin() const { return m_entries; }
    const ComponentFilter<Component>* end() const { return m_entries + m_count; }

private:
    ComponentFilter<Component> m_entries[FrameEntities::SLOT_COUNT];
    int m_count = 0;
};

} // namespace tussel
