#pragma once

#include "base/bytes.h"
#include "base/fields.h"

#include <algorithm>

namespace tussel {

enum class LockstepInputFlags : std::uint8_t {
    None = 0,
    /// May stand in for the player's next input while that is missing.
    Repeatable = 1,
    /// Nobody plays this slot now, and the input is empty.
    PlayerNotPresent = 2,
    /// The player's input came too late, so this is the one before it.
    ReplacedByServer = 4,
    /// `Rpc` holds a command, not the player's data.
    Command = 8,
};

constexpr LockstepInputFlags operator|(LockstepInputFlags a, LockstepInputFlags b) {
    return static_cast<LockstepInputFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// What one player contributes to one tick.
struct LockstepTickInput {
    static constexpr std::size_t MAX_DATA_BYTES = 31;
    static constexpr std::size_t MAX_PLAYER_DATA_BYTES = 1024;
    static constexpr std::size_t ACTOR_NUMBER_BYTES = 4;

    /// The low byte of the sender's actor number.
    std::uint8_t ActorId = 0;
    /// Confirmed, as opposed to predicted.
    bool Sent = false;
    int Tick = 0;
    int PlayerIndex = 0;
    /// The player's data, in the one tick that carries it: see SetPlayerData.
    Bytes Rpc;
    /// The game's own encoding. Empty means no input.
    Bytes Data;
    LockstepInputFlags Flags = LockstepInputFlags::None;

    bool Has(LockstepInputFlags flag) const { return (static_cast<int>(Flags) & static_cast<int>(flag)) != 0; }

    /// Makes `Rpc` the record followed by the sender's actor number, in four bytes with the low one first.
    void SetPlayerData(ByteView record, std::int32_t actor) {
        Rpc.assign(record.begin(), record.end());
        for (std::size_t i = 0; i < ACTOR_NUMBER_BYTES; ++i) {
            Rpc.push_back(static_cast<std::uint8_t>(actor >> (8 * i)));
        }
    }

    bool operator==(const LockstepTickInput&) const = default;
};
TUSSEL_FIELDS(LockstepTickInput, ActorId, Sent, Tick, PlayerIndex, Rpc, Data, Flags)

/// Everything that decides one tick.
struct LockstepTickInputSet {
    int Tick = 0;
    /// By player index.
    std::vector<LockstepTickInput> Inputs;

    /// Unsent, empty inputs, each with its tick and player index.
    static LockstepTickInputSet Blank(int tick, int playerCount) {
        LockstepTickInputSet set{tick, std::vector<LockstepTickInput>(static_cast<std::size_t>(playerCount))};
        for (int player = 0; LockstepTickInput & input : set.Inputs) {
            input.Tick = tick;
            input.PlayerIndex = player++;
        }
        return set;
    }

    bool IsComplete(int playerCount) const { return std::ssize(Inputs) == playerCount; }
    bool IsFinished(int playerCount) const {
        return IsComplete(playerCount) && std::ranges::all_of(Inputs, &LockstepTickInput::Sent);
    }

    bool operator==(const LockstepTickInputSet&) const = default;
};
TUSSEL_FIELDS(LockstepTickInputSet, Tick, Inputs)

} // namespace tussel
