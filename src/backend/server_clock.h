#pragma once

#include "base/clock.h"

namespace tussel {

class TusselApiClient;

/// The estimate of the backend's time. The first login starts it; from then on it runs by the device's stopwatch and
/// is corrected by a request every so often. There is one for the world, whichever facade drives it.
class ServerClock {
public:
    static constexpr double SERVER_TIME_REFRESH_PERIOD = 15;
    static constexpr double SERVER_TIME_BASE_RETRY_TIMEOUT = 1;
    static constexpr double SERVER_TIME_BASE_MAX_TIMEOUT = 10;
    /// An answer that took longer than this says too little about the time.
    static constexpr double MAX_REQUEST_TIME = 1;
    static constexpr int RETRIES_BEFORE_DOWNGRADE = 20;

    ServerClock();

    /// Until the first login: the device's local time when the clock was first used.
    UtcTime Now() const { return m_time; }

    /// Only the first call counts.
    void InitServerTime(TusselApiClient& api, UtcTime initialServerTimeUTC);
    void UpdateServerTime(TusselApiClient& api);
    /// Only a forced request goes out while another is in flight.
    void SendServerTimeRequest(TusselApiClient& api, bool force);

    /// The stopwatch stands still in between, and the pause is added from the device's wall clock, which also runs
    /// while the device sleeps.
    void Suspend();
    void Resume(TusselApiClient& api);

private:
    void OnTimeReceived(TusselApiClient& api, UtcTime time, double roundTrip);
    void OnRequestFailed(TusselApiClient& api);

    const Clock& m_device;
    UtcTime m_time;
    bool m_initialized = false;
    Stopwatch m_stopwatch;
    std::optional<std::int64_t> m_suspendedAt;
    double m_timeBeforeNextRequest = 0;
    double m_refreshTimer = 0;
    double m_progressiveRetryTimeout = SERVER_TIME_BASE_RETRY_TIMEOUT;
    int m_failedRequestCount = 0;
    int m_requestsInFlight = 0;
};

} // namespace tussel
