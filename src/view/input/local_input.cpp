/*
 * Fills a slot's input on request, and leaves it empty when the controls are absent or another
 * device is the master.
 */
#include "view/input/local_input.h"

#include "match/bots/client_bot_runner.h"
#include "match/relay/relay_network.h"
#include "match/runner/sim_util.h"
#include "view/input/ui_manager.h"

namespace tussel {

LocalInput::LocalInput() : m_botRunner(std::make_unique<ClientBotRunner>()) {}

LocalInput::~LocalInput() = default;

Input LocalInput::PollInput(int player) {
    if (player == SimUtil::GetFirstLocalPlayer()) {
        UIManager* controls = UIManager::Instance();
        // This empties the queue of presses, so a second poll in the same tick would find none.
        return controls ? controls->GetInput() : Input{};
    }
    return RelayNetwork::Client().IsMasterClient() ? m_botRunner->GetBotInputForPlayer(player) : Input{};
}

void LocalInput::OnUpdate() {
    m_botRunner->Update();
}

void LocalInput::OnDestroy() {
    m_botRunner->DestroyBotBrains();
}

} // namespace tussel
