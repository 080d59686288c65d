#pragma once

#include "backend/config/tussel_game_config.h"

namespace tussel {

/// The running game's one configuration: empty at first, and parsed anew at every login.
class MetaGameConfig final : public TusselGameConfig {
public:
    static MetaGameConfig& Instance();

    /// The mode that is on by the server's clock.
    GameModeInfo GetCurrentGameMode() const;
};

} // namespace tussel
