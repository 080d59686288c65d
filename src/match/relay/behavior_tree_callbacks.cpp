/*
 * Sends a checksum of a simulated frame to the relay as a JSON event, provided that the frame is
 * verified and the match is not local.
 */
#include "match/relay/behavior_tree_callbacks.h"

#include "app/state/application_state.h"
#include "backend/protocol/sim_checksum.h"
#include "base/json_mapping.h"
#include "lockstep/serialization/crc64.h"
#include "match/relay/relay_network.h"
#include "sim/state/frame.h"
#include "sim/systems/bots/ai.h"

namespace tussel::SimUtil {

void BehaviorTreeCallbacks::OnSimulateFinished(SimRunner& /*runner*/, const Frame& frame) {
    // The frame number picks the reports, not a timer, so clients of one match report the same
    // frames: 60, 120, 180.
    const bool isDue = frame.IsVerified && frame.Number % TICKS_BETWEEN_REPORTS == 0;
    if (!isDue || !AI::ValidateServerSimulation || ApplicationState::Instance().IsLocalMatch()) {
        return;
    }
    const SimChecksum report{.Checksum = Crc64(0, frame.Serialize()), .FrameNumber = frame.Number};
    RelayNetwork::Client().RaiseEvent(RelayEventCode::FrameChecksum, ToJson(report).Dump(), m_eventOptions);
}

} // namespace tussel::SimUtil
