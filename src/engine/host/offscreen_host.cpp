/*
 * Runs the world on a manual clock: a frame first moves the clock, then passes the same elapsed
 * time to `RunFrame`. Stepping, running and taking a screenshot all go through `Advance`, while
 * `Minimise` moves the clock without a frame.
 */
#include "engine/host/offscreen_host.h"

#include "engine/host/pacing.h"

#include <thread>

namespace tussel {
namespace {

HostOptions Offscreen(HostOptions options) {
    options.Window.Offscreen = true;
    return options;
}

} // namespace

OffscreenHost::OffscreenHost(HostOptions options) : Host(Offscreen(std::move(options)), VirtualClock, Random(1)) {}

void OffscreenHost::Step() {
    Advance(false);
}

void OffscreenHost::Run(Seconds duration) {
    // Half a step less absorbs the rounding of repeated additions: 0.1 s ends at 5.5 steps, which
    // gives exactly 6 frames.
    const Seconds end = VirtualClock.Monotonic() + duration - STEP / 2;
    while (VirtualClock.Monotonic() < end) {
        Step();
    }
}

Picture OffscreenHost::Screenshot() {
    Advance(true);
    return GetWindow().Capture();
}

void OffscreenHost::Minimise(Seconds duration) {
    SetPaused(true);
    VirtualClock.Advance(duration);
    SetPaused(false);
}

void OffscreenHost::Advance(bool draw) {
    Seconds elapsed = STEP;
    if (std::ranges::any_of(Pacing::Current().NeedsRealTime, [](const auto& isWaiting) { return isWaiting(); })) {
        // Sleeps for what is left of the step, or not at all when that is negative. The elapsed
        // time is then measured, since a sleep can overrun.
        std::this_thread::sleep_for(m_lastRealStep + STEP - SystemClock().Monotonic());
        elapsed = SystemClock().Monotonic() - m_lastRealStep;
    }
    // Also kept up to date on fast frames, so the first real-time frame measures from the one
    // before it.
    m_lastRealStep = SystemClock().Monotonic();
    VirtualClock.Advance(elapsed);
    RunFrame(static_cast<float>(elapsed.count()), draw);
}

} // namespace tussel
