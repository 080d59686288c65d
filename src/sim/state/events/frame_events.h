/*
 * Declares a thin handle through which the rules report what happened in a tick. It holds nothing
 * but a reference to its frame, so Frame::Events() can make a new one for each call. Each method
 * matches the event type of the same name with "Event" in front, and that type decides whether
 * delivery waits for the verified tick.
 */
#pragma once

#include "lockstep/math/fixed_vector.h"
#include "sim/state/records/entity_handle.h"
#include "sim/state/records/match_enums.h"

#include <string_view>

namespace tussel {

// Declarations are enough here, because both types are used by reference only.
class LockstepFrame;
struct MatchResults;

/// Raises the events of sim/state/events/events.h on one frame, and spares the rules from compiling that header.
/// A text must outlive the tick: pass a literal, or a field of a spec.
class FrameEvents {
public:
    // The frame must outlive this object, which does not own it.
    explicit FrameEvents(LockstepFrame& frame) : m_frame(frame) {}

    void CameraZoom(bool resetZoom, EntityRefCharacter character) const;
    void CharacterAction(EntityRefCharacter character, int tick, CharacterActionType type) const;
    void SyncedCharacterAction(EntityRefCharacter character, int tick, CharacterActionType type) const;
    void CharacterDamaged(EntityRefCharacter character, EntityRefCharacter damageDealer, int damage,
                          DamageStyle damageStyle, int tick, int hitStopFrames) const;
    void CharacterSpecialAnimation(EntityRefCharacter character, std::string_view trigger) const;
    void CharacterDied(EntityRefCharacter character) const;
    void CharacterCreated(EntityRefCharacter character) const;
    void CharacterSpawned(EntityRefCharacter character) const;
    void CharacterPositionReset(EntityRefCharacter character) const;
    void CharacterRemoved(EntityRefCharacter character) const;
    void SpawnEffect(std::string_view effectName, FixedVector3 position) const;
    void DevuRavovTeleportLeave(EntityRefCharacter character, FixedVector2 position) const;
    void DevuRavovTeleportArrive(EntityRefCharacter character, FixedVector2 position) const;
    void ItemSelectionTimerDone() const;
    void MatchStarted() const;
    void MatchEnded(const MatchResults& results) const;
    void ViewEntityCreated(EntityHandle entity) const;
    void ProjectileHit(EntityRefProjectile projectile) const;
    void HitSpawner(int spawnerId) const;
    void CreateItem(int spawnerId, FixedVector3 position, FixedVector3 rotation, bool isSpecial) const;
    void AddScore(int score, int teamId) const;
    void OpenHatch(int hatchId) const;
    void CloseHatch(int hatchId) const;
    void RoundReset() const;
    void IntroFinished() const;
    void TutorialStateChanged(TutorialState state) const;
    void TutorialWallRemoved(EntityHandle wallEntity) const;

private:
    // A reference member does not pass const on to its target, which is why the const methods
    // above can raise events on the frame.
    LockstepFrame& m_frame;
};

} // namespace tussel
