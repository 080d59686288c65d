/*
 * Enters the game mode specs in the AssetTypes it is given, together with the arena coin and the
 * level's wall and bot specs; a spec type added to these modes needs its own line in
 * AddModeSpecTypes.
 */
#include "sim/state/characters/character_spec.h"
#include "sim/state/content/spec_types.h"
#include "sim/state/modes/arena_game_mode_spec.h"
#include "sim/state/modes/practice_mode_specs.h"
#include "sim/state/modes/zezove_doru_game_mode_spec.h"
#include "sim/state/modes/zoduv_adiz_game_mode_spec.h"

namespace tussel {

void AddModeSpecTypes(AssetTypes& types) {
    TUSSEL_ADD_SPEC(types, ArenaGameModeSpec);
    TUSSEL_ADD_SPEC(types, ZoduvAdizGameModeSpec);
    TUSSEL_ADD_SPEC(types, ZezoveDoruGameModeSpec);
    TUSSEL_ADD_SPEC(types, TrainingRoomGameModeSpec);
    TUSSEL_ADD_SPEC(types, TutorialGameModeSpec);
    TUSSEL_ADD_SPEC(types, ArenaCoinSpec);
    TUSSEL_ADD_SPEC(types, LevelObjectWallSpec);
    TUSSEL_ADD_SPEC(types, LevelObjectBotSpec);
}

} // namespace tussel
