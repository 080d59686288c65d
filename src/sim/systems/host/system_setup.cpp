/*
 * Builds the list of systems for a match. SimGame walks that list in order for OnInit, OnEnabled
 * and Update and numbers the systems by their place in it, so moving an entry changes both the
 * outcome of a tick and the runtime indices.
 */
#include "sim/systems/host/system_setup.h"

#include "sim/state/frame_context.h"
#include "sim/systems/bots/bot_system.h"
#include "sim/systems/characters/character_status_system.h"
#include "sim/systems/characters/character_system.h"
#include "sim/systems/characters/movement_system.h"
#include "sim/systems/combat/combat_systems.h"
#include "sim/systems/flow/game_system.h"
#include "sim/systems/host/sim_game.h"
#include "sim/systems/items/item_systems.h"
#include "sim/systems/items/trigger_button_systems.h"
#include "sim/systems/modes/game_mode_system.h"
#include "sim/systems/physics/core_systems.h"
#include "sim/systems/physics/z_axis_system.h"
#include "sim/systems/projectiles/projectile_system.h"

namespace tussel {
namespace {

// Needs a context that already holds the session's configuration and mode. Both are read once,
// here, so a later change of mode does not reach the bot system.
std::unique_ptr<BotSystem> CreateBotSystem(const SimGame& game) {
    using enum BotSystem::DeveloperSwitches;
    const SimFrameContext& match = game.Context();
    return std::make_unique<BotSystem>(game.BotTreeRunner, match.SessionConfig.DeltaTime(),
                                       match.SessionMode == LockstepMode::Local ? Obeyed : Ignored);
}

} // namespace

SystemList SystemSetup::CreateSystems(SimGame& game) {
    SystemList systems;
    systems.push_back(std::make_unique<SimCorePhysicsSystemPre>());
    systems.push_back(std::make_unique<SimCoreNavMeshAgentSystem>());
    systems.push_back(CreateBotSystem(game));
    // Comes after the bot system but before the character, attack, projectile, movement and mode
    // systems, which it switches on and off.
    systems.push_back(std::make_unique<GameSystem>());
    systems.push_back(std::make_unique<CreateLevelObjectsSystem>());
    systems.push_back(std::make_unique<ZAxisSystem>());
    systems.push_back(std::make_unique<CarryableItemSystem>());
    systems.push_back(std::make_unique<TriggerItemsSystem>());
    systems.push_back(std::make_unique<CharacterSystem>());
    systems.push_back(std::make_unique<BasicAttackSystem>());
    systems.push_back(std::make_unique<SpecialAttackSystem>());
    systems.push_back(std::make_unique<ProjectileSystem>());
    systems.push_back(std::make_unique<MovementSystem>());
    systems.push_back(std::make_unique<CharacterStatusSystem>());
    systems.push_back(std::make_unique<GameModeSystem>());
    systems.push_back(std::make_unique<TriggerButtonSystem>());
    systems.push_back(std::make_unique<CameraZoomTriggerButtonSystem>());
    // Runs after the attack systems, so in the tick that takes the counter from 1 to 0 the attacks
    // are still skipped, and they go on in the next. It also runs after movement, so the velocity
    // that it sets replaces any that movement gave a character in hit stop.
    systems.push_back(std::make_unique<HitStopSystem>());
    systems.push_back(std::make_unique<SimCoreAnimatorSystem>());
    return systems;
}

} // namespace tussel
