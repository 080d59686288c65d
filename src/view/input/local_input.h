#pragma once

#include "match/runner/sim_callbacks.h"

namespace tussel {

class ClientBotRunner;

/// The input of this device's slots: the controls for the first, and on the room's master the bots for the others.
/// The bots think once a drawn frame, and their brains go with this component.
class LocalInput final : public SimInputProvider {
public:
    LocalInput();
    ~LocalInput() override;

    Input PollInput(int player) override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<ClientBotRunner> m_botRunner;
};

} // namespace tussel
