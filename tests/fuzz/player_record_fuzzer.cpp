// Reads a player's record as another client of the match sends it, and checks that what was read writes back the same.
// A record that reads is then handed to a match under way as that player's: whatever the match keeps of it, it must
// still be able to take a snapshot for a player who rejoins. (One that does not read, the match refuses as this does;
// one longer than a peer may send never reaches it.)

#include "base/log.h"
#include "fuzz/match_under_way.h"
#include "lockstep/serialization/sim_bit_stream.h"
#include "lockstep/session/lockstep_input.h"
#include "sim/state/config/runtime_player.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    // Time for the record to reach the verified frame.
    constexpr int TICKS_AFTER_THE_RECORD = 8;
    Log::SetOutputEnabled(false);
    static const SimContent content;
    const Bytes bytes(data, data + size);
    try {
        const RuntimePlayer player = RuntimePlayer::FromByteArray(bytes);
        if (RuntimePlayer::FromByteArray(RuntimePlayer::ToByteArray(player)) != player) {
            std::abort();
        }
    } catch (const BitStreamError&) {
        return 0;
    }
    if (bytes.size() > LockstepTickInput::MAX_PLAYER_DATA_BYTES) {
        return 0;
    }
    SimGame game;
    LockstepSession session(game, test::MatchUnderWay::Of(size).Arguments);
    session.SendPlayerData(0, bytes);
    for (int tick = 0; tick < TICKS_AFTER_THE_RECORD; ++tick) {
        session.Step();
    }
    if (session.VerifiedFrame()) {
        session.VerifiedFrame()->Serialize();
    }
    return 0;
}
