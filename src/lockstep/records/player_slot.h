#pragma once

#include "base/fields.h"

#include <cstdint>

namespace tussel {

/// A player of the match, or none. Holds the player's index plus 1, so that zeroed memory means no player.
struct PlayerSlot {
    std::int32_t Value = 0;

    static const PlayerSlot NONE;

    static constexpr PlayerSlot FromIndex(int index) { return {index + 1}; }

    /// From 0; -1 for no player.
    constexpr int Index() const { return Value - 1; }
    constexpr bool IsValid() const { return Value > 0; }
    constexpr std::int32_t GetHashCode() const { return Value; }

    constexpr bool operator==(const PlayerSlot&) const = default;
};
TUSSEL_FIELDS(PlayerSlot, Value)

inline constexpr PlayerSlot PlayerSlot::NONE{};

static_assert(sizeof(PlayerSlot) == 4);

} // namespace tussel
