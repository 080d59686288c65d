#pragma once

/// What it takes to set up a four-player match without a client. The content (SimContent) must be in use.

#include "base/battle_type.h"
#include "base/random.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/runtime_player.h"

#include <array>

namespace tussel {

struct CompetitiveMode {
    /// As on the command line.
    std::string_view Name;
    std::string_view Map;
    tussel::BattleType BattleType;

    RuntimeConfig Config(int seed) const;
    /// Any character with any of its weapons and hats. Players take turns in joining the mode's teams.
    RuntimePlayer DrawPlayer(int playerIndex, Random& random) const;
};

inline constexpr std::array<CompetitiveMode, 3> COMPETITIVE_MODES{{
    {"coins", "ArenaGameMode", BattleType::Zozavuzevud},
    {"gems", "ZoduvAdizGameMode", BattleType::Zoduvadiz},
    {"ball", "ZezoveDoruGameMode", BattleType::Zezovedoru},
}};

} // namespace tussel
