#pragma once

#include "match/runner/sim_callbacks.h"
#include "net/relay/relay_room.h"

namespace tussel::SimUtil {

/// Reports the checksums of an online match's verified frames to the relay, which compares those of all clients.
/// It sits on the match's runner, so that it lasts exactly as long, whoever builds or destroys bot brains meanwhile.
class BehaviorTreeCallbacks final : public SimCallbacks {
public:
    static constexpr int TICKS_BETWEEN_REPORTS = 60;

    void OnSimulateFinished(SimRunner& runner, const Frame& frame) override;

private:
    RelayEventOptions m_eventOptions{.TargetActors = {RELAY_SERVER_ACTOR}};
};

} // namespace tussel::SimUtil
