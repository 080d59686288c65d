/// The memory image of a frame is hashed and compared between devices, so every size and offset is pinned here.

#include "sim/state/records/frame_entities.h"
#include "sim/state/records/frame_globals.h"

#include <cstddef>

// A record derives from its header, which makes offsetof an extension; every compiler we use has it.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

#define AT(Field, offset) (offsetof(Record, Field) == (offset))

// Each use opens a namespace of its own, where Record names the pinned type, and the offsetof
// inside AT is resolved against that alias. The type's name is pasted into the namespace's, so it
// must be a single plain identifier. The three checks catch different changes: the size catches
// growth, the unique representation catches compiler padding, whose bytes could differ between
// equal records and so change the hash, and the offsets catch two fields of equal size trading
// places, which the other two would miss. A deliberate change of layout has to update the numbers
// by hand.
#define PIN_LAYOUT(Type, size, ...)                                                                                    \
    namespace layout_of_##Type {                                                                                       \
        using Record = Type;                                                                                           \
        static_assert(sizeof(Record) == (size));                                                                       \
        static_assert(std::has_unique_object_representations_v<Record>, "every gap must be a zeroed Padding field");   \
        static_assert(AllOf(__VA_ARGS__));                                                                             \
    }

namespace tussel {
namespace {

// Folds the list of offset checks into the single condition that static_assert takes. It runs at
// compile time, and one false entry fails the whole type. An empty list would count as true. It
// has to stand before the first PIN_LAYOUT, since the macro's text looks the name up from inside
// each nested namespace.
constexpr bool AllOf(auto... conditions) {
    return (conditions && ...);
}

// A list leaves out whatever lies at offset 0. The numbers chain: in Character, ActionInfo at 184
// plus its 204 bytes gives Damageable at 388, its 36 bytes give ZAxis at 424, and so on to Fields
// at 820, whose 716 bytes end the record at 1536. Four more bytes in Damageable would therefore
// make its own size 40, move ZAxis and each later part of Character by 4, and make Character 1540
// bytes; CarryableItem, Spawner and the total for FrameEntities below would change as well.
PIN_LAYOUT(ActionInfo, 204, AT(ActionTimer, 4), AT(BufferedAction, 12), AT(BufferedInputTime, 16),
           AT(BufferedAction2, 24), AT(BufferedInputTime2, 28), AT(PreviousAction, 36), AT(PreventActionTimer, 40),
           AT(PreventMovementTimer, 48), AT(SlowdownTimer, 56), AT(ForceMoveDuration, 64), AT(ForceMoveTimer, 72),
           AT(ForceMoveStartPosition, 80), AT(ForceMoveTargetPosition, 96), AT(ForceMoveCurve, 112),
           AT(CanInterruptCombo, 116), AT(LoadingSpecialAttack, 117), AT(SpecialAttackAutoLoadTimer, 120),
           AT(SpecialAttackLoadStartTime, 128), AT(SuperChargeDamage, 136), AT(PickupTimer, 144),
           AT(PickupStartPosition, 152), AT(PickupStartZ, 168), AT(DodgeDirection, 176), AT(DodgeTimer, 192),
           AT(DodgeState, 200))
PIN_LAYOUT(Damageable, 36, AT(Health, 4), AT(Alive, 8), AT(RespawnTimer, 12), AT(Invulnerable, 20),
           AT(InvulnerabilityTimer, 24), AT(DamageableSpec, 32))
PIN_LAYOUT(ZAxis, 36, AT(VelocityZ, 8), AT(ObjectHeight, 16), AT(Gravity, 24), AT(FreeFall, 32))
PIN_LAYOUT(BasicAttack, 76, AT(Character, 4), AT(AttackType, 12), AT(AttackState, 16), AT(AttackTimer, 20),
           AT(DamagePositionOffset, 28), AT(DamageRadius, 44), AT(DamageValue, 52), AT(DamagePushForce, 60),
           AT(DamageStyle, 68), AT(HitStopFrames, 72))
PIN_LAYOUT(SpecialAttack, 228, AT(Character, 4), AT(AttackActive, 12), AT(AttackTimer, 16), AT(HitEntities, 24),
           AT(HitEntityCount, 216), AT(AttackState, 220), AT(AttackMoveStarted, 224))
PIN_LAYOUT(SuperAbility, 56, AT(Character, 4), AT(IsActive, 12), AT(SuperTimer, 16), AT(ChargeMultiplier, 24),
           AT(Timer, 32), AT(CreatedItem, 40), AT(DevuRavovShadowCooldown, 52))
PIN_LAYOUT(DamageInfo, 48, AT(Damage, 12), AT(Impulse, 20), AT(HitStopFrames, 36), AT(DamageStyle, 40),
           AT(DamageAction, 44))
PIN_LAYOUT(CharacterFields, 716, AT(Owner, 4), AT(CharacterId, 12), AT(TeamId, 16), AT(CharacterLevel, 20),
           AT(WeaponLevel, 24), AT(HatLevel, 28), AT(CharacterSpec, 32), AT(BasicAttackSpec, 36),
           AT(SuperAbilitySpec, 40), AT(SpecialAttackSpec, 44), AT(DamageTimer, 48), AT(HitStopFrameCounter, 56),
           AT(HitStopEndVelocity, 60), AT(CarriedItems, 76), AT(CarriedItemCount, 268), AT(SpawnPosition, 272),
           AT(HealthRegenerationTimer, 288), AT(Invisible, 296), AT(DamageList, 300), AT(DamageCount, 684),
           AT(StaticDamageMultiplier, 688), AT(StatsTracker, 696), AT(DisableAI, 708),
           AT(WasControlledByBotSystemLastFrame, 709), AT(BotBehavior, 712))
PIN_LAYOUT(CarryableItemFields, 100, AT(Carrier, 4), AT(Thrower, 16), AT(NoPickupTimer, 28), AT(OwnerTeamId, 36),
           AT(OriginalRotation, 40), AT(HasHitDeathBarrier, 48), AT(LastTouchedPlayers, 52))
PIN_LAYOUT(ProjectileFields, 236, AT(Source, 4), AT(SpawnPosition, 16), AT(Timer, 32), AT(HitEntities, 40),
           AT(HitEntityCount, 232))
PIN_LAYOUT(SpawnerFields, 28, AT(SpawnerSpec, 4), AT(CarriedItemCount, 8), AT(OldestItemIndex, 12),
           AT(TotalAmountCreated, 16), AT(NewItemTimer, 20))
PIN_LAYOUT(StatsTrackerFields, 48, AT(Kills, 4), AT(Deaths, 8), AT(DamageDealt, 12), AT(DamageTaken, 20),
           AT(MaxCoinsCollected, 28), AT(CoinsDropped, 32), AT(Goals, 36), AT(GemsCarriedToHatch, 40),
           AT(GemsScoredWithButton, 44))
PIN_LAYOUT(TriggerItemFields, 16, AT(Triggered, 4), AT(ActivationTimer, 8))
PIN_LAYOUT(TriggerButtonFields, 72, AT(Type, 4), AT(LastTouchedPlayers, 8), AT(IsActivated, 56),
           AT(CanBeDeactivatedNextFrame, 64))
PIN_LAYOUT(GameModeBase, 20, AT(ModeIntroTimer, 8), AT(ModeIntroActive, 16), AT(MatchEnded, 17), AT(MatchPaused, 18),
           AT(StartSignaled, 19))
PIN_LAYOUT(ArenaGameModeFields, 40, AT(CoinSpawnCount, 8), AT(CoinCounts, 12), AT(StartCoinSpawnTimer, 28),
           AT(StartCoinSpawnCount, 36))
PIN_LAYOUT(ZezoveDoruGameModeFields, 56, AT(RoundStartDelayTimer, 4), AT(ResetTimerActivated, 12), AT(ResetTimer, 16),
           AT(TeamScores, 24), AT(TeamGoalIsOpen, 40), AT(ZezoveDoru, 44))
PIN_LAYOUT(ZoduvAdizGameModeFields, 168, AT(TeamScores, 4), AT(TriggerButtons, 20), AT(CurrentHatchCountersBuffer, 68),
           AT(HatchCounters1, 72), AT(HatchCounters2, 120))
PIN_LAYOUT(Entity, 16, AT(Handle, 4))
PIN_LAYOUT(TriggerButton, 88, AT(Fields, 16))
PIN_LAYOUT(CarryableItem, 356, AT(ViewRef, 16), AT(Transform2D, 20), AT(DynamicBody, 44), AT(ZAxis, 184),
           AT(Damageable, 220), AT(Fields, 256))
PIN_LAYOUT(Character, 1536, AT(Transform2D, 16), AT(DynamicBody, 40), AT(ViewRef, 180), AT(ActionInfo, 184),
           AT(Damageable, 388), AT(ZAxis, 424), AT(SpecialAttack, 460), AT(BasicAttack, 688), AT(SuperAbility, 764),
           AT(Fields, 820))
PIN_LAYOUT(Projectile, 456, AT(Transform2D, 16), AT(DynamicBody, 40), AT(ViewRef, 180), AT(ZAxis, 184), AT(Fields, 220))
PIN_LAYOUT(Spawner, 284, AT(ViewRef, 16), AT(Transform2D, 20), AT(DynamicBody, 44), AT(ZAxis, 184), AT(Damageable, 220),
           AT(Fields, 256))
PIN_LAYOUT(StatsTracker, 64, AT(Fields, 16))
PIN_LAYOUT(TriggerItem, 236, AT(ViewRef, 16), AT(Transform2D, 20), AT(DynamicBody, 44), AT(ZAxis, 184), AT(Fields, 220))
PIN_LAYOUT(Wall, 224, AT(Transform2D, 16), AT(DynamicBody, 40), AT(ViewRef, 180), AT(ZAxis, 184), AT(Fields, 220))
PIN_LAYOUT(ArenaGameMode, 76, AT(GameModeBase, 16), AT(Fields, 36))
PIN_LAYOUT(ZezoveDoruGameMode, 92, AT(GameModeBase, 16), AT(Fields, 36))
PIN_LAYOUT(ZoduvAdizGameMode, 204, AT(GameModeBase, 16), AT(Fields, 36))
PIN_LAYOUT(TrainingRoomGameMode, 40, AT(GameModeBase, 16), AT(Fields, 36))
PIN_LAYOUT(TutorialGameMode, 44, AT(GameModeBase, 16), AT(Fields, 36))
PIN_LAYOUT(Input, 52, AT(MovementY, 1), AT(ForceRotationAngle, 2), AT(ControlledByBot, 3), AT(DodgeAction, 4),
           AT(SuperAbilityAction, 16), AT(TapAction, 28), AT(HoldActionOn, 40))
PIN_LAYOUT(FrameGlobals, 1136, AT(PhysicsSettings, 312), AT(RngSession, 548), AT(Map, 552), AT(Systems, 556),
           AT(DeltaTime, 588), AT(PlayersJoined, 596), AT(JoinedPlayerIds, 600), AT(GameModeSpec, 616),
           AT(GameModeEntity, 620), AT(ItemSelectionTimer, 632), AT(MatchIntroTimer, 640), AT(MatchOutroTimer, 648),
           AT(GameModeIntroTimer, 656), AT(MatchState, 664), AT(Players, 668), AT(UsedSpawnPoints, 684),
           AT(PendingInputs, 688), AT(PathFinderCounters, 1104))

static_assert(sizeof(FrameEntities) == 39'360 && FrameEntities::SLOT_COUNT == 115);
// Lets a frame be copied as plain bytes, with no constructor or destructor to run, so a member
// such as std::string or std::vector cannot go into a record. A raw pointer would pass, though its
// value means nothing on another device; links between entities are kept as handles. The array
// bounds enter the sizes too: six Inputs of 52 bytes put PhysicsSettings at 312 in FrameGlobals,
// and eight PendingInputs from 688 put PathFinderCounters at 1104, so a change to MAX_INPUT_SLOTS
// or MAX_CHARACTERS has to be carried into the numbers above.
static_assert(std::is_trivially_copyable_v<FrameEntities> && std::is_trivially_copyable_v<FrameGlobals>);

} // namespace
} // namespace tussel
