/*
 * Takes a character's Damageable record from setup through death to respawn. On each tick a dead
 * character counts down to its return, while a living one with no health left is killed. Death and
 * respawn mirror each other in the alive flag and the collision layer, so a change to one usually
 * needs its counterpart in the other.
 */
#include "sim/systems/characters/character_status_system.h"

#include "sim/state/combat/super_ability_spec.h"
#include "sim/state/config/game_data.h"
#include "sim/state/frame.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel {
namespace {

constexpr Fixed RESPAWN_DELAY = 7;

} // namespace

void CharacterStatusSystem::OnCharacterSetupDone(Frame& frame, Character& character) {
    Damageable& life = character.Damageable;
    life.Alive = true;
    life.MaxHealth = character.GetMaxHealth();
    life.Health = life.MaxHealth;
    life.RespawnTimer = -1;
    if (const StatsTracker* stats = character.HasPlayer() ? frame.CreateStatsTracker() : nullptr) {
        character.Fields.StatsTracker = stats->EntityRef();
    }
}

void CharacterStatusSystem::Update(Frame& frame) {
    const bool allowRespawn = !frame.Mode() || frame.Mode()->AllowRespawn;
    for (Character& character : frame.GetAllCharacters()) {
        Damageable& life = character.Damageable;
        if (!life.Alive) {
            // The timer goes on falling below 0 while the mode forbids respawns, so the character
            // returns on the first tick that allows it.
            life.RespawnTimer -= frame.DeltaTime();
            if (life.RespawnTimer <= 0 && allowRespawn) {
                RespawnCharacter(frame, character);
            }
        } else if (life.Health <= 0) {
            KillCharacter(frame, character);
        }
        if (life.InvulnerabilityTimer > 0) {
            life.InvulnerabilityTimer -= frame.DeltaTime();
            // The flag is cleared only when this timer runs out. A timer already at 0 leaves alone
            // the invulnerability that a dodge sets.
            if (life.InvulnerabilityTimer <= 0) {
                life.Invulnerable = false;
            }
        }
    }
}

void CharacterStatusSystem::KillCharacter(Frame& frame, Character& character) {
    character.Damageable.Alive = false;
    character.DynamicBody.Layer = frame.Layers().CharacterDead;
    character.Damageable.RespawnTimer = RESPAWN_DELAY;
    character.DropItems(frame, Character::ALL_ITEMS);
    character.Hat().DisableSuper(frame, character.SuperAbility);
    // Sent after the state has changed, so listeners find the character marked dead and its
    // respawn timer set.
    frame.Signals().OnCharacterDied(character);
    frame.Events().CharacterDied(character.EntityRef());
}

void CharacterStatusSystem::RespawnCharacter(Frame& frame, Character& character) {
    Damageable& life = character.Damageable;
    life.Alive = true;
    life.Health = life.MaxHealth;
    life.InvulnerabilityTimer = GameData::Constants().RespawnInvulnerabilityTime;
    // With a time of 0 the flag must stay off, since Update would never see the timer run out and
    // clear it.
    if (life.InvulnerabilityTimer > 0) {
        life.Invulnerable = true;
    }
    character.ZAxis.FreeFall = false;
    character.Transform2D.Position = character.Fields.SpawnPosition;
    character.DynamicBody.Layer = frame.Layers().Character;
    character.ActionInfo.PreventActionTimer = 0;
    character.ActionInfo.PreventMovementTimer = 0;
    // The movement system skips the dead, so a forced move cut off by death would otherwise go on
    // from the spawn point.
    character.StopForcedMovement(true);
    frame.Events().CharacterSpawned(character.EntityRef());
}

} // namespace tussel
