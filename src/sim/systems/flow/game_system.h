#pragma once

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Takes a match from item selection through its intro into play, and switches the other systems on as it does.
class GameSystem final : public SimSystemBase,
                         public ISignalOnPlayerDataSet,
                         public ISignalOnEnableCharacterInput,
                         public ISignalOnEntityCreated {
public:
    void OnInit(Frame& frame) override;
    void Update(Frame& frame) override;
    void OnPlayerDataSet(Frame& frame, PlayerSlot player) override;
    void OnEnableCharacterInput(Frame& frame, bool enable) override;
    void OnEntityCreated(Frame& frame, Entity& entity) override;

private:
    void UpdateItemSelection(Frame& frame);
    void StartMatch(Frame& frame);
    void SetMatchRunning(Frame& frame, bool running);
    static void CreateCharacters(Frame& frame);
};

} // namespace tussel
