/*
 * Supplies the base runner with its seed, brains, frame and seats, all taken from the client's
 * world, settings and default runner.
 */
#include "match/bots/client_bot_runner.h"

#include "match/bots/bot_settings.h"
#include "match/runner/sim_util.h"

namespace tussel {

ClientBotRunner::ClientBotRunner() : LocalBotRunner(Random(World::Current().GetRandom().NextBits())) {}

std::shared_ptr<BotBrains> ClientBotRunner::CreateBotBrains() {
    return BotSettings().CreateBehaviorTree(AI::BattleType, AI::BotDifficulty);
}

Frame* ClientBotRunner::GetReferenceFrame() {
    return SimUtil::CurrentFrame();
}

void ClientBotRunner::EnumerateBotPlayers(IBotFrame&, const std::function<void(int)>& callback) {
    const std::vector<int>& players = SimRunner::Default()->LocalPlayers();
    // Seat 0 is the person's own: local players {4, 6, 7} give callbacks for 6 and 7.
    for (std::size_t seat = 1; seat < players.size(); ++seat) {
        callback(players[seat]);
    }
}

} // namespace tussel
