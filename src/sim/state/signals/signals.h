#pragma once

/// Calls from the frame, or from a rule, into the systems. Unlike events they run at once and may change the frame.
/// A system receives a signal by deriving from its interface, in list order, and only while it is enabled.

#include "lockstep/records/player_slot.h"
#include "sim/state/signals/collision_info.h"

namespace tussel {

class Frame;
struct CarryableItem;
struct Character;
struct TriggerItem;

#define TUSSEL_SIGNAL(Name, ...)                                                                                       \
    struct ISignal##Name {                                                                                             \
        virtual ~ISignal##Name() = default;                                                                            \
        virtual void Name(Frame& frame __VA_OPT__(, ) __VA_ARGS__) = 0;                                                \
    };

TUSSEL_SIGNAL(OnPlayerDataSet, PlayerSlot player)
TUSSEL_SIGNAL(OnEntityCreated, Entity& entity)
TUSSEL_SIGNAL(OnEntityDestroy, Entity& entity)
TUSSEL_SIGNAL(OnCharacterDied, Character& character)
TUSSEL_SIGNAL(OnEnableCharacterInput, bool enable)
TUSSEL_SIGNAL(OnCharacterSetupDone, Character& character)
TUSSEL_SIGNAL(OnBaseMatchIntroComplete)

// Every contact raises one of these four first, and then the signal of its pair of types, if there is one.
TUSSEL_SIGNAL(OnCollisionDynamic, DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnTriggerDynamic, DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnCollisionStatic, StaticCollisionInfo info)
TUSSEL_SIGNAL(OnTriggerStatic, StaticCollisionInfo info)

TUSSEL_SIGNAL(OnCollisionDynamicCarryableItemCharacter, CarryableItem& item, Character& character,
              DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnTriggerDynamicCarryableItemCharacter, CarryableItem& item, Character& character,
              DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnCollisionDynamicCharacterCharacter, Character& characterA, Character& characterB,
              DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnTriggerDynamicCharacterCharacter, Character& characterA, Character& characterB,
              DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnCollisionDynamicCharacterTriggerItem, Character& target, TriggerItem& item, DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnTriggerDynamicCharacterTriggerItem, Character& target, TriggerItem& item, DynamicCollisionInfo info)
TUSSEL_SIGNAL(OnCollisionStaticCharacter, Character& character, StaticCollisionInfo info)
TUSSEL_SIGNAL(OnTriggerStaticCharacter, Character& character, StaticCollisionInfo info)

#undef TUSSEL_SIGNAL

/// Raised after OnEntityCreated, while the record is still all zero.
template <class Record> struct ISignalOnCreated {
    virtual ~ISignalOnCreated() = default;
    virtual void OnCreated(Frame& frame, Record& record) = 0;
};

/// Raised before OnEntityDestroy, at the end of the tick, while the record is still whole.
template <class Record> struct ISignalOnDestroy {
    virtual ~ISignalOnDestroy() = default;
    virtual void OnDestroy(Frame& frame, Record& record) = 0;
};

using ISignalOnCharacterCreated = ISignalOnCreated<Character>;
using ISignalOnCharacterDestroy = ISignalOnDestroy<Character>;

} // namespace tussel
