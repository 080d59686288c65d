#pragma once

#include "lockstep/assets/asset_ref.h"

namespace tussel {

/// Stands for a view template, of which the simulation knows only the name.
struct EntityViewAsset : SimAsset {};
TUSSEL_FIELDS(EntityViewAsset)

/// How an entity is shown; zero for not at all. `EntityViewRef::FromGuid(name)` needs no asset in the database:
/// whoever holds the templates finds the right one by `AssetIdOf` their names.
using EntityViewRef = AssetRef<EntityViewAsset>;

static_assert(sizeof(EntityViewRef) == 4);

} // namespace tussel
