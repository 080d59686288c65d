#pragma once

#include "match/bots/client_bot_runner.h"
#include "match/runner/sim_callbacks.h"

namespace tussel {

/// The input of this device's slots: the controls for the first, and on the room's master the bots for the others.
class LocalInput final : public SimInputProvider {
public:
    Input PollInput(int player) override;

private:
    void OnUpdate() override { m_botRunner.Update(); }
    void OnDestroy() override { m_botRunner.DestroyBotBrains(); }

    ClientBotRunner m_botRunner;
};

} // namespace tussel
