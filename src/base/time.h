#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tussel {

using Seconds = std::chrono::duration<double>;

/// Steps of 100 ns: the seven decimals that time stamps carry on the wire, over a range that holds any date.
using UtcDuration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<UtcDuration>;

inline UtcTime Plus(UtcTime time, Seconds span) {
    return time + std::chrono::round<UtcDuration>(span);
}

inline std::int64_t UnixSeconds(UtcTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

inline std::int64_t UnixMilliseconds(UtcTime time) {
    return std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

/// "2026-03-01T12:30:00.25Z"; the fraction is left out when it is zero.
std::string FormatIso8601(UtcTime time);
/// Takes "Z", an offset such as "+02:00", or no zone, which counts as UTC.
std::optional<UtcTime> ParseIso8601(std::string_view text);

} // namespace tussel
