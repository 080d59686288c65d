/*
 * Counts down to a moment named by the backend and asks MetaGameClient to act when it comes. The
 * span is fixed once from two wall-clock times; from then on only the seconds passed to Update
 * shorten it.
 */
#include "backend/timers.h"

#include "backend/meta_game_client.h"

#include <fmt/core.h>

namespace tussel {

BackendTimer::BackendTimer(UtcTime now, UtcTime end) {
    if (const std::int64_t seconds = UnixSeconds(end) - UnixSeconds(now); seconds > 0) {
        SecondsLeft = static_cast<double>(seconds);
    }
}

void BackendTimer::Update(double elapsedSeconds) {
    if (!SecondsLeft) {
        return;
    }
    *SecondsLeft -= elapsedSeconds;
    if (*SecondsLeft <= 0) {
        // Cleared before the call, so OnTimedOut runs once a countdown and finds nothing left to
        // count.
        SecondsLeft.reset();
        OnTimedOut();
    }
}

std::string BackendTimer::ToString() const {
    if (!SecondsLeft) {
        return {};
    }
    const auto seconds = static_cast<std::int64_t>(*SecondsLeft);
    // 3725.9 seconds give "01:02:05"; the hours do not wrap at 24.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void GachaTimer::OnTimedOut() {
    MetaGameClient::Instance().OnGachaTimersReset();
}

void KeyCapTimer::OnTimedOut() {
    MetaGameClient::Instance().SendKeycapTimeoutsRequest();
}

} // namespace tussel
