#pragma once

#include "base/clock.h"
#include "engine/host/host.h"

namespace tussel {

namespace detail {
/// A base, so that the clock is there before the world that reads it.
struct OffscreenClock {
    ManualClock VirtualClock{SystemClock().UtcNow(), SystemClock().UtcOffset()};
};
} // namespace detail

/// The game without a display or speakers, run frame by frame. Time advances by a fixed step, and frames are drawn
/// only for a screenshot, so a run is quick and repeatable.
class OffscreenHost final : private detail::OffscreenClock, public Host {
public:
    static constexpr Seconds STEP{1.0 / 60};

    explicit OffscreenHost(HostOptions options);

    /// One frame. While the game waits for another program (Pacing::NeedsRealTime), a frame takes its real time.
    void Step();
    void Run(Seconds duration);
    /// Runs one more frame, and draws it.
    Picture Screenshot();
    /// Sends the game to the background for so long, and brings it back.
    void Minimise(Seconds duration);

    const Clock& GetClock() const { return VirtualClock; }

private:
    void Advance(bool draw);

    Seconds m_lastRealStep = SystemClock().Monotonic();
};

} // namespace tussel
