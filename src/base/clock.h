#pragma once

#include "base/time.h"

#include <atomic>

namespace tussel {

/// Where time comes from. Code takes a Clock in place of asking the system, so tests never sleep.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since an arbitrary start. Never goes back.
    virtual Seconds Monotonic() const = 0;
    virtual UtcTime UtcNow() const = 0;
    /// Local time less UTC.
    virtual std::chrono::minutes UtcOffset() const = 0;

    /// What a wall clock here shows, on the UTC scale.
    UtcTime LocalNow() const { return UtcNow() + UtcOffset(); }
};

const Clock& SystemClock();

/// A clock that moves only when told to. Other threads may read it meanwhile.
class ManualClock final : public Clock {
public:
    explicit ManualClock(UtcTime start = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1),
                         std::chrono::minutes utcOffset = {})
        : m_now(start), m_utcOffset(utcOffset) {}

    void Advance(Seconds span) {
        m_monotonic = m_monotonic.load() + std::chrono::round<UtcDuration>(span);
        m_now = Plus(m_now, span);
    }
    /// Moves the wall clock alone, as a user who sets the date does.
    void SetUtcNow(UtcTime now) { m_now = now; }

    Seconds Monotonic() const override { return m_monotonic.load(); }
    UtcTime UtcNow() const override { return m_now; }
    std::chrono::minutes UtcOffset() const override { return m_utcOffset; }

private:
    std::atomic<UtcDuration> m_monotonic{};
    std::atomic<UtcTime> m_now;
    std::chrono::minutes m_utcOffset;
};

/// Adds up the time that passes while it runs. Starts stopped, at zero.
class Stopwatch {
public:
    explicit Stopwatch(const Clock& clock) : m_clock(&clock) {}

    void Start();
    void Stop();
    /// Back to zero, and running.
    void Restart();

    bool IsRunning() const { return m_startedAt.has_value(); }
    Seconds Elapsed() const;

private:
    const Clock* m_clock;
    Seconds m_earlier{};
    std::optional<Seconds> m_startedAt;
};

} // namespace tussel
