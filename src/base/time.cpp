/*
 * Converts UTC times to and from ISO 8601 text in steps of 100 ns. Parsing runs a Scanner that
 * eats the text from the front; a misplaced character only sets a flag, and ParseIso8601 checks
 * that flag once at the end, so the values read before then may be meaningless.
 */
#include "base/time.h"

#include <fmt/core.h>

namespace tussel {
namespace {

using namespace std::chrono;

/// Reads a time stamp from left to right, remembering whether anything was out of place.
struct Scanner {
    std::string_view Rest;
    bool Failed = false;

    bool AtDigit() const { return !Rest.empty() && Rest.front() >= '0' && Rest.front() <= '9'; }

    bool Accept(char c) {
        const bool found = Rest.starts_with(c);
        Rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    int Number(int digits, int largest) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, Rest.remove_prefix(1)) {
            value = value * 10 + (Rest.front() - '0');
        }
        Failed |= digits > 0 || value > largest;
        return value;
    }

    int NumberAfter(char separator, int largest) {
        Failed |= !Accept(separator);
        return Number(2, largest);
    }

    UtcDuration Fraction() {
        UtcDuration fraction{};
        if (Accept('.')) {
            Failed |= !AtDigit();
            // The unit starts at 1,000,000 steps and shrinks tenfold, so .25 gives 2,000,000 +
            // 500,000 steps. From the eighth digit on it is 0, and further digits are dropped.
            for (UtcDuration unit = milliseconds(100); AtDigit(); unit /= 10) {
                fraction += unit * Number(1, 9);
            }
        }
        return fraction;
    }

    minutes Zone() {
        const bool behind = Accept('-');
        if (!behind && !Accept('+')) {
            Accept('Z');
            return {};
        }
        minutes offset = hours(Number(2, 23));
        offset += minutes(NumberAfter(':', 59));
        return behind ? -offset : offset;
    }
};

} // namespace

std::string FormatIso8601(UtcTime time) {
    // Rounds down even before 1970, so the clock part is never negative: one hour before the epoch
    // is 23:00 on the day before.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                    clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
    // Goes no further than the decimal point, so zeros in the seconds survive.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text + 'Z';
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    Scanner in{text};
    // Braces guarantee that the fields are read from left to right, which the Scanner depends on.
    const year_month_day date{year(in.Number(4, 9999)), month(in.NumberAfter('-', 12)), day(in.NumberAfter('-', 31))};
    UtcDuration clock = hours(in.NumberAfter('T', 23));
    clock += minutes(in.NumberAfter(':', 59));
    clock += seconds(in.NumberAfter(':', 59));
    clock += in.Fraction();
    // Local time minus its offset is UTC: 12:00+02:00 is 10:00Z.
    clock -= in.Zone();
    // The range checks in Number let through month 0 and 30 February; `ok` refuses them.
    if (in.Failed || !in.Rest.empty() || !date.ok()) {
        return std::nullopt;
    }
    return sys_days(date) + clock;
}

} // namespace tussel
