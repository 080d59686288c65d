// Plays a recording of the first seconds of a match after the input has damaged it.

#include "base/log.h"
#include "fuzz/damage.h"
#include "sim/headless/bot_match.h"
#include "sim/state/content/sim_content.h"

#include <tuple>

namespace {

std::string Recording(const tussel::CompetitiveMode& mode) {
    using namespace tussel;
    constexpr int PLAYED_TICKS = 150;
    const SimContent content;
    const AI ai = AI::Load();
    BotMatch match(ai, mode, {.Seed = 1, .Difficulty = BotDifficulty::Easy, .IsRecorded = true});
    for (int tick = 0; tick < PLAYED_TICKS; ++tick) {
        match.Step();
    }
    return match.Recording("{}");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    Log::SetOutputEnabled(false);
    static const auto recordings =
        std::apply([](const auto&... mode) { return std::array{Recording(mode)...}; }, COMPETITIVE_MODES);
    if (size == 0) {
        return 0;
    }
    // A damaged recording may throw anything, as the kiosk and tussel-sim expect; only a crash is a finding.
    try {
        PlayRecording(test::Damaged(recordings[data[0] % recordings.size()], ByteView(data, size).subspan(1)));
    } catch (const std::exception&) {
    }
    return 0;
}
