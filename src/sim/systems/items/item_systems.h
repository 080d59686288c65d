#pragma once

/// The systems that look after level objects, gems, the ball and coins.

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Places the game mode's level objects at the start, and then switches itself off.
class CreateLevelObjectsSystem final : public SimSystemBase {
public:
    void OnInit(Frame& frame) override;
    void Update(Frame&) override {}
};

/// Items in the air: they bounce and settle on the floor, fall to the death barrier, and hit the thrower's enemies.
/// Picking up and throwing are the character system's.
class CarryableItemSystem final : public SimSystemBase, public ISignalOnCollisionDynamicCarryableItemCharacter {
public:
    void Update(Frame& frame) override;
    void OnCollisionDynamicCarryableItemCharacter(Frame& frame, CarryableItem& item, Character& character,
                                                  DynamicCollisionInfo info) override;
};

/// Living characters pass through trigger items, and collect those whose activation delay is over.
class TriggerItemsSystem final : public SimSystemBase, public ISignalOnCollisionDynamicCharacterTriggerItem {
public:
    void Update(Frame& frame) override;
    void OnCollisionDynamicCharacterTriggerItem(Frame& frame, Character& character, TriggerItem& item,
                                                DynamicCollisionInfo info) override;
};

} // namespace tussel
