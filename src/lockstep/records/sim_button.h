#pragma once

#include "lockstep/serialization/sim_bit_stream.h"

namespace tussel {

/// A button that remembers when it was last released and pressed, so that a rule can ask what happened in this very
/// tick. All zero, it is up. In a stream's input mode it takes one bit.
struct SimButton {
    std::int32_t ReleaseTick = 0;
    std::int32_t PressTick = 0;
    std::int32_t CurrentTick = 0;

    /// A button with no past, which has just gone down or up.
    static constexpr SimButton FromState(bool down) { return down ? SimButton{0, 1, 1} : SimButton{1, 0, 1}; }

    constexpr bool IsDown() const { return PressTick > ReleaseTick; }
    constexpr bool WasPressed() const { return IsDown() && PressTick == CurrentTick; }
    constexpr bool WasReleased() const { return ReleaseTick > PressTick && ReleaseTick == CurrentTick; }

    constexpr void Update(std::int32_t tick, bool down) {
        CurrentTick = tick;
        if (down == IsDown()) {
            return;
        }
        (down ? PressTick : ReleaseTick) = tick;
        // Tick 0, or a second change within one tick, would otherwise leave the two level.
        if (std::int32_t& before = down ? ReleaseTick : PressTick; before >= tick) {
            before = tick - 1;
        }
    }

    void Serialize(SimBitStream& stream) {
        if (!stream.InputMode) {
            stream.SerializeAll(ReleaseTick, PressTick, CurrentTick);
        } else if (stream.IsReading()) {
            *this = FromState(stream.Read<bool>());
        } else {
            stream.Write(IsDown());
        }
    }

    constexpr bool operator==(const SimButton&) const = default;
};
TUSSEL_FIELDS(SimButton, ReleaseTick, PressTick, CurrentTick)

static_assert(sizeof(SimButton) == 12);

} // namespace tussel
