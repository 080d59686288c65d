/*
 * Keeps the AI asset in a world-local holder, whose constructor and destructor set and reset the
 * static bot switches.
 */
#include "match/bots/bot_settings.h"

#include "app/state/user_settings.h"
#include "engine/scene/world.h"
#include "sim/systems/bots/ai_helpers.h"

namespace tussel {
namespace {

struct LoadedAI {
    AI Asset = AI::Load();

    LoadedAI() { AI::FirstPlayerIsBot = UserSettings::Get(Setting::DEBUG_FIRST_PLAYER_IS_ALWAYS_BOT); }
    // Statics outlive the holder, so a switch left on would carry over into the next world.
    ~LoadedAI() {
        AI::FirstPlayerIsBot = false;
        AI::ValidateServerSimulation = false;
        AIHelpers::DisableBots = false;
        AIHelpers::BotsDifficulty = BotDifficulty::Auto;
    }
};

} // namespace

const AI& BotSettings() {
    return WorldLocal<LoadedAI>().Asset;
}

} // namespace tussel
