// Goes on from a snapshot of a match under way, as a rejoining player does, after the input has damaged it, and plays
// a second of it.

#include "base/log.h"
#include "fuzz/damage.h"
#include "fuzz/match_under_way.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    constexpr int PLAYED_TICKS = 30;
    Log::SetOutputEnabled(false);
    static const SimContent content;
    if (size == 0) {
        return 0;
    }
    const test::MatchUnderWay& match = test::MatchUnderWay::Of(data[0]);
    const Bytes snapshot = test::Damaged(match.Arguments.FrameData, ByteView(data, size).subspan(1));
    // The session refuses to start from no frame at all, before it reads any.
    if (snapshot.empty()) {
        return 0;
    }
    SimGame game;
    try {
        LockstepSession session(game, match.From(snapshot));
        for (int tick = 0; tick < PLAYED_TICKS; ++tick) {
            session.Step();
        }
    } catch (const BitStreamError&) {
    }
    return 0;
}
