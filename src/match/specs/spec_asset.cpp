/*
 * Hands out the asset database of the SimContent that WorldLocal supplies.
 */
#include "match/specs/spec_asset.h"

#include "engine/scene/world.h"
#include "sim/state/content/sim_content.h"

namespace tussel {

AssetDatabase& EngineDB::Init() {
    return WorldLocal<SimContent>().Assets();
}

} // namespace tussel
