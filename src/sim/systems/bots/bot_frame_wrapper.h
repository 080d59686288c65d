/*
 * Stands between bots and a real frame: queries about the match are forwarded to RealFrame, while
 * pending inputs, path finder counters, bot marks and random numbers live in the wrapper. Bots
 * therefore find on the next update what they stored on the last one, even if RealFrame has been
 * pointed at another frame in between. Forwarded calls need RealFrame to be set, but the inputs
 * and counters work without it.
 */
#pragma once

#include "base/random.h"
#include "sim/state/bot_frame.h"

#include <set>

namespace tussel {

/// Lets bots think over a frame that must not change: every read goes to that frame, and every write stays here. What
/// it keeps is never rolled back.
class BotFrameWrapper final : public IBotFrame {
public:
    /// Point it at the present frame before each use.
    IBotFrame* RealFrame = nullptr;

    explicit BotFrameWrapper(Random random) : m_random(random) {}

    // This and the other forwarding getters return just what the real frame gives. A caller must
    // therefore change state through the setters of this class, not through a record it was
    // handed.
    EntityRange<Character> GetAllCharacters(bool excludeCulled) override {
        return RealFrame->GetAllCharacters(excludeCulled);
    }
    EntityRange<TriggerItem> GetAllTriggerItems(bool excludeCulled) override {
        return RealFrame->GetAllTriggerItems(excludeCulled);
    }
    EntityRange<Spawner> GetAllSpawners(bool excludeCulled) override {
        return RealFrame->GetAllSpawners(excludeCulled);
    }
    EntityRange<CarryableItem> GetAllCarryableItems(bool excludeCulled) override {
        return RealFrame->GetAllCarryableItems(excludeCulled);
    }
    EntityRange<TriggerButton> GetAllTriggerButtons(bool excludeCulled) override {
        return RealFrame->GetAllTriggerButtons(excludeCulled);
    }
    const SystemList& GetSystems() const override { return RealFrame->GetSystems(); }
    Entity* GetGameModeEntity() override { return RealFrame->GetGameModeEntity(); }
    Character* GetCharacter(EntityRefCharacter ref) override { return RealFrame->GetCharacter(ref); }
    ZoduvAdizGameMode* GetZoduvAdizGameMode() override { return RealFrame->GetZoduvAdizGameMode(); }
    TriggerButton* GetTriggerButton(EntityRefTriggerButton ref) override { return RealFrame->GetTriggerButton(ref); }
    Entity* GetEntity(EntityHandle handle) override { return RealFrame->GetEntity(handle); }
    const SimMap& GetMap() const override { return RealFrame->GetMap(); }
    const PhysicsWorld2D& GetScene() const override { return RealFrame->GetScene(); }
    const RuntimePlayer* GetPlayerData(PlayerSlot player) const override { return RealFrame->GetPlayerData(player); }

    // Draws from the wrapper's own generator, so however many numbers the bots use, the real
    // frame's sequence does not advance.
    Fixed GetNextRandomFP() override { return Fixed::FromFloat(m_random.Value()); }

    // An id outside the array reads as 0, and the setter drops a write to it, so callers need not
    // check ids first.
    int GetPathFinderCounter(int characterId) const override {
        return m_pathFinderCounters.Contains(characterId) ? m_pathFinderCounters[characterId] : 0;
    }
    void SetPathFinderCounter(int characterId, int counter) override {
        if (m_pathFinderCounters.Contains(characterId)) {
            m_pathFinderCounters[characterId] = counter;
        }
    }
    // The size of the wrapper's own array, whatever the real frame would answer.
    int GetPendingInputsSize() const override { return MAX_CHARACTERS; }
    Input GetPendingInput(int characterId) const override {
        return m_pendingInputs.Contains(characterId) ? m_pendingInputs[characterId] : Input{};
    }
    void SetPendingInput(int characterId, const Input& input) override {
        if (m_pendingInputs.Contains(characterId)) {
            m_pendingInputs[characterId] = input;
        }
    }
    // A view of the wrapper's storage, not a copy: changes made through it are what
    // GetPendingInput returns next. It must not be kept longer than the wrapper.
    std::span<Input> PendingInputs() override { return m_pendingInputs.Elements; }

    /// By the simulation's bots, or by those on this wrapper.
    bool WasControlledByBot(const Character& character) const override {
        // Either mark is enough. A character marked in the real frame still counts as a bot's
        // after SetWasControlledByBot(character, false) here, because that removes only the mark
        // made on this wrapper.
        return RealFrame->WasControlledByBot(character) || m_controlledByBot.contains(character.Fields.CharacterId);
    }
    void SetWasControlledByBot(Character& character, bool controlled) override {
        if (controlled) {
            m_controlledByBot.insert(character.Fields.CharacterId);
        } else {
            m_controlledByBot.erase(character.Fields.CharacterId);
        }
    }

private:
    CheckedArray<Input, MAX_CHARACTERS> m_pendingInputs{};
    // Starts at zero for each character, the same value that an unknown id reads as.
    CheckedArray<std::int32_t, MAX_CHARACTERS> m_pathFinderCounters{};
    std::set<int> m_controlledByBot;
    Random m_random;
};

} // namespace tussel
