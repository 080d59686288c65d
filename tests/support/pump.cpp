/*
 * Polls `step` with short sleeps for up to 30 seconds of monotonic time, checking the deadline
 * only after a failed call, so a late success still counts.
 */
#include "support/pump.h"

#include "base/clock.h"

#include <stdexcept>
#include <thread>

namespace tussel::test {

void PumpUntil(const std::function<bool()>& step) {
    const Seconds deadline = SystemClock().Monotonic() + Seconds(30);
    while (!step()) {
        if (SystemClock().Monotonic() > deadline) {
            throw std::runtime_error("What the test waits for does not happen.");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

} // namespace tussel::test
