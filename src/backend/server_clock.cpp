/*
 * Advances an estimate of the backend's time by the stopwatch on each update, and replaces it
 * whenever a time request is answered quickly enough. Two countdowns decide when the next request
 * goes out: the refresh timer after an answer, and the back-off after a long run of failures.
 * Answers and failures both come back through the callback in SendServerTimeRequest, which sets
 * these countdowns or asks again.
 */
#include "backend/server_clock.h"

#include "backend/api/tussel_api_client.h"
#include "base/log.h"
#include "engine/scene/world.h"

namespace tussel {
namespace {

constexpr double RETRY_TIMEOUT_GROWTH = 1.5;
constexpr Seconds NOTABLE_DRIFT{1};

// Drops the fraction of a millisecond, so a round trip of 1.0004 seconds counts as 1 and is still
// accepted.
double InWholeMilliseconds(Seconds span) {
    return Seconds(std::chrono::floor<std::chrono::milliseconds>(std::chrono::round<UtcDuration>(span))).count();
}

/// True when this step ends a countdown that was running.
bool CountDown(double& secondsLeft, double step) {
    // A timer already at 0 reports false, so an expired timer fires once and not on every update.
    const bool wasRunning = secondsLeft > 0;
    secondsLeft = std::max(secondsLeft - step, 0.0);
    return wasRunning && secondsLeft == 0;
}

} // namespace

ServerClock::ServerClock()
    : m_device(World::Current().GetClock()), m_time(m_device.LocalNow()), m_stopwatch(m_device) {}

void ServerClock::InitServerTime(TusselApiClient& api, UtcTime initialServerTimeUTC) {
    // The exchange sets the flag before the request is sent, which SendServerTimeRequest would
    // otherwise refuse.
    if (!std::exchange(m_initialized, true)) {
        m_time = initialServerTimeUTC;
        SendServerTimeRequest(api, false);
    }
}

void ServerClock::UpdateServerTime(TusselApiClient& api) {
    if (!m_initialized || m_suspendedAt) {
        return;
    }
    const Seconds elapsed = m_stopwatch.Elapsed();
    m_stopwatch.Restart();
    m_time = Plus(m_time, elapsed);

    const double step = InWholeMilliseconds(elapsed);
    const bool backingOff = m_timeBeforeNextRequest > 0;
    // While backing off, the refresh timer stands still. It also waits while a request is in
    // flight.
    if (backingOff ? CountDown(m_timeBeforeNextRequest, step)
                   : m_requestsInFlight == 0 && CountDown(m_refreshTimer, step)) {
        SendServerTimeRequest(api, false);
    }
}

void ServerClock::SendServerTimeRequest(TusselApiClient& api, bool force) {
    if (!m_initialized) {
        Log::Error("SendServerTime: not initialized yet!");
        return;
    }
    if (m_requestsInFlight > 0 && !force) {
        Log::Warning("Attempted to send server time request while already in request. Ignored.");
        return;
    }
    ++m_requestsInFlight;
    api.AsyncQueryCurrentTime([this, &api, sentAt = m_device.Monotonic()](const std::optional<UtcTime>& time) {
        // Must come before the handlers, as they may send again and an unforced request is ignored
        // while the count is above 0.
        --m_requestsInFlight;
        if (time) {
            // With a forced request alongside, one failure doesn't matter while the other may
            // still succeed.
            OnTimeReceived(api, *time, InWholeMilliseconds(m_device.Monotonic() - sentAt));
        } else if (m_requestsInFlight == 0) {
            OnRequestFailed(api);
        }
    });
}

void ServerClock::OnTimeReceived(TusselApiClient& api, UtcTime time, double roundTrip) {
    // Even an answer too slow to use proves that the backend can be reached, so it ends the run of
    // failures.
    m_failedRequestCount = 0;
    m_progressiveRetryTimeout = SERVER_TIME_BASE_RETRY_TIMEOUT;
    m_timeBeforeNextRequest = 0;
    m_refreshTimer = SERVER_TIME_REFRESH_PERIOD;
    if (roundTrip > MAX_REQUEST_TIME) {
        Log::Warning("Server time request took {} seconds. Ignoring and retrying.", roundTrip);
        SendServerTimeRequest(api, false);
        return;
    }
    if (const Seconds ahead = time - m_time; ahead > NOTABLE_DRIFT) {
        const auto minutes = static_cast<std::int64_t>(ahead.count() / 60);
        Log::Warning("Server time differs for more than 1 second (delta = {:02}:{:02}:{:06.3f}).", minutes / 60,
                     minutes % 60, std::fmod(ahead.count(), 60));
    }
    m_time = time;
}

void ServerClock::OnRequestFailed(TusselApiClient& api) {
    // Failures 1 to 19 retry at once. The 20th waits 1 second, later ones 1.5, 2.25 and so on up
    // to 10, until an answer resets both counters.
    if (++m_failedRequestCount < RETRIES_BEFORE_DOWNGRADE) {
        SendServerTimeRequest(api, false);
        return;
    }
    m_timeBeforeNextRequest = m_progressiveRetryTimeout;
    m_progressiveRetryTimeout =
        std::min(m_progressiveRetryTimeout * RETRY_TIMEOUT_GROWTH, SERVER_TIME_BASE_MAX_TIMEOUT);
}

void ServerClock::Suspend() {
    if (!m_suspendedAt) {
        m_suspendedAt = UnixSeconds(m_device.UtcNow());
        m_stopwatch.Stop();
    }
}

void ServerClock::Resume(TusselApiClient& api) {
    const auto suspendedAt = std::exchange(m_suspendedAt, std::nullopt);
    if (!suspendedAt || !m_initialized) {
        return;
    }
    m_stopwatch.Start();
    const std::int64_t pause = UnixSeconds(m_device.UtcNow()) - *suspendedAt;
    const UtcTime before = m_time;
    // A wall clock that was set back during the pause gives a negative difference, which counts as
    // 0.
    m_time += std::chrono::seconds(std::max<std::int64_t>(pause, 0));
    Log::Info("Server time resumed (delta: {}; {} => {}).", pause, FormatIso8601(before), FormatIso8601(m_time));
    // Forced, because a request from before the pause may still be in flight and would block this
    // one.
    SendServerTimeRequest(api, true);
}

} // namespace tussel
