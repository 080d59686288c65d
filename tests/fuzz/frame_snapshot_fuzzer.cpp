// Reads a snapshot of a match under way, as a rejoining player does, after the input has damaged it. What is read
// must write back into bytes that read again to the same frame.
//
// The simulation trusts the values of a frame that it accepts, as it trusts its own, so it is not run on the result:
// any absurd count would overflow somewhere. Refusing a snapshot that does not hang together is the reader's part.

#include "base/log.h"
#include "fuzz/damage.h"
#include "fuzz/match_under_way.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    static const SimContent content;
    if (size == 0) {
        return 0;
    }
    const LockstepSessionArguments& match = test::MatchUnderWay::Of(data[0]).Arguments;
    SimGame game;
    const auto read = [&](ByteView snapshot) {
        std::unique_ptr<LockstepFrame> frame = game.CreateFrame(match.Config, match.RuntimeConfig);
        frame->Deserialize(snapshot);
        return frame;
    };
    std::unique_ptr<LockstepFrame> frame;
    try {
        frame = read(test::Damaged(match.FrameData, ByteView(data, size).subspan(1)));
    } catch (const BitStreamError&) {
        return 0;
    }
    const Bytes written = frame->Serialize();
    if (read(written)->Serialize() != written) {
        std::abort();
    }
    frame->CalculateChecksum();
    return 0;
}
