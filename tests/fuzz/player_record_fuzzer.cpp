// Reads a player's record as another client of the match sends it, and checks that what was read writes back the same.

#include "base/log.h"
#include "lockstep/serialization/sim_bit_stream.h"
#include "sim/state/config/runtime_player.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    RuntimePlayer player;
    try {
        player = RuntimePlayer::FromByteArray({data, size});
    } catch (const BitStreamError&) {
        return 0;
    }
    if (RuntimePlayer::FromByteArray(RuntimePlayer::ToByteArray(player)) != player) {
        std::abort();
    }
    return 0;
}
