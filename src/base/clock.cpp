/*
 * Reads the system's clocks, and measures running time on any Clock. A Stopwatch keeps its
 * finished spans in m_earlier and the start of the current one in m_startedAt, which is empty
 * while it is stopped.
 */
#include "base/clock.h"

#include <ctime>

namespace tussel {
namespace {

using namespace std::chrono;

class RealClock final : public Clock {
public:
    Seconds Monotonic() const override { return steady_clock::now().time_since_epoch(); }
    UtcTime UtcNow() const override { return floor<UtcDuration>(system_clock::now()); }
    minutes UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return duration_cast<minutes>(seconds(local.tm_gmtoff));
    }
};

} // namespace

const Clock& SystemClock() {
    static const RealClock clock;
    return clock;
}

void Stopwatch::Start() {
    // Starting again while running must not move the start, or the time since then would be lost.
    if (!m_startedAt) {
        m_startedAt = m_clock->Monotonic();
    }
}

void Stopwatch::Stop() {
    // Elapsed needs m_startedAt, so it is read before the reset.
    m_earlier = Elapsed();
    m_startedAt.reset();
}

void Stopwatch::Restart() {
    m_earlier = {};
    m_startedAt = m_clock->Monotonic();
}

Seconds Stopwatch::Elapsed() const {
    return m_startedAt ? m_earlier + (m_clock->Monotonic() - *m_startedAt) : m_earlier;
}

} // namespace tussel
