/*
 * Turns each call into one RaiseEvent on the wrapped frame, with the event type as template
 * argument and the call's values as its fields. Nothing is stored or tested on the way, so the
 * timing of a delivery lies in the event type alone: a SyncedEvent waits for the verified tick,
 * while a PredictedEvent goes out with the first prediction and may be cancelled. The values are
 * passed in the order in which the event declares its fields, so the two lists must be kept in
 * step.
 */
#include "sim/state/events/frame_events.h"

#include "lockstep/session/lockstep_frame.h"
#include "sim/state/events/events.h"

namespace tussel {

void FrameEvents::CameraZoom(bool resetZoom, EntityRefCharacter character) const {
    m_frame.RaiseEvent<EventCameraZoom>(resetZoom, character);
}

// Predicted, so a listener can react before the tick is verified, and must be ready to take the
// reaction back. SyncedCharacterAction sends the same three values for listeners that can't. The
// tick ends up in the event's Frame field.
void FrameEvents::CharacterAction(EntityRefCharacter character, int tick, CharacterActionType type) const {
    m_frame.RaiseEvent<EventCharacterAction>(character, tick, type);
}

void FrameEvents::SyncedCharacterAction(EntityRefCharacter character, int tick, CharacterActionType type) const {
    m_frame.RaiseEvent<EventSyncedCharacterAction>(character, tick, type);
}

// Damage, tick and hitStopFrames are all ints, and both characters share one type, so a swapped
// pair would still compile.
void FrameEvents::CharacterDamaged(EntityRefCharacter character, EntityRefCharacter damageDealer, int damage,
                                   DamageStyle damageStyle, int tick, int hitStopFrames) const {
    m_frame.RaiseEvent<EventCharacterDamaged>(character, damageDealer, damage, damageStyle, tick, hitStopFrames);
}

void FrameEvents::CharacterSpecialAnimation(EntityRefCharacter character, std::string_view trigger) const {
    m_frame.RaiseEvent<EventCharacterSpecialAnimation>(character, trigger);
}

void FrameEvents::CharacterDied(EntityRefCharacter character) const {
    m_frame.RaiseEvent<EventCharacterDied>(character);
}

void FrameEvents::CharacterCreated(EntityRefCharacter character) const {
    m_frame.RaiseEvent<EventCharacterCreated>(character);
}

void FrameEvents::CharacterSpawned(EntityRefCharacter character) const {
    m_frame.RaiseEvent<EventCharacterSpawned>(character);
}

void FrameEvents::CharacterPositionReset(EntityRefCharacter character) const {
    m_frame.RaiseEvent<EventCharacterPositionReset>(character);
}

void FrameEvents::CharacterRemoved(EntityRefCharacter character) const {
    m_frame.RaiseEvent<EventCharacterRemoved>(character);
}

void FrameEvents::SpawnEffect(std::string_view effectName, FixedVector3 position) const {
    m_frame.RaiseEvent<EventSpawnEffect>(effectName, position);
}

void FrameEvents::DevuRavovTeleportLeave(EntityRefCharacter character, FixedVector2 position) const {
    m_frame.RaiseEvent<EventDevuRavovTeleportLeave>(character, position);
}

void FrameEvents::DevuRavovTeleportArrive(EntityRefCharacter character, FixedVector2 position) const {
    m_frame.RaiseEvent<EventDevuRavovTeleportArrive>(character, position);
}

void FrameEvents::ItemSelectionTimerDone() const {
    m_frame.RaiseEvent<EventItemSelectionTimerDone>();
}

void FrameEvents::MatchStarted() const {
    m_frame.RaiseEvent<EventMatchStarted>();
}

// The header only declares MatchResults; its full definition arrives here through events.h.
void FrameEvents::MatchEnded(const MatchResults& results) const {
    m_frame.RaiseEvent<EventMatchEnded>(results);
}

// Predicted: a view built on this event may have to go again when the verified tick does not raise
// it.
void FrameEvents::ViewEntityCreated(EntityHandle entity) const {
    m_frame.RaiseEvent<EventViewEntityCreated>(entity);
}

void FrameEvents::ProjectileHit(EntityRefProjectile projectile) const {
    m_frame.RaiseEvent<EventProjectileHit>(projectile);
}

void FrameEvents::HitSpawner(int spawnerId) const {
    m_frame.RaiseEvent<EventHitSpawner>(spawnerId);
}

void FrameEvents::CreateItem(int spawnerId, FixedVector3 position, FixedVector3 rotation, bool isSpecial) const {
    m_frame.RaiseEvent<EventCreateItem>(spawnerId, position, rotation, isSpecial);
}

// Two ints again, score first: AddScore(3, 1) gives Score 3 and TeamId 1.
void FrameEvents::AddScore(int score, int teamId) const {
    m_frame.RaiseEvent<EventAddScore>(score, teamId);
}

void FrameEvents::OpenHatch(int hatchId) const {
    m_frame.RaiseEvent<EventOpenHatch>(hatchId);
}

void FrameEvents::CloseHatch(int hatchId) const {
    m_frame.RaiseEvent<EventCloseHatch>(hatchId);
}

void FrameEvents::RoundReset() const {
    m_frame.RaiseEvent<EventRoundReset>();
}

void FrameEvents::IntroFinished() const {
    m_frame.RaiseEvent<EventIntroFinished>();
}

void FrameEvents::TutorialStateChanged(TutorialState state) const {
    m_frame.RaiseEvent<EventTutorialStateChanged>(state);
}

void FrameEvents::TutorialWallRemoved(EntityHandle wallEntity) const {
    m_frame.RaiseEvent<EventTutorialWallRemoved>(wallEntity);
}

} // namespace tussel
