/*
 * Gives Transfer in frame_snapshot.cpp the lists that it walks with ForEachField, the same list
 * for writing and for reading. Transfer goes over a list twice, first for the plain fields and
 * then for the rest, and enters a nested record through that record's own list. A type without a
 * list is handed whole to the stream's Serialize. The lists therefore fix the layout of a
 * snapshot: its bytes carry block lengths but no field names, so writer and reader must agree on
 * every list. An entity's Flags and Handle are transferred by TransferHeader just before its list
 * is walked.
 */
#pragma once

/// The field list of every record of a frame, in the order declared and without the padding. They are kept apart from
/// the records because only the snapshot needs them, and they are slow to compile. An entity's list leaves out its
/// header.

#include "sim/state/records/frame_entities.h"
#include "sim/state/records/frame_globals.h"

namespace tussel {

// A field added to a record has to be added to its list as well. Deserialize fills a new
// FrameGlobals and a copy of the receiving frame's entities, so a global left out here would come
// back with its initial value, and an entity's field would keep what the receiving frame held
// before. Moving a name within a list changes the bytes even if the record in memory stays the
// same, and with them the checksum when ChecksumCrossPlatformDeterminism is set, since that one is
// taken over Serialize. An array of records is written element by element with no count, so its
// size is part of the layout too.
TUSSEL_FIELDS(BitSet256, Words)
TUSSEL_FIELDS(FrameGlobals, Inputs, PhysicsSettings, RngSession, Map, Systems, DeltaTime, PlayersJoined,
              JoinedPlayerIds, GameModeSpec, GameModeEntity, ItemSelectionTimer, MatchIntroTimer, MatchOutroTimer,
              GameModeIntroTimer, MatchState, Players, UsedSpawnPoints, PendingInputs, PathFinderCounters)

TUSSEL_FIELDS(ActionInfo, CurrentAction, ActionTimer, BufferedAction, BufferedInputTime, BufferedAction2,
              BufferedInputTime2, PreviousAction, PreventActionTimer, PreventMovementTimer, SlowdownTimer,
              ForceMoveDuration, ForceMoveTimer, ForceMoveStartPosition, ForceMoveTargetPosition, ForceMoveCurve,
              CanInterruptCombo, LoadingSpecialAttack, SpecialAttackAutoLoadTimer, SpecialAttackLoadStartTime,
              SuperChargeDamage, PickupTimer, PickupStartPosition, PickupStartZ, DodgeDirection, DodgeTimer, DodgeState)
TUSSEL_FIELDS(Damageable, MaxHealth, Health, Alive, RespawnTimer, Invulnerable, InvulnerabilityTimer, DamageableSpec)
TUSSEL_FIELDS(ZAxis, PositionZ, VelocityZ, ObjectHeight, Gravity, FreeFall)
TUSSEL_FIELDS(BasicAttack, BasicAttackSpec, Character, AttackType, AttackState, AttackTimer, DamagePositionOffset,
              DamageRadius, DamageValue, DamagePushForce, DamageStyle, HitStopFrames)
TUSSEL_FIELDS(SpecialAttack, SpecialAttackSpec, Character, AttackActive, AttackTimer, HitEntities, HitEntityCount,
              AttackState, AttackMoveStarted)
TUSSEL_FIELDS(SuperAbility, SuperAbilitySpec, Character, IsActive, SuperTimer, ChargeMultiplier, Timer, CreatedItem,
              DevuRavovShadowCooldown)
TUSSEL_FIELDS(GameModeBase, MatchTimer, ModeIntroTimer, ModeIntroActive, MatchEnded, MatchPaused, StartSignaled)
TUSSEL_FIELDS(DamageInfo, DamageDealer, Damage, Impulse, HitStopFrames, DamageStyle, DamageAction)
TUSSEL_FIELDS(CharacterFields, Player, Owner, CharacterId, TeamId, CharacterLevel, WeaponLevel, HatLevel, CharacterSpec,
              BasicAttackSpec, SuperAbilitySpec, SpecialAttackSpec, DamageTimer, HitStopFrameCounter,
              HitStopEndVelocity, CarriedItems, CarriedItemCount, SpawnPosition, HealthRegenerationTimer, Invisible,
              DamageList, DamageCount, StaticDamageMultiplier, StatsTracker, DisableAI,
              WasControlledByBotSystemLastFrame, BotBehavior)
TUSSEL_FIELDS(Character, Transform2D, DynamicBody, ViewRef, ActionInfo, Damageable, ZAxis, SpecialAttack, BasicAttack,
              SuperAbility, Fields)
TUSSEL_FIELDS(StatsTrackerFields, WinningState, Kills, Deaths, DamageDealt, DamageTaken, MaxCoinsCollected,
              CoinsDropped, Goals, GemsCarriedToHatch, GemsScoredWithButton)
TUSSEL_FIELDS(StatsTracker, Fields)
TUSSEL_FIELDS(TriggerButtonFields, Id, Type, LastTouchedPlayers, IsActivated, CanBeDeactivatedNextFrame)
TUSSEL_FIELDS(TriggerButton, Fields)
TUSSEL_FIELDS(CarryableItemFields, ItemSpec, Carrier, Thrower, NoPickupTimer, OwnerTeamId, OriginalRotation,
              HasHitDeathBarrier, LastTouchedPlayers)
TUSSEL_FIELDS(CarryableItem, ViewRef, Transform2D, DynamicBody, ZAxis, Damageable, Fields)
TUSSEL_FIELDS(ProjectileFields, ProjectileSpec, Source, SpawnPosition, Timer, HitEntities, HitEntityCount)
TUSSEL_FIELDS(Projectile, Transform2D, DynamicBody, ViewRef, ZAxis, Fields)
TUSSEL_FIELDS(SpawnerFields, Id, SpawnerSpec, CarriedItemCount, OldestItemIndex, TotalAmountCreated, NewItemTimer)
TUSSEL_FIELDS(Spawner, ViewRef, Transform2D, DynamicBody, ZAxis, Damageable, Fields)
TUSSEL_FIELDS(TriggerItemFields, ItemSpec, Triggered, ActivationTimer)
TUSSEL_FIELDS(TriggerItem, ViewRef, Transform2D, DynamicBody, ZAxis, Fields)
TUSSEL_FIELDS(WallFields, ID)
TUSSEL_FIELDS(Wall, Transform2D, DynamicBody, ViewRef, ZAxis, Fields)
TUSSEL_FIELDS(ArenaGameModeFields, CoinSpawnTimer, CoinSpawnCount, CoinCounts, StartCoinSpawnTimer, StartCoinSpawnCount)
TUSSEL_FIELDS(ZezoveDoruGameModeFields, RoundStartDelayActivated, RoundStartDelayTimer, ResetTimerActivated, ResetTimer,
              TeamScores, TeamGoalIsOpen, ZezoveDoru)
TUSSEL_FIELDS(HatchCounter, GemCount, FriendCharacterCount, FoeCharacterCount)
TUSSEL_FIELDS(ZoduvAdizGameModeFields, GemCount, TeamScores, TriggerButtons, CurrentHatchCountersBuffer, HatchCounters1,
              HatchCounters2)
TUSSEL_FIELDS(TrainingRoomGameModeFields)
TUSSEL_FIELDS(TutorialGameModeFields, MoveTutorialDone, AttackTutorialTriggered, AimTutorialTriggered,
              DodgeTutorialTriggered, SuperAbilityTutorialTriggered, SuperAbilityTutorialFinished, TutorialFinished,
              DisableSpecialAttack)
TUSSEL_FIELDS(ArenaGameMode, GameModeBase, Fields)
TUSSEL_FIELDS(ZezoveDoruGameMode, GameModeBase, Fields)
TUSSEL_FIELDS(ZoduvAdizGameMode, GameModeBase, Fields)
TUSSEL_FIELDS(TrainingRoomGameMode, GameModeBase, Fields)
TUSSEL_FIELDS(TutorialGameMode, GameModeBase, Fields)

} // namespace tussel
