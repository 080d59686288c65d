#include "view/input/local_input.h"

#include "match/runner/sim_util.h"
#include "view/input/ui_manager.h"

namespace tussel {

Input LocalInput::PollInput(int player) {
    if (player == SimUtil::GetFirstLocalPlayer()) {
        return UIManager::Instance()->GetInput();
    }
    return {};
}

} // namespace tussel
