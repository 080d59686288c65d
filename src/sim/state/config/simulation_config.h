#pragma once

#include "lockstep/physics/physics_config.h"

namespace tussel {

/// The clock that a runner advances its session by.
enum class SimulationUpdateTime { Default, EngineDeltaTime, EngineUnscaledDeltaTime };
TUSSEL_ENUM_NAMES(SimulationUpdateTime, Default, EngineDeltaTime, EngineUnscaledDeltaTime)

struct NavMeshAgentConfig {
    int ProximityFactor = 8;
    int UpdateInterval = 1;
};
TUSSEL_FIELDS(NavMeshAgentConfig, ProximityFactor, UpdateInterval)

/// The settings of the simulation itself, as opposed to those of the game.
struct SimulationConfig : SimAsset {
    /// The one that content/sim/ holds.
    static constexpr const char* DEFAULT_GUID = "SimulationConfig";

    PhysicsConfig Physics;
    NavMeshAgentConfig NavMeshAgent;
    bool AutoLoadSceneFromMap = true;
    SimulationUpdateTime DeltaTimeType{};
    bool UsePredictionArea = false;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(SimulationConfig, Physics, NavMeshAgent, AutoLoadSceneFromMap, DeltaTimeType, UsePredictionArea)

} // namespace tussel
