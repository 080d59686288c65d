/*
 * Runs a predefined local match in two steps. OnStart takes the game mode from the scene and
 * starts the match through SimUtil; once there is a frame, OnGameStart sends a player record for
 * each local seat. For other match types both hooks return at once.
 */
#include "match/runner/tussel_sim_debug_runner.h"

#include "app/state/application_state.h"
#include "base/log.h"
#include "match/runner/loadout.h"
#include "match/runner/map_components.h"
#include "match/runner/sim_util.h"
#include "menus/catalog/game_mode_collection.h"
#include "sim/systems/bots/ai.h"

namespace tussel {
namespace {

bool IsPredefinedMatch() {
    return ApplicationState::Instance().CurrentMatchType == ApplicationState::MatchType::PredefinedLocal;
}

RuntimePlayer RecordForSeat(const GameModeData& mode, int seat) {
    // With bots enabled, seat 0 is the human unless AI::FirstPlayerIsBot is set. Without bots,
    // every seat gets the selected loadout.
    const bool isBot = mode.BotsEnabled && (AI::FirstPlayerIsBot || seat != 0);
    RuntimePlayer record = (isBot ? Loadout::Random() : Loadout::Selected()).ToRecord();
    record.PlayerId = std::to_string(seat);
    record.PlayerNumericId = seat;
    // Deals the seats out in turn: with two teams, seats 0, 1, 2 and 3 get teams 0, 1, 0 and 1.
    record.TeamId = seat % static_cast<int>(mode.TeamSizes.size());
    record.IsBot = isBot;
    return record;
}

} // namespace

void TusselSimDebugRunner::OnStart() {
    if (!IsPredefinedMatch()) {
        return;
    }
    const GameModeData* mode = TusselMapData::CurrentMode();
    if (!mode) {
        Log::Error("The scene names no game mode, so its match cannot start.");
        return;
    }
    Log::Info("Starting the simulation in local mode.");
    SimUtil::StartGame({.ClientId = "LOCALDEBUG",
                        .PlayerCount = mode->PlayerCount(),
                        .StartParams = SimUtil::GetLocalStartParameters(),
                        .BattleType = mode->BattleType,
                        .BotDifficulty = BotDifficulty::Easy},
                       0);
}

void TusselSimDebugRunner::OnGameStart(SimRunner& runner) {
    const GameModeData* mode = TusselMapData::CurrentMode();
    if (!IsPredefinedMatch() || !mode) {
        return;
    }
    // In a local match all players are local, so this reaches the bots' seats too.
    for (const int seat : runner.LocalPlayers()) {
        Log::Info("SetPlayerData: {}", seat);
        runner.SendPlayerData(seat, RecordForSeat(*mode, seat));
    }
}

} // namespace tussel
