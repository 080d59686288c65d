#pragma once

/// The coin mode: everybody for themselves, and whoever holds the most coins when time runs out wins. Coins rain on
/// the players before the start, one ring appears around the centre later on, and the rest must be taken from others.

#include "sim/state/items/trigger_item_spec.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {

struct ArenaGameMode;

struct ArenaGameModeSpec : GameModeSpec {
    /// Seconds of play before the ring begins.
    int CoinRingSpawnTime = 0;
    int CoinRingCoinCount = 0;
    Fixed CoinRingSpawnDuration;
    /// Waves of coins during the mode's intro, each with one coin for every character.
    int StartCointCount = 0;
    Fixed StartCoinSpawnDelay;
    Fixed StartCoinDropSpeed;
    Fixed StartCoinHeight;

    /// 0 for a character whose slot has no counter.
    static int CoinsOf(const ArenaGameMode& mode, const Character& character);

    Entity* CreateModeEntity(Frame& frame) const override;
    MatchResults GetResults(Frame& frame, EntityHandle modeEntity) const override;
    void Init(Frame& frame, EntityHandle modeEntity) const override;
    void Update(Frame& frame, EntityHandle modeEntity) const override;
    void UpdateIntro(Frame& frame, EntityHandle modeEntity) const override;
    void OnCharacterDeath(Frame& frame, EntityHandle modeEntity, Character& character) const override;
    void OnMatchEnded(Frame& frame, EntityHandle modeEntity) const override;

    void Validate(const JsonReader& reader) const;

private:
    void HandleStartCoinSpawning(Frame& frame, ArenaGameMode& mode) const;
    void HandleCoinRing(Frame& frame, ArenaGameMode& mode) const;
};
TUSSEL_DERIVED_FIELDS(ArenaGameModeSpec, GameModeSpec, CoinRingSpawnTime, CoinRingCoinCount, CoinRingSpawnDuration,
                      StartCointCount, StartCoinSpawnDelay, StartCoinDropSpeed, StartCoinHeight)

struct ArenaCoinSpec : TriggerItemSpec {
    /// Shown where a coin is collected.
    std::string EffectName;

    void OnTriggered(Frame& frame, TriggerItem& item, Character& character) const override;
};
TUSSEL_DERIVED_FIELDS(ArenaCoinSpec, TriggerItemSpec, EffectName)

} // namespace tussel
