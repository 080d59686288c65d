/*
 * Starts a match fed from a recording's stored inputs and reports when it is over. The runner is
 * held weakly, so this component does not keep the match alive.
 */
#include "app/kiosk/replay_runner.h"

#include "lockstep/session/replay_input_provider.h"
#include "match/relay/behavior_tree_callbacks.h"
#include "match/runner/sim_runner.h"
#include "sim/systems/bots/bot_brains.h"
#include "sim/systems/replay/replay_file.h"

namespace tussel {

void ReplayRunner::StartGame(const ReplayFileWithDatabase& replay) {
    // Built before the match, so that a throw here leaves no runner started.
    m_brains = BotBrains::ForReplay(replay);
    SimRunner& runner =
        SimRunner::StartGame("LOCALREPLAY", replay.DeterministicConfig.PlayerCount,
                             {
                                 .RuntimeConfig = replay.RuntimeConfig,
                                 .DeterministicConfig = replay.DeterministicConfig,
                                 .ReplayProvider = std::make_shared<const ReplayInputProvider>(replay.InputHistory),
                                 .GameMode = LockstepMode::Replay,
                                 .RunnerId = "LOCALREPLAY",
                             },
                             0);
    // The game and its callbacks must share the same brains.
    runner.Game().BotTreeRunner = m_brains;
    runner.Owner().Add<SimUtil::BehaviorTreeCallbacks>().Brains = m_brains;
    m_runner = runner;
}

bool ReplayRunner::IsFinished() const {
    // A missing runner counts as finished, so a caller that waits for the end is not left waiting.
    return !m_runner || m_runner->Session().IsReplayFinished();
}

} // namespace tussel
