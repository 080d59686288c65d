/*
 * Checks ISO 8601 reading by formatting the result again, and a stopwatch against a clock moved by
 * hand.
 */
#include "base/clock.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

TEST(Iso8601, ReadsZonesAndFractionsAndRefusesTheRest) {
    // The offset is subtracted, so 01:00 at +02:30 becomes 22:30 the day before. Nine fraction
    // digits are cut to seven, not rounded.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2024-02-29T23:59:50Z", "2024-02-29T23:59:50Z"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00Z"},
        {"2026-01-01T01:00:00.123456789+02:30", "2025-12-31T22:30:00.1234567Z"},
        {"2026-02-29T00:00:00Z", "refused"},
        {"2026-01-01T24:00:00Z", "refused"},
        {"2026-01-01T00:00:00.Z", "refused"},
        {"2026-01-01T00:00:00Z ", "refused"},
        {"2026-01-01", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = ParseIso8601(text);
        EXPECT_EQ(time ? FormatIso8601(*time) : "refused", expected) << text;
    }
}

TEST(Stopwatch, CountsOnlyWhileRunning) {
    ManualClock clock;
    Stopwatch watch(clock);
    watch.Start();
    clock.Advance(Seconds(2));
    watch.Stop();
    // These 60 seconds fall between Stop and Start, so the total is 2 + 1.
    clock.Advance(Seconds(60));
    watch.Start();
    clock.Advance(Seconds(1));
    EXPECT_EQ(watch.Elapsed(), Seconds(3));
}

} // namespace
} // namespace tussel
