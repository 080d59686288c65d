/*
 * Delivers each signal of a frame to the systems that implement it. The constructor sifts the
 * system list once into one receiver list per signal, and later calls only walk those lists,
 * skipping systems whose bit in the frame's globals is off. Creation, removal and contacts go out
 * as a general signal and, where the entity types have one, as a signal of their own. Handlers run
 * before the call returns, in the order of the system list.
 */
#include "sim/state/signals/frame_signals.h"

#include "lockstep/sim_log.h"
#include "sim/state/frame.h"
#include "sim/state/signals/signals.h"

namespace tussel {
namespace {

/// The systems that implement one signal, in list order.
template <class Signal> struct Receivers {
    // RuntimeIndex is the place in the full system list, not in this one, because the enabled bits
    // are numbered by it. System is not owned, so the systems must outlive the table.
    struct Receiver {
        int RuntimeIndex;
        Signal* System;
    };

    explicit Receivers(const SystemList& systems) {
        for (int index = 0; index < std::ssize(systems); ++index) {
            if (auto* system = dynamic_cast<Signal*>(systems[index].get())) {
                List.push_back({index, system});
            }
        }
    }

    std::vector<Receiver> List;
};

template <class... Signals> struct ReceiverTable : Receivers<Signals>... {
    explicit ReceiverTable(const SystemList& systems) : Receivers<Signals>(systems)... {}
};

// Declared only to be named in decltype, which unpacks the record types of FrameEntities; a record
// added there gets its created and destroy lists by itself. Any other new signal must be added
// here, or the cast in Raise does not compile.
template <class... Records>
ReceiverTable<ISignalOnCreated<Records>..., ISignalOnDestroy<Records>..., ISignalOnPlayerDataSet,
              ISignalOnEntityCreated, ISignalOnEntityDestroy, ISignalOnCharacterDied, ISignalOnEnableCharacterInput,
              ISignalOnCharacterSetupDone, ISignalOnBaseMatchIntroComplete, ISignalOnCollisionDynamic,
              ISignalOnTriggerDynamic, ISignalOnCollisionStatic, ISignalOnTriggerStatic,
              ISignalOnCollisionDynamicCarryableItemCharacter, ISignalOnTriggerDynamicCarryableItemCharacter,
              ISignalOnCollisionDynamicCharacterCharacter, ISignalOnTriggerDynamicCharacterCharacter,
              ISignalOnCollisionDynamicCharacterTriggerItem, ISignalOnTriggerDynamicCharacterTriggerItem,
              ISignalOnCollisionStaticCharacter, ISignalOnTriggerStaticCharacter>
TableFor(const EntityStores<Records...>&);

using SignalTable = decltype(TableFor(std::declval<FrameEntities>()));

} // namespace

void SimSystemBase::SetRuntimeIndex(int index) {
    // The first index of 0 or more is final: a later call logs an error and changes nothing.
    if (m_runtimeIndex >= 0) {
        SimLog::Error("Can't change systems runtime index after game has started");
        return;
    }
    m_runtimeIndex = index;
}

class FrameSignals::Dispatcher {
public:
    Dispatcher(Frame& frame, const SystemList& systems) : m_frame(frame), m_table(systems) {}

    // Arguments are passed on as lvalues and never moved from, so the first receiver cannot leave
    // them empty for the next. An exception ends the walk, and the later systems are not called.
    template <class Signal, class... Parameters, class... Arguments>
    void Raise(void (Signal::*handler)(Frame&, Parameters...), Arguments&... arguments) const {
        for (const auto& receiver : static_cast<const Receivers<Signal>&>(m_table).List) {
            // Read afresh each time: a handler may switch a later system on or off.
            if (m_frame.Global().Systems.IsSet(receiver.RuntimeIndex)) {
                (receiver.System->*handler)(m_frame, arguments...);
            }
        }
    }

