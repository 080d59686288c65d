#pragma once

#include "match/runner/sim_callbacks.h"
#include "net/relay/relay_room.h"

namespace tussel {
class BotBrains;
}

namespace tussel::SimUtil {

/// Sits on a match's runner. Keeps the bots' brains until the match is shut down, and reports the checksums of an
/// online match's verified frames to the relay, which compares those of all clients.
class BehaviorTreeCallbacks final : public SimCallbacks {
public:
    static constexpr int TICKS_BETWEEN_REPORTS = 60;

    std::shared_ptr<BotBrains> Brains;

    void OnSimulateFinished(SimRunner& runner, const Frame& frame) override;
    void OnGameDestroyed(SimRunner&) override { Brains.reset(); }

private:
    RelayEventOptions m_eventOptions{.TargetActors = {RELAY_SERVER_ACTOR}};
};

} // namespace tussel::SimUtil
