/*
 * Gives physics its default settings, turns the authored layer names into a table of which layers
 * meet, and checks both. Validation runs the same table-building code that a world uses, so bad
 * names come out here first.
 */
#include "lockstep/physics/physics_config.h"

#include "base/json_reader.h"

namespace tussel {
namespace {

constexpr int MOST_SOLVER_ITERATIONS = 64;

CollisionLayers NameLayers(const std::vector<std::string>& names) {
    CollisionLayers layers;
    for (const std::string& name : names) {
        layers.Add(name);
    }
    return layers;
}

template <class Check> void RequireNoError(const JsonReader& reader, std::string_view field, Check check) {
    try {
        check();
    } catch (const std::invalid_argument& error) {
        // The thrown message becomes the reader's complaint about `field`, which ties a bad name
        // to its place in the config.
        reader.Require(false, field, error.what());
    }
}

} // namespace

PhysicsConfig::PhysicsConfig() {
    // The base settings start at zero iterations, which Validate refuses, so a config that leaves
    // this out needs the default.
    SolverIterations = 4;
    Substeps = 1;
    UseAngularVelocity = true;
    PenetrationAllowance = 0.01_fx;
    PenetrationCorrection = 0.5_fx;
    SleepTimeSec = 0.5_fx;
    LinearSleepTolerance = 0.02_fx;
    AngularSleepToleranceInRad = 2 * Fixed::DEG_TO_RAD;
}

CollisionLayers PhysicsConfig::BuildLayers() const {
    CollisionLayers layers = NameLayers(Layers);
    for (const auto& [name, others] : LayerMatrix) {
        const int layer = layers.GetLayerIndex(name);
        for (const std::string& other : others) {
            layers.LetMeet(layer, layers.GetLayerIndex(other));
        }
    }
    return layers;
}

void PhysicsConfig::Validate(const JsonReader& reader) const {
    reader.Require(SolverIterations >= 1 && SolverIterations <= MOST_SOLVER_ITERATIONS, "SolverIterations",
                   "must be from 1 to " + std::to_string(MOST_SOLVER_ITERATIONS));
    reader.Require(PenetrationAllowance >= 0, "PenetrationAllowance", "must not be negative");
    reader.Require(PenetrationCorrection >= 0 && PenetrationCorrection <= 1, "PenetrationCorrection",
                   "must be from 0 to 1");
    RequireNoError(reader, "Layers", [&] { NameLayers(Layers); });
    // This names the layers again, so `Layers` is checked first to have a repeated name reported
    // under its own field.
    RequireNoError(reader, "LayerMatrix", [&] { BuildLayers(); });
}

} // namespace tussel
