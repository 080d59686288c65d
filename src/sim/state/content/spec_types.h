#pragma once

/// Each family of specs registers its types in a file of its own. Include this from those files only.

#include "lockstep/assets/asset_json.h"

/// Under its class name.
#define TUSSEL_ADD_SPEC(types, Spec) (types).Add<Spec>(#Spec)

namespace tussel {

// One declaration for each family, called by SimAssetTypes.
void AddEquipmentSpecTypes(AssetTypes& types);
void AddModeSpecTypes(AssetTypes& types);

} // namespace tussel