    /// Raises the signal if the contact is between its two types, in either order.
    template <class Signal, class First, class Second>
    void RaiseForPair(void (Signal::*handler)(Frame&, First&, Second&, DynamicCollisionInfo),
                      const DynamicCollisionInfo& info) const {
        // For CarryableItem and Character, a contact with the character as EntityA is swapped, so
        // that the handler gets the item first. The info keeps the contact's own order, so a
        // handler that uses its EntityA or normal must check which side is which. With two
        // characters nothing is swapped and the signal goes out once.
        const bool inOrder = info.EntityA->Type() == First::TYPE;
        auto* first = Entity::CastTo<First>(inOrder ? info.EntityA : info.EntityB);
        auto* second = Entity::CastTo<Second>(inOrder ? info.EntityB : info.EntityA);
        if (first && second) {
            Raise(handler, *first, *second, info);
        }
    }

private:
    Frame& m_frame;
    SignalTable m_table;
};

FrameSignals::FrameSignals(Frame& frame, const SystemList& systems)
    : m_dispatcher(std::make_unique<Dispatcher>(frame, systems)) {}

// Stands here because unique_ptr needs the complete Dispatcher to delete it, and the header only
// declares that class.
FrameSignals::~FrameSignals() = default;

void FrameSignals::OnPlayerDataSet(PlayerSlot player) const {
    m_dispatcher->Raise(&ISignalOnPlayerDataSet::OnPlayerDataSet, player);
}

void FrameSignals::OnCharacterDied(Character& character) const {
    m_dispatcher->Raise(&ISignalOnCharacterDied::OnCharacterDied, character);
}

void FrameSignals::OnEnableCharacterInput(bool enable) const {
    m_dispatcher->Raise(&ISignalOnEnableCharacterInput::OnEnableCharacterInput, enable);
}

void FrameSignals::OnCharacterSetupDone(Character& character) const {
    m_dispatcher->Raise(&ISignalOnCharacterSetupDone::OnCharacterSetupDone, character);
}

void FrameSignals::OnBaseMatchIntroComplete() const {
    m_dispatcher->Raise(&ISignalOnBaseMatchIntroComplete::OnBaseMatchIntroComplete);
}

void FrameSignals::OnEntityCreated(Entity& entity) const {
    m_dispatcher->Raise(&ISignalOnEntityCreated::OnEntityCreated, entity);
    FrameEntities::VisitRecord(entity, [&]<class Record>(Record& record) {
        m_dispatcher->Raise(&ISignalOnCreated<Record>::OnCreated, record);
    });
}

// The reverse of OnEntityCreated: the record's own handlers run first and the general ones last.
void FrameSignals::OnEntityDestroy(Entity& entity) const {
    FrameEntities::VisitRecord(entity, [&]<class Record>(Record& record) {
        m_dispatcher->Raise(&ISignalOnDestroy<Record>::OnDestroy, record);
    });
    m_dispatcher->Raise(&ISignalOnEntityDestroy::OnEntityDestroy, entity);
}

// The general handlers run first and share the contact's ignore flag, so the handlers for a pair
// may find it already set; they are called all the same. At most one of the three pairs can match
// a contact.
void FrameSignals::OnCollisionDynamic(const DynamicCollisionInfo& info) const {
    m_dispatcher->Raise(&ISignalOnCollisionDynamic::OnCollisionDynamic, info);
    m_dispatcher->RaiseForPair(
        &ISignalOnCollisionDynamicCarryableItemCharacter::OnCollisionDynamicCarryableItemCharacter, info);
    m_dispatcher->RaiseForPair(&ISignalOnCollisionDynamicCharacterCharacter::OnCollisionDynamicCharacterCharacter,
                               info);
    m_dispatcher->RaiseForPair(&ISignalOnCollisionDynamicCharacterTriggerItem::OnCollisionDynamicCharacterTriggerItem,
                               info);
}

void FrameSignals::OnTriggerDynamic(const DynamicCollisionInfo& info) const {
    m_dispatcher->Raise(&ISignalOnTriggerDynamic::OnTriggerDynamic, info);
    m_dispatcher->RaiseForPair(&ISignalOnTriggerDynamicCarryableItemCharacter::OnTriggerDynamicCarryableItemCharacter,
                               info);
    m_dispatcher->RaiseForPair(&ISignalOnTriggerDynamicCharacterCharacter::OnTriggerDynamicCharacterCharacter, info);
    m_dispatcher->RaiseForPair(&ISignalOnTriggerDynamicCharacterTriggerItem::OnTriggerDynamicCharacterTriggerItem,
                               info);
}

void FrameSignals::OnCollisionStatic(const StaticCollisionInfo& info) const {
    m_dispatcher->Raise(&ISignalOnCollisionStatic::OnCollisionStatic, info);
    // Only one side of a static contact is an entity, so there is no order to settle. Entities
    // other than characters get just the general signal.
    if (Character* character = Entity::CastTo<Character>(info.Entity)) {
        m_dispatcher->Raise(&ISignalOnCollisionStaticCharacter::OnCollisionStaticCharacter, *character, info);
    }
}

void FrameSignals::OnTriggerStatic(const StaticCollisionInfo& info) const {
    m_dispatcher->Raise(&ISignalOnTriggerStatic::OnTriggerStatic, info);
    if (Character* character = Entity::CastTo<Character>(info.Entity)) {
        m_dispatcher->Raise(&ISignalOnTriggerStaticCharacter::OnTriggerStaticCharacter, *character, info);
    }
}

} // namespace tussel
