/*
 * Drives a match around the hooks that a mode overrides. InitMode sets the clock and calls Init;
 * each UpdateMode then signals the start if that is still due, runs the clock of a timed mode and
 * calls Update. The state they share, such as the timer and the ended and paused flags, is kept in
 * the entity's GameModeBase, as the spec's own methods are const. ResetPlayers and
 * ReportFallenItem serve rules that need a fresh start or have an item fall.
 */
#include "sim/state/modes/game_mode_spec.h"

#include "base/json_reader.h"
#include "sim/state/combat/special_attack_spec.h"
#include "sim/state/frame.h"

namespace tussel {
namespace {

// The handle must name an existing game-mode entity, as neither step is checked for null.
GameModeBase& BaseOf(Frame& frame, EntityHandle modeEntity) {
    return *frame.GetEntity(modeEntity)->GetGameModeBase();
}

void StopAllActions(Frame& frame, Character& character) {
    ActionInfo& action = character.ActionInfo;
    action.CurrentAction = CharacterActionType::None;
    // The buffered actions must go too, or input from before the reset could still be carried out
    // after it.
    action.BufferedAction = CharacterActionType::None;
    action.BufferedAction2 = CharacterActionType::None;
    action.LoadingSpecialAttack = false;
    action.SpecialAttackAutoLoadTimer = 0;
    action.PreventActionTimer = 0;
    action.PreventMovementTimer = 0;
    action.DodgeState = DodgeState::None;
    character.StopForcedMovement(true);
    BasicAttackSpec::CancelAttack(character);
    character.Weapon().CancelAttack(frame, character.SpecialAttack);
}

void Restore(Frame& frame, Character& character) {
    Damageable& life = character.Damageable;
    life.RespawnTimer = 0;
    life.Invulnerable = false;
    life.Health = life.MaxHealth;
    character.ZAxis.FreeFall = false;
    // The exchange revives the character and yields its old state: one that was alive is reported
    // as moved, a dead one as spawned.
    if (std::exchange(life.Alive, true)) {
        frame.Events().CharacterPositionReset(character.EntityRef());
    } else {
        frame.Events().CharacterSpawned(character.EntityRef());
    }
}

void TakeFromCarrier(Frame& frame, CarryableItem& item) {
    if (Character* carrier = frame.GetCharacter(std::exchange(item.Fields.Carrier, EntityHandle::None))) {
        const auto carried = carrier->Fields.CarriedItems.First(carrier->Fields.CarriedItemCount);
        // The remove closes the gap, keeps the order and returns the leftover tail, whose length
        // is the number of entries taken out: without b, the list a, b, c becomes a, c and the
        // count goes from 3 to 2.
        carrier->Fields.CarriedItemCount -= static_cast<int>(std::ranges::remove(carried, item.EntityRef()).size());
    }
}

} // namespace

void GameModeSpec::InitMode(Frame& frame, EntityHandle modeEntity) const {
    GameModeBase& mode = BaseOf(frame, modeEntity);
    mode.MatchTimer = MatchDurationSecs;
    mode.MatchEnded = false;
    mode.MatchPaused = false;
    // Comes last, so that a mode's Init can change the clock and flags set above.
    Init(frame, modeEntity);
}

void GameModeSpec::UpdateMode(Frame& frame, EntityHandle modeEntity) const {
    GameModeBase& mode = BaseOf(frame, modeEntity);
    if (!mode.StartSignaled) {
        OnMatchStart(frame, modeEntity);
        mode.StartSignaled = true;
    }
    if (IsModeTimed) {
        UpdateTimer(frame, modeEntity);
    }
    // Runs even when the clock is paused or the match has ended, so a mode that must stop then has
    // to check the flags itself.
    Update(frame, modeEntity);
}

void GameModeSpec::UpdateModeIntro(Frame& frame, EntityHandle modeEntity) const {
    UpdateIntro(frame, modeEntity);
}

void GameModeSpec::UpdateTimer(Frame& frame, EntityHandle modeEntity) const {
    GameModeBase& mode = BaseOf(frame, modeEntity);
    if (mode.MatchEnded || mode.MatchPaused) {
        return;
    }
    mode.MatchTimer -= frame.DeltaTime();
    if (mode.MatchTimer <= 0) {
        mode.MatchTimer = 0;
        // Set before the hook, so that an item reported from within it no longer scores. The
        // results are taken after the hook and include what it changed.
        mode.MatchEnded = true;
        OnMatchEnded(frame, modeEntity);
        frame.Events().MatchEnded(GetResults(frame, modeEntity));
    }
}

void GameModeSpec::ResetPlayers(Frame& frame) const {
    for (Character& character : frame.GetAllCharacters()) {
        if (!character.HasPlayer()) {
            continue;
        }
        // A character beyond the listed spawn points stays where it is: with 2 entries, only
        // indexes 0 and 1 are moved.
        if (character.EntityIndex() < std::ssize(SpawnPositions)) {
            character.Transform2D.Position = character.Fields.SpawnPosition;
        }
        character.InitialSetup(frame);
        StopAllActions(frame, character);
        Restore(frame, character);
    }
}

void GameModeSpec::ReportFallenItem(Frame& frame, CarryableItem& item) const {
    // Marked before the hook runs, so a hook that leads back here for the same item ends at once.
    if (std::exchange(item.Fields.HasHitDeathBarrier, true)) {
        return;
    }
    TakeFromCarrier(frame, item);
    // Or the floor would lift an item that only its carrier had kept below it.
    item.ZAxis.FreeFall = true;
    // The outcome has been announced by then, and a late score would contradict it.
    if (!BaseOf(frame, frame.Global().GameModeEntity).MatchEnded) {
        CarryableItemHitDeathBarrier(frame, item);
    }
}

void GameModeSpec::Validate(const JsonReader& reader) const {
    reader.Require(TeamCount >= 0 && TeamCount <= MAX_TEAMS, "TeamCount", "must be from 0 to 4");
    reader.Require(std::ssize(SpawnPositions) <= MAX_SPAWN_POINTS, "SpawnPositions", "has more than 4 entries");
    for (const LevelObject& object : LevelObjects) {
        reader.Require(!object.ObjectSpec.IsEmpty(), "LevelObjects", "has an entry without an ObjectSpec");
    }
}

} // namespace tussel
