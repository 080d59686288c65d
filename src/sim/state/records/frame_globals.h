#pragma once

#include "lockstep/math/sim_rng.h"
#include "lockstep/physics/physics_settings.h"
#include "lockstep/records/player_slot.h"
#include "sim/state/input/input.h"
#include "sim/state/records/components.h"

namespace tussel {

class SimMap;

struct BitSet256 {
    CheckedArray<std::uint32_t, 8> Words;

    bool IsSet(int bit) const { return (Words[bit >> 5] & Mask(bit)) != 0; }
    void Set(int bit) { Words[bit >> 5] |= Mask(bit); }
    void Clear(int bit) { Words[bit >> 5] &= ~Mask(bit); }

private:
    static std::uint32_t Mask(int bit) { return 1U << (bit & 31); }
};

/// All of a frame that belongs to no entity, as one flat block.
struct FrameGlobals {
    /// This tick's, by player index.
    CheckedArray<Input, MAX_INPUT_SLOTS> Inputs;
    tussel::PhysicsSettings PhysicsSettings;
    SimRng RngSession;
    AssetRef<SimMap> Map;
    /// The enabled systems, by their place in the list.
    BitSet256 Systems;
    Fixed DeltaTime;
    std::int32_t PlayersJoined = 0;
    /// The PlayerNumericId of each of Players.
    CheckedArray<std::int32_t, MAX_PLAYERS> JoinedPlayerIds;
    AssetRef<tussel::GameModeSpec> GameModeSpec;
    EntityHandle GameModeEntity;
    Fixed ItemSelectionTimer;
    Fixed MatchIntroTimer;
    Fixed MatchOutroTimer;
    Fixed GameModeIntroTimer;
    tussel::MatchState MatchState{};
    /// In order of arrival.
    CheckedArray<PlayerSlot, MAX_PLAYERS> Players;
    CheckedArray<bool, MAX_SPAWN_POINTS> UsedSpawnPoints;
    // The bots' own, by CharacterId.
    CheckedArray<Input, MAX_CHARACTERS> PendingInputs;
    CheckedArray<std::int32_t, MAX_CHARACTERS> PathFinderCounters;
};

} // namespace tussel
