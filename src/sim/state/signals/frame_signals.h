#pragma once

#include "lockstep/records/player_slot.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

struct Character;
struct DynamicCollisionInfo;
struct Entity;
struct StaticCollisionInfo;

/// Raises the signals of one frame (sim/state/signals/signals.h). What a handler throws reaches the caller.
class FrameSignals {
public:
    FrameSignals(Frame& frame, const SystemList& systems);
    ~FrameSignals();

    void OnPlayerDataSet(PlayerSlot player) const;
    void OnCharacterDied(Character& character) const;
    void OnEnableCharacterInput(bool enable) const;
    void OnCharacterSetupDone(Character& character) const;
    void OnBaseMatchIntroComplete() const;

    // Each of these raises both the general signal and the one for the types concerned.
    void OnEntityCreated(Entity& entity) const;
    void OnEntityDestroy(Entity& entity) const;
    void OnCollisionDynamic(const DynamicCollisionInfo& info) const;
    void OnTriggerDynamic(const DynamicCollisionInfo& info) const;
    void OnCollisionStatic(const StaticCollisionInfo& info) const;
    void OnTriggerStatic(const StaticCollisionInfo& info) const;

private:
    class Dispatcher;
    std::unique_ptr<Dispatcher> m_dispatcher;
};

} // namespace tussel
