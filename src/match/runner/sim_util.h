#pragma once

#include "base/battle_type.h"
#include "match/runner/sim_runner.h"
#include "sim/systems/bots/bot_difficulty.h"

/// How the client starts, reads and leaves the one running match. The readers are safe to call when there is none.
namespace tussel::SimUtil {

struct GameStartData {
    /// This device's name in the session: a restart gets its slot back by it.
    std::string ClientId;
    int PlayerCount = 0;
    SimRunner::StartParameters StartParams;
    tussel::BattleType BattleType = tussel::BattleType::Zozavuzevud;
    tussel::BotDifficulty BotDifficulty = tussel::BotDifficulty::Easy;
};

/// The newest frame, which may be a prediction; null when there is none.
Frame* CurrentFrame();
inline bool FrameAvailable() {
    return CurrentFrame() != nullptr;
}
/// There is a frame, and the simulation has not been stopped.
bool Running();
void PauseSim();

/// A player index; 0 when there is no frame.
int GetFirstLocalPlayer();
bool IsFirstLocalPlayer(PlayerSlot slot);
Character* GetLocalCharacter();
/// In the current frame; null when it or the frame is missing.
Character* GetCharacter(EntityRefCharacter character);
bool IsFriendlyCharacter(EntityRefCharacter character);
/// The name of the matched player behind the character, or else a random bot's.
std::string GetName(EntityRefCharacter character);

/// Keeps the start data for a restart, builds the bots' brains and starts the runner.
SimRunner& StartGame(const GameStartData& startData, int localBotCount);
/// Starts the last match again, without bot slots: from the given frame if its number is above 0, else as before.
SimRunner& StartGameReconnect(int initialFrame, Bytes initialFrameData);
/// For a local match on that map, or with no name on the current scene's. Throws when the scene has none.
SimRunner::StartParameters GetLocalStartParameters(std::string mapGuid = {});

/// The callback runs once the relay room has been left; at once when there is none.
void LeaveMatch(std::function<void()> callback);
/// The one way out of a match. Further calls do nothing until the login scene has loaded.
void LeaveMatchAndReturnToLogin();

} // namespace tussel::SimUtil
