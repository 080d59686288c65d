// Plays on a match under way in which every player sends whatever the input holds, four bytes an input, as the others
// receive it from the relay.

#include "base/log.h"
#include "fuzz/match_under_way.h"
#include "sim/state/input/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    constexpr std::size_t INPUT_BYTES = 4;
    // Long past any input that the fuzzer makes, in case a session stops asking.
    constexpr int MOST_TICKS = 30 * 60;
    Log::SetOutputEnabled(false);
    static const SimContent content;
    if (size == 0) {
        return 0;
    }
    ByteView inputs(data + 1, size - 1);
    SimGame game;
    game.InputSource = [&inputs](int, int) {
        if (inputs.size() < INPUT_BYTES) {
            inputs = {};
            return Input{};
        }
        const Input input = Input::Decode(inputs.first(INPUT_BYTES));
        inputs = inputs.subspan(INPUT_BYTES);
        return input;
    };
    LockstepSession session(game, test::MatchUnderWay::Of(data[0]).Arguments);
    for (int tick = 0; !inputs.empty() && tick < MOST_TICKS; ++tick) {
        session.Step();
    }
    return 0;
}
