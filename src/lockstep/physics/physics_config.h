#pragma once

#include "lockstep/assets/asset_ref.h"
#include "lockstep/physics/physics_material.h"
#include "lockstep/physics/physics_settings.h"

#include <map>

namespace tussel {

/// The authored set-up of physics: the settings, with usable defaults, and what cannot be plain data.
///
///     "Layers": ["Default", "Player", "Wall"],
///     "LayerMatrix": { "Player": ["Player", "Wall"] }
struct PhysicsConfig : PhysicsSettings {
    AssetLink<PhysicsMaterial> DefaultPhysicsMaterial;
    std::vector<std::string> Layers;
    /// The layers that each layer meets. A pair need only be listed one way round; an unlisted one never meets.
    std::map<std::string, std::vector<std::string>> LayerMatrix;

    PhysicsConfig();

    /// What a frame keeps.
    const PhysicsSettings& Settings() const { return *this; }
    /// Throws std::invalid_argument for an unknown or repeated name.
    CollisionLayers BuildLayers() const;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(PhysicsConfig, PhysicsSettings, DefaultPhysicsMaterial, Layers, LayerMatrix)

} // namespace tussel
