#pragma once

#include "lockstep/assets/sim_asset.h"
#include "lockstep/physics/physics_body.h"

namespace tussel {

/// A surface, as an asset. SurfaceValues says what the three numbers mean.
class PhysicsMaterial : public SimAsset {
public:
    Fixed Drag;
    Fixed Friction;
    Fixed Bounce;

    SurfaceValues Values() const { return {Drag, Friction, Bounce}; }
    void Validate(const JsonReader& reader) const;
};
TUSSEL_DERIVED_FIELDS(PhysicsMaterial, SimAsset, Drag, Friction, Bounce)

} // namespace tussel
