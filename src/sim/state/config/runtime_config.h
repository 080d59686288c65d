#pragma once

#include "lockstep/assets/asset_ref.h"

namespace tussel {

class SimMap;
struct SimulationConfig;

/// Which recordings a game keeps.
enum class RecordingFlags : std::int32_t { None = 0, Input = 1, Checksums = 2, Default = 3, All = 255 };

/// What all clients of a match agree on before it starts. The field list is its byte form.
struct RuntimeConfig {
    std::int32_t Seed = 0;
    AssetLink<SimMap> Map;
    AssetLink<tussel::SimulationConfig> SimulationConfig;
    tussel::RecordingFlags RecordingFlags{};

    bool Records(tussel::RecordingFlags what) const {
        return (static_cast<int>(RecordingFlags) & static_cast<int>(what)) != 0;
    }

    static Bytes ToByteArray(const RuntimeConfig& config);
    /// Throws BitStreamError.
    static RuntimeConfig FromByteArray(ByteView bytes);
};
TUSSEL_FIELDS(RuntimeConfig, Seed, Map, SimulationConfig, RecordingFlags)

} // namespace tussel
