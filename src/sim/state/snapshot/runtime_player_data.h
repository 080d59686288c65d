#pragma once

#include "sim/state/config/runtime_player.h"
#include "sim/state/frame.h"

namespace tussel {

/// A player's record as a frame keeps it. The field list is its form in a snapshot.
struct Frame::RuntimePlayerData {
    /// The sender's number at the relay.
    std::int32_t ActorId = 0;
    /// As received: the record, then the actor number.
    Bytes Data;
    RuntimePlayer Player;
};
TUSSEL_FIELDS(Frame::RuntimePlayerData, ActorId, Data, Player)

} // namespace tussel
