#pragma once

/// What a tick tells the view, the sound and the match flow. The simulation never reads its own events.
///
///     m_died = EventCharacterDied::OnRaised.Add([this](const EventCharacterDied& event) { ... });
///
/// An event is reused once it has been delivered, and its texts point into specs: copy what you keep.

#include "lockstep/events/sim_event.h"
#include "lockstep/math/fixed_vector.h"
#include "sim/state/records/match_enums.h"
#include "sim/state/records/match_results.h"

namespace tussel {

/// Delivered once, from the verified tick.
template <class Event, int ID> using SyncedEvent = SimEvent<Event, ID, true>;
/// Delivered from the first prediction that raises it, and cancelled if the verified tick does not.
template <class Event, int ID> using PredictedEvent = SimEvent<Event, ID, false>;

struct EventCameraZoom : SyncedEvent<EventCameraZoom, 0> {
    bool ResetZoom = false;
    EntityRefCharacter Character;
};
TUSSEL_FIELDS(EventCameraZoom, ResetZoom, Character)

/// Carries its tick, so that two equal actions in different ticks are told apart.
struct EventCharacterAction : PredictedEvent<EventCharacterAction, 1> {
    EntityRefCharacter Character;
    int Frame = 0;
    CharacterActionType Type{};
};
TUSSEL_FIELDS(EventCharacterAction, Character, Frame, Type)

struct EventSyncedCharacterAction : SyncedEvent<EventSyncedCharacterAction, 2> {
    EntityRefCharacter Character;
    int Frame = 0;
    CharacterActionType Type{};
};
TUSSEL_FIELDS(EventSyncedCharacterAction, Character, Frame, Type)

/// The style is the one the hit was sent with, even where a hat refused the knockdown.
struct EventCharacterDamaged : SyncedEvent<EventCharacterDamaged, 3> {
    EntityRefCharacter Character;
    EntityRefCharacter DamageDealer;
    int Damage = 0;
    tussel::DamageStyle DamageStyle{};
    int Frame = 0;
    int HitStopFrames = 0;
};
TUSSEL_FIELDS(EventCharacterDamaged, Character, DamageDealer, Damage, DamageStyle, Frame, HitStopFrames)

struct EventCharacterSpecialAnimation : SyncedEvent<EventCharacterSpecialAnimation, 4> {
    EntityRefCharacter Character;
    std::string_view Trigger;
};
TUSSEL_FIELDS(EventCharacterSpecialAnimation, Character, Trigger)

struct EventCharacterDied : SyncedEvent<EventCharacterDied, 5> {
    EntityRefCharacter Character;
};
TUSSEL_FIELDS(EventCharacterDied, Character)

struct EventCharacterCreated : SyncedEvent<EventCharacterCreated, 6> {
    EntityRefCharacter Character;
};
TUSSEL_FIELDS(EventCharacterCreated, Character)

/// Created, or brought back to life.
struct EventCharacterSpawned : SyncedEvent<EventCharacterSpawned, 7> {
    EntityRefCharacter Character;
};
TUSSEL_FIELDS(EventCharacterSpawned, Character)

struct EventCharacterPositionReset : SyncedEvent<EventCharacterPositionReset, 8> {
    EntityRefCharacter Character;
};
TUSSEL_FIELDS(EventCharacterPositionReset, Character)

struct EventCharacterRemoved : SyncedEvent<EventCharacterRemoved, 9> {
    EntityRefCharacter Character;
};
TUSSEL_FIELDS(EventCharacterRemoved, Character)

struct EventSpawnEffect : PredictedEvent<EventSpawnEffect, 10> {
    std::string_view EffectName;
    FixedVector3 Position;
};
TUSSEL_FIELDS(EventSpawnEffect, EffectName, Position)

struct EventDevuRavovTeleportLeave : PredictedEvent<EventDevuRavovTeleportLeave, 11> {
    EntityRefCharacter Character;
    FixedVector2 Position;
};
TUSSEL_FIELDS(EventDevuRavovTeleportLeave, Character, Position)

struct EventDevuRavovTeleportArrive : PredictedEvent<EventDevuRavovTeleportArrive, 12> {
    EntityRefCharacter Character;
    FixedVector2 Position;
};
TUSSEL_FIELDS(EventDevuRavovTeleportArrive, Character, Position)

struct EventItemSelectionTimerDone : SyncedEvent<EventItemSelectionTimerDone, 13> {};

struct EventMatchStarted : SyncedEvent<EventMatchStarted, 14> {};

struct EventMatchEnded : SyncedEvent<EventMatchEnded, 15> {
    MatchResults Results;
};
TUSSEL_FIELDS(EventMatchEnded, Results)

struct EventViewEntityCreated : PredictedEvent<EventViewEntityCreated, 16> {
    EntityHandle Entity;
};
TUSSEL_FIELDS(EventViewEntityCreated, Entity)

struct EventProjectileHit : PredictedEvent<EventProjectileHit, 17> {
    EntityRefProjectile Projectile;
};
TUSSEL_FIELDS(EventProjectileHit, Projectile)

struct EventHitSpawner : SyncedEvent<EventHitSpawner, 18> {
    int SpawnerId = 0;
};
TUSSEL_FIELDS(EventHitSpawner, SpawnerId)

/// A gem has grown on a rock. The axes are (x, height, y).
struct EventCreateItem : SyncedEvent<EventCreateItem, 19> {
    int SpawnerId = 0;
    FixedVector3 Position;
    FixedVector3 Rotation;
    bool IsSpecial = false;
};
TUSSEL_FIELDS(EventCreateItem, SpawnerId, Position, Rotation, IsSpecial)

struct EventAddScore : SyncedEvent<EventAddScore, 20> {
    int Score = 0;
    int TeamId = 0;
};
TUSSEL_FIELDS(EventAddScore, Score, TeamId)

struct EventOpenHatch : SyncedEvent<EventOpenHatch, 21> {
    int HatchId = 0;
};
TUSSEL_FIELDS(EventOpenHatch, HatchId)

struct EventCloseHatch : SyncedEvent<EventCloseHatch, 22> {
    int HatchId = 0;
};
TUSSEL_FIELDS(EventCloseHatch, HatchId)

struct EventRoundReset : SyncedEvent<EventRoundReset, 23> {};

struct EventIntroFinished : SyncedEvent<EventIntroFinished, 24> {};

struct EventTutorialStateChanged : SyncedEvent<EventTutorialStateChanged, 25> {
    TutorialState State{};
};
TUSSEL_FIELDS(EventTutorialStateChanged, State)

struct EventTutorialWallRemoved : SyncedEvent<EventTutorialWallRemoved, 26> {
    EntityHandle WallEntity;
};
TUSSEL_FIELDS(EventTutorialWallRemoved, WallEntity)

} // namespace tussel
