#pragma once

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Life and death: gives a new character its health, kills it when that runs out, and brings it back.
class CharacterStatusSystem final : public SimSystemBase, public ISignalOnCharacterSetupDone {
public:
    void Update(Frame& frame) override;
    void OnCharacterSetupDone(Frame& frame, Character& character) override;

private:
    static void KillCharacter(Frame& frame, Character& character);
    static void RespawnCharacter(Frame& frame, Character& character);
};

} // namespace tussel
