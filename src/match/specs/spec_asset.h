#pragma once

/// How the client holds on to the simulation's specs.

#include "lockstep/assets/asset_resolver.h"

namespace tussel {

struct CharacterSpec;
struct SpecialAttackSpec;
struct SuperAbilitySpec;

namespace EngineDB {

/// The specs and maps of the content, loaded on first use and from then on in use by the AssetResolver.
AssetDatabase& Init();

} // namespace EngineDB

/// The client's handle on one spec. It goes by string id, so it follows when a replay brings specs of its own.
template <class Spec> struct SpecAsset {
    /// Empty for no spec.
    static SpecAsset GetEngineAsset(const Spec* spec) { return {spec ? spec->Guid : std::string()}; }

    /// Null when there is no such asset.
    SimAsset* AssetObject() const {
        EngineDB::Init();
        return AssetResolver::Find(Guid);
    }
    /// Null also when it is of another type.
    Spec* Settings() const { return dynamic_cast<Spec*>(AssetObject()); }

    bool operator==(const SpecAsset&) const = default;

    std::string Guid;
};

using CharacterSpecAsset = SpecAsset<CharacterSpec>;
using SpecialAttackSpecAsset = SpecAsset<SpecialAttackSpec>;
using SuperAbilitySpecAsset = SpecAsset<SuperAbilitySpec>;

} // namespace tussel
