/*
 * Free functions over the default SimRunner, so that callers need not hold a runner themselves.
 * The readers check for a frame first and fall back to a neutral result without one. StartGame
 * stores its start data, and StartGameReconnect starts from that stored copy, so it relies on an
 * earlier StartGame. Leaving a match shuts the runner down before it leaves the relay room.
 */
#include "match/runner/sim_util.h"

#include "backend/bot_namer.h"
#include "match/bots/bot_settings.h"
#include "match/relay/behavior_tree_callbacks.h"
#include "match/relay/relay_connection_helper.h"
#include "match/runner/map_components.h"
#include "match/runner/player_informations.h"

namespace tussel::SimUtil {
namespace {

struct State {
    GameStartData CurrentGameData;
    bool ReturningToLogin = false;
    // Only the login scene clears the flag; for other scenes the comparison is true and the flag
    // keeps its value. The lambda holds `this`, so a State must stay where it was constructed.
    Subscription LoginLoaded =
        World::Current().SceneLoaded.Add([this](const std::string& scene) { ReturningToLogin &= scene != "Login"; });
};

} // namespace

Frame* CurrentFrame() {
    const SimRunner* runner = SimRunner::Default();
    return runner ? runner->CurrentFrame() : nullptr;
}

bool Running() {
    // FrameAvailable comes first because it also proves that the default runner is not null.
    return FrameAvailable() && SimRunner::Default()->IsEnabled() && !SimRunner::Default()->AreUpdatesStopped();
}

void PauseSim() {
    if (SimRunner* runner = SimRunner::Default()) {
        runner->SetUpdatesStopped(true);
    }
}

int GetFirstLocalPlayer() {
    return FrameAvailable() && !SimRunner::Default()->LocalPlayers().empty()
               ? SimRunner::Default()->LocalPlayers().front()
               : 0;
}

bool IsFirstLocalPlayer(PlayerSlot slot) {
    // The check for an empty list is needed: GetFirstLocalPlayer gives 0 then too, and the slot of
    // index 0 would pass for a local one.
    return FrameAvailable() && !SimRunner::Default()->LocalPlayers().empty() &&
           slot == PlayerSlot::FromIndex(GetFirstLocalPlayer());
}

Character* GetLocalCharacter() {
    if (Frame* frame = CurrentFrame()) {
        for (Character& character : frame->GetAllCharacters()) {
            // With several local players, only the first one's character counts. The result points
            // into the current frame, so ask again rather than keep it.
            if (IsFirstLocalPlayer(character.Fields.Player)) {
                return &character;
            }
        }
    }
    return nullptr;
}

Character* GetCharacter(EntityRefCharacter character) {
    return FrameAvailable() ? CurrentFrame()->GetCharacter(character) : nullptr;
}

bool IsFriendlyCharacter(EntityRefCharacter character) {
    const Character* found = GetCharacter(character);
    const PlayerInformations* players = PlayerInformations::Instance();
    // Without a PlayerInformations instance, team 0 counts as the local team.
    return found && found->Fields.TeamId == (players ? players->LocalPlayerTeamId : 0);
}

std::string GetName(EntityRefCharacter character) {
    const Character* found = GetCharacter(character);
    const auto matched = found ? MatchedPlayerName(CurrentFrame()->GetPlayerData(found->Fields.Player)) : std::nullopt;
    // The random name is not remembered here, so two calls for the same character may differ.
    return matched ? *matched : BotNamer::GetRandomName();
}

SimRunner& StartGame(const GameStartData& startData, int localBotCount) {
    if (startData.StartParams.GameMode == LockstepMode::Multiplayer && RelayConnectionHelper::Instance()) {
        RelayConnectionHelper::Instance()->SetTargetConnectionState(RelayConnectionHelper::TargetState::InMatch);
    }
    // On a reconnect, startData is this very object, and the assignment is to itself.
    WorldLocal<State>().CurrentGameData = startData;
    auto brains = BotSettings().CreateBehaviorTree(startData.BattleType, startData.BotDifficulty);
    SimRunner& runner =
        SimRunner::StartGame(startData.ClientId, startData.PlayerCount, startData.StartParams, localBotCount);
    // Both the game and the callbacks component get the brains, so this copy has to precede the
    // move.
    runner.Game().BotTreeRunner = brains;
    runner.Owner().Add<BehaviorTreeCallbacks>().Brains = std::move(brains);
    return runner;
}

SimRunner& StartGameReconnect(int initialFrame, Bytes initialFrameData) {
    GameStartData& kept = WorldLocal<State>().CurrentGameData;
    // With 0, the stored frame stays: after a restart from frame 300, the next one begins at 300
    // again.
    if (initialFrame > 0) {
        kept.StartParams.InitialFrame = initialFrame;
        kept.StartParams.FrameData = std::move(initialFrameData);
    }
    return StartGame(kept, 0);
}

SimRunner::StartParameters GetLocalStartParameters(std::string mapGuid) {
    if (mapGuid.empty()) {
        const auto* map = World::Current().Find<SimMapData>();
        if (!map) {
            throw std::runtime_error("No map is found in the scene, so the scene cannot be started.");
        }
        mapGuid = map->MapGuid;
    }
    return {.RuntimeConfig = {.Map = {std::move(mapGuid)}}, .GameMode = LockstepMode::Local};
}

void LeaveMatch(std::function<void()> callback) {
    RelayConnectionHelper* relay = RelayConnectionHelper::Instance();
    if (relay) {
        relay->SetTargetConnectionState(RelayConnectionHelper::TargetState::Disconnected);
    }
    // Done while still in the room, so the OnGameDestroyed hooks run before LeaveRoom is called.
    if (SimRunner* runner = SimRunner::Default()) {
        runner->Shutdown();
    }
    if (relay) {
        relay->LeaveRoom(std::move(callback));
    } else {
        callback();
    }
}

void LeaveMatchAndReturnToLogin() {
    // Tests and sets the flag in one step, so a second call cannot leave the room twice.
    if (std::exchange(WorldLocal<State>().ReturningToLogin, true)) {
        return;
    }
    for (const MatchLoadingRoot* view : World::Current().FindAll<MatchLoadingRoot>(Search::IncludeInactive)) {
        view->Owner().Destroy();
    }
    LeaveMatch([] { World::Current().LoadScene("Login"); });
}

} // namespace tussel::SimUtil
