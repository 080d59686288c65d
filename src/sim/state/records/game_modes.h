/*
 * Builds each mode's entity record from three parts laid one after another: the entity header, the
 * GameModeBase that the modes share, and a block of fields of the mode's own. Where small fields
 * stop short of a four-byte boundary, named and zeroed padding fills the rest, so that the frame's
 * hash covers no undefined byte.
 */
#pragma once

/// The record of each game mode. A match has one of them.

#include "sim/state/records/entity.h"

namespace tussel {

// The header takes 16 bytes and the base 20, so Fields starts at byte 36 in every mode.
// ArenaGameMode is 36 + 40 = 76 bytes.
template <EntityTypes Kind, class ModeFields> struct GameModeRecord : EntityRecord<Kind, 1> {
    tussel::GameModeBase GameModeBase;
    ModeFields Fields;
};

struct ArenaGameModeFields {
    Fixed CoinSpawnTimer;
    std::uint8_t CoinSpawnCount = 0;
    std::uint8_t Padding1[3]{};
    /// By the character's EntityIndex.
    CheckedArray<std::int32_t, MAX_PLAYERS> CoinCounts;
    Fixed StartCoinSpawnTimer;
    std::uint8_t StartCoinSpawnCount = 0;
    std::uint8_t Padding2[3]{};
};

struct ZezoveDoruGameModeFields {
    bool RoundStartDelayActivated = false;
    std::uint8_t Padding1[3]{};
    Fixed RoundStartDelayTimer;
    bool ResetTimerActivated = false;
    std::uint8_t Padding2[3]{};
    Fixed ResetTimer;
    CheckedArray<std::int32_t, MAX_TEAMS> TeamScores;
    // Four one-byte flags fill bytes 40 to 43, so the handle follows at 44 without padding. A
    // MAX_TEAMS that is not a multiple of four would need some.
    CheckedArray<bool, MAX_TEAMS> TeamGoalIsOpen;
    /// The ball.
    EntityHandle ZezoveDoru;
};

struct HatchCounter {
    std::int32_t GemCount = 0;
    std::int32_t FriendCharacterCount = 0;
    std::int32_t FoeCharacterCount = 0;
};

struct ZoduvAdizGameModeFields {
    std::int32_t GemCount = 0;
    CheckedArray<std::int32_t, MAX_TEAMS> TeamScores;
    CheckedArray<EntityHandle, 4> TriggerButtons;
    /// Which of the two sets of counters is the current one.
    bool CurrentHatchCountersBuffer = false;
    std::uint8_t Padding[3]{};
    CheckedArray<HatchCounter, MAX_TEAMS> HatchCounters1;
    CheckedArray<HatchCounter, MAX_TEAMS> HatchCounters2;
};

// The mode keeps no state. An empty struct would still take a byte and leave an unnamed gap after
// it, hence four named bytes.
struct TrainingRoomGameModeFields {
    std::uint8_t Padding[4]{};
};

// Eight flags make eight bytes; a ninth would need three bytes of padding.
struct TutorialGameModeFields {
    bool MoveTutorialDone = false;
    bool AttackTutorialTriggered = false;
    bool AimTutorialTriggered = false;
    bool DodgeTutorialTriggered = false;
    bool SuperAbilityTutorialTriggered = false;
    bool SuperAbilityTutorialFinished = false;
    bool TutorialFinished = false;
    bool DisableSpecialAttack = false;
};

/// Coins.
struct ArenaGameMode : GameModeRecord<EntityTypes::ArenaGameMode, ArenaGameModeFields> {};
/// The ball.
struct ZezoveDoruGameMode : GameModeRecord<EntityTypes::ZezoveDoruGameMode, ZezoveDoruGameModeFields> {};
/// Gems.
struct ZoduvAdizGameMode : GameModeRecord<EntityTypes::ZoduvAdizGameMode, ZoduvAdizGameModeFields> {};
struct TrainingRoomGameMode : GameModeRecord<EntityTypes::TrainingRoomGameMode, TrainingRoomGameModeFields> {};
struct TutorialGameMode : GameModeRecord<EntityTypes::TutorialGameMode, TutorialGameModeFields> {};

} // namespace tussel
