#pragma once

#include "sim/state/signals/signals.h"
#include "sim/state/signals/sim_system_base.h"

namespace tussel {

/// Drives the map's GameModeSpec: makes its entity, runs its intro, passes on ticks, deaths and trigger contacts, and
/// closes the match once the mode has ended it. On a map without a mode it does nothing.
class GameModeSystem final : public SimSystemBase,
                             public ISignalOnBaseMatchIntroComplete,
                             public ISignalOnCharacterDied,
                             public ISignalOnTriggerStatic {
public:
    void OnInit(Frame& frame) override;
    void Update(Frame& frame) override;
    void OnBaseMatchIntroComplete(Frame& frame) override;
    void OnCharacterDied(Frame& frame, Character& character) override;
    void OnTriggerStatic(Frame& frame, StaticCollisionInfo info) override;

    /// Nobody can be hurt any more, and this system switches itself off.
    static void EndGame(Frame& frame);
};

} // namespace tussel
