/*
 * Finds the configuration in the current world and reads its schedule by the server's clock, not
 * the device's.
 */
#include "backend/meta_game_config.h"

#include "backend/server_clock.h"
#include "engine/scene/world.h"

namespace tussel {

MetaGameConfig& MetaGameConfig::Instance() {
    return WorldLocal<MetaGameConfig>();
}

TusselGameConfig::GameModeInfo MetaGameConfig::GetCurrentGameMode() const {
    return m_schedule.At(WorldLocal<ServerClock>().Now());
}

} // namespace tussel
