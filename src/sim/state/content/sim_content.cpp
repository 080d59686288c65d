/*
 * Builds the table of asset types and loads the simulation's content with it. SimAssetTypes
 * gathers the core, equipment and mode types; the SimContent constructor gives that table to
 * LoadAssetFolders, then checks each loaded map against the collision layers.
 */
#include "sim/state/content/sim_content.h"

#include "lockstep/navigation/sim_map.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/content/spec_types.h"
#include "sim/state/items/carryable_item_spec.h"
#include "sim/state/items/spawner_spec.h"
#include "sim/state/items/trigger_item_spec.h"

namespace tussel {
namespace {

void AddCoreSpecTypes(AssetTypes& types) {
    TUSSEL_ADD_SPEC(types, SimMap);
    TUSSEL_ADD_SPEC(types, PhysicsMaterial);
    TUSSEL_ADD_SPEC(types, SimulationConfig);
    TUSSEL_ADD_SPEC(types, GameData);
    TUSSEL_ADD_SPEC(types, GameConstants);
    TUSSEL_ADD_SPEC(types, GameMaterials);
    TUSSEL_ADD_SPEC(types, CharacterCollection);
    TUSSEL_ADD_SPEC(types, GenericItemCollection);
    TUSSEL_ADD_SPEC(types, GameModeSpecificObjectCollection);
    TUSSEL_ADD_SPEC(types, CurveSpec);
    TUSSEL_ADD_SPEC(types, CharacterSpec);
    TUSSEL_ADD_SPEC(types, EmptySuperAbilitySpec);
    TUSSEL_ADD_SPEC(types, DamageableCharacterSpec);
    TUSSEL_ADD_SPEC(types, DamageableImpulseOnly);
    TUSSEL_ADD_SPEC(types, DamageableSpawnerSpec);
    TUSSEL_ADD_SPEC(types, CarryableItemSpec);
    TUSSEL_ADD_SPEC(types, SpawnerSpec);
}

} // namespace

const AssetTypes& SimAssetTypes() {
    // Filled on the first call and shared by all later ones. The language runs this initialiser
    // once even when threads race to it, and the table is const from then on.
    static const AssetTypes TYPES = [] {
        AssetTypes types;
        AddCoreSpecTypes(types);
        AddEquipmentSpecTypes(types);
        AddModeSpecTypes(types);
        return types;
    }();
    return TYPES;
}

SimContent::SimContent(const Path& folder) : m_assets(LoadAssetFolders(SimAssetTypes(), {folder})) {
    // The layers come from the SimulationConfig under the default GUID, whichever one a
    // RuntimeConfig links to. They are built once, since every map is held to the same set.
    const CollisionLayers layers = AssetLink<SimulationConfig> {
        SimulationConfig::DEFAULT_GUID
    } -> Physics.BuildLayers();
    for (const SimMap* map : m_assets.All<SimMap>()) {
        map->CheckLayers(layers);
    }
}

} // namespace tussel
