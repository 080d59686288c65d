#pragma once

/// How bots see a match, and how the simulation sees the bots.

#include "sim/state/input/input.h"
#include "sim/state/records/frame_entities.h"
#include "sim/state/signals/sim_system_base.h"

#include <span>

namespace tussel {

class PhysicsWorld2D;
class SimMap;
struct RuntimePlayer;

/// Inside the simulation this is the Frame itself. On a client it is a wrapper that keeps the bots' writes to itself,
/// because the frame under it must not change.
class IBotFrame {
public:
    virtual ~IBotFrame() = default;

    virtual EntityRange<Character> GetAllCharacters(bool excludeCulled = false) = 0;
    virtual EntityRange<TriggerItem> GetAllTriggerItems(bool excludeCulled = false) = 0;
    virtual EntityRange<Spawner> GetAllSpawners(bool excludeCulled = false) = 0;
    virtual EntityRange<CarryableItem> GetAllCarryableItems(bool excludeCulled = false) = 0;
    virtual EntityRange<TriggerButton> GetAllTriggerButtons(bool excludeCulled = false) = 0;
    virtual const SystemList& GetSystems() const = 0;
    virtual Entity* GetGameModeEntity() = 0;
    virtual Character* GetCharacter(EntityRefCharacter ref) = 0;
    /// Null in a match without a mode; throws in a match of another mode.
    virtual ZoduvAdizGameMode* GetZoduvAdizGameMode() = 0;
    virtual TriggerButton* GetTriggerButton(EntityRefTriggerButton ref) = 0;
    virtual Entity* GetEntity(EntityHandle handle) = 0;
    virtual const SimMap& GetMap() const = 0;
    virtual const PhysicsWorld2D& GetScene() const = 0;
    /// Null until the player's record has arrived.
    virtual const RuntimePlayer* GetPlayerData(PlayerSlot player) const = 0;

    /// From 0 to 1.
    virtual Fixed GetNextRandomFP() = 0;

    // A character id comes from a peer. For one outside 0 to 7, a read gives nothing and a write is dropped.
    virtual int GetPathFinderCounter(int characterId) const = 0;
    virtual void SetPathFinderCounter(int characterId, int counter) = 0;
    virtual int GetPendingInputsSize() const = 0;
    virtual Input GetPendingInput(int characterId) const = 0;
    virtual void SetPendingInput(int characterId, const Input& input) = 0;
    /// Every character's pending input, by id: what the reads and writes above reach, at the cost of one call.
    virtual std::span<Input> PendingInputs() = 0;

    virtual bool WasControlledByBot(const Character& character) const = 0;
    virtual void SetWasControlledByBot(Character& character, bool controlled) = 0;
};

class IBotSystem {
public:
    virtual ~IBotSystem() = default;

    virtual Input GetInputForBot(IBotFrame& frame, const Character& character) = 0;
    /// False when no bot runs this time.
    virtual bool BeginUpdate(IBotFrame& frame) = 0;
    virtual void EndUpdate(IBotFrame& frame) = 0;
    /// Runs or parks the brain of one character.
    virtual void Update(IBotFrame& frame, Character& character, bool enableAI) = 0;
};

} // namespace tussel
