#pragma once

#include "sim/state/items/carryable_item_spec.h"

namespace tussel {

/// A gem rock.
struct SpawnerSpec : SimAsset {
    ShapeConfig Shape;
    /// Every so many gems, one is special.
    int SpecialItemInterval = 0;
    int MaxItemCount = 0;
    int InitialItemCount = 0;
    Fixed ItemSpawnDelay;
    AssetLink<tussel::DamageableSpec> DamageableSpec;
    AssetLink<CarryableItemSpec> RegularItem;
    AssetLink<CarryableItemSpec> SpecialItem;
    /// Where each gem sits on the rock, as (x, height, y), and how it is turned, in degrees.
    std::vector<FixedVector3> ItemSpawnPositions;
    std::vector<FixedVector3> ItemSpawnRotations;

    /// A rock numbers its gems from 1, in the order grown.
    bool IsSpecial(int gemNumber) const { return gemNumber % SpecialItemInterval == 0; }

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(SpawnerSpec, Shape, SpecialItemInterval, MaxItemCount, InitialItemCount, ItemSpawnDelay, DamageableSpec,
              RegularItem, SpecialItem, ItemSpawnPositions, ItemSpawnRotations)

} // namespace tussel
