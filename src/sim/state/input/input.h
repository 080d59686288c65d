#pragma once

#include "lockstep/records/sim_button.h"

namespace tussel {

/// One player's input for one tick. All zero is no input.
struct Input {
    // From -127 to 127: see InputUtil::CompressMovement.
    std::int8_t MovementX = 0;
    std::int8_t MovementY = 0;
    /// 0 for none: see InputUtil::CompressAngle.
    std::uint8_t ForceRotationAngle = 0;
    bool ControlledByBot = false;
    SimButton DodgeAction;
    SimButton SuperAbilityAction;
    SimButton TapAction;
    SimButton HoldActionOn;

    bool operator==(const Input&) const = default;

    /// The 29 bits that travel every tick, in which a button is only up or down.
    Bytes Encode() const;
    /// No bytes are no input. Throws BitStreamError for too few.
    static Input Decode(ByteView bytes);
};
TUSSEL_FIELDS(Input, MovementX, MovementY, ForceRotationAngle, ControlledByBot, DodgeAction, SuperAbilityAction,
              TapAction, HoldActionOn)

} // namespace tussel
