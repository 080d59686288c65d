#pragma once

#include "lockstep/math/fixed_vector.h"
#include "lockstep/physics/collision_layers.h"

namespace tussel {

/// The tuning of a physics world, as plain data that a frame holds and so checksums.
struct PhysicsSettings {
    /// X and Y pull on dynamic bodies.
    FixedVector3 Gravity;
    /// How often a step goes over its contacts, at most.
    std::int32_t SolverIterations = 0;
    /// Bodies are left overlapping by this much, so that a resting contact is reported in every tick.
    Fixed PenetrationAllowance;
    /// The share of two dynamic bodies' overlap that one iteration removes.
    Fixed PenetrationCorrection;
    /// A body slower than this stays where it is.
    Fixed MinLinearIntegration;
    bool RaiseCollisionEventsForStatics = false;

    // The rest is carried and checksummed, but has no effect: a step is one swept move on one thread, and bodies
    // neither spin nor sleep, since a contact at rest must still be reported.
    bool UseAngularVelocity = false;
    bool UseVerticalTransform = false;
    bool IsMultithreaded = false;
    bool AllowSleeping = false;
    bool UseIslandsForSleepDetection = false;
    std::array<std::uint8_t, 2> FlagPadding{};
    std::int32_t Substeps = 0;
    Fixed SleepTimeSec;
    Fixed LinearSleepTolerance;
    Fixed AngularSleepToleranceInRad;

    /// The room of a layer table and a default vertical pose. Worlds take their layers from PhysicsConfig.
    std::array<std::uint8_t, 148> Padding{};
};
TUSSEL_FIELDS(PhysicsSettings, Gravity, SolverIterations, PenetrationAllowance, PenetrationCorrection,
              MinLinearIntegration, RaiseCollisionEventsForStatics, UseAngularVelocity, UseVerticalTransform,
              IsMultithreaded, AllowSleeping, UseIslandsForSleepDetection, Substeps, SleepTimeSec, LinearSleepTolerance,
              AngularSleepToleranceInRad)
static_assert(sizeof(PhysicsSettings) == 236 && std::has_unique_object_representations_v<PhysicsSettings>);

} // namespace tussel
