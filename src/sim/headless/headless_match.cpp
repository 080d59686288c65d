/*
 * Turns a competitive mode into the configuration of a match and into random players for it. Both
 * start from the mode's map, whose user asset names the rules that give the number of teams.
 */
#include "sim/headless/headless_match.h"

#include "lockstep/navigation/sim_map.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

template <class Spec> AssetLink<Spec> Draw(const std::vector<AssetLink<Spec>>& choices, Random& random) {
    // An empty list gives an empty link and uses up no random number.
    return choices.empty() ? AssetLink<Spec>{} : random.Pick(choices);
}

} // namespace

RuntimeConfig CompetitiveMode::Config(int seed) const {
    return {.Seed = seed, .Map = {std::string(Map)}, .SimulationConfig = {SimulationConfig::DEFAULT_GUID}};
}

RuntimePlayer CompetitiveMode::DrawPlayer(int playerIndex, Random& random) const {
    const SimMapLink map{std::string(Map)};
    const AssetLink<GameModeSpec> rules{map->UserAsset.Guid};
    // The link is followed at once, so there must be at least one character; weapons and hats may
    // be missing.
    const CharacterSpec& character = *Draw(GameData::CharacterCollection().Characters, random);
    // With two teams, players 0 to 3 get teams 0, 1, 0 and 1. A TeamCount of 0 is raised to 1,
    // which avoids a division by zero.
    return {.CharacterSpecName = character.Guid,
            .WeaponSpecName = Draw(character.Weapons, random).Guid,
            .HatSpecName = Draw(character.Hats, random).Guid,
            .PlayerNumericId = playerIndex,
            .TeamId = playerIndex % std::max(rules->TeamCount, 1)};
}

} // namespace tussel
