#include "view/input/local_input.h"

#include "match/relay/relay_network.h"
#include "match/runner/sim_util.h"
#include "view/input/ui_manager.h"

namespace tussel {

Input LocalInput::PollInput(int player) {
    if (player == SimUtil::GetFirstLocalPlayer()) {
        return UIManager::Instance()->GetInput();
    }
    // The backend's bots of an online match are slots of the room's master.
    if (RelayNetwork::Client().IsMasterClient()) {
        return m_botRunner.GetBotInputForPlayer(player);
    }
    return {};
}

} // namespace tussel
