/*
 * Keeps the day's entries sorted by start time as they are added, so that a lookup can find the
 * current one by binary search.
 */
#include "backend/protocol/game_mode_schedule.h"

#include <algorithm>

namespace tussel {
namespace {

constexpr double END_OF_DAY = 86400;
/// An entry that starts within this many seconds counts as started.
constexpr double START_TOLERANCE = 0.001;

} // namespace

void GameModeSchedule::Add(Entry entry) {
    // Equal start times keep the order of adding, so the last one added wins.
    const auto later = std::ranges::upper_bound(m_entries, entry.SecondsFromMidnight, {}, &Entry::SecondsFromMidnight);
    m_entries.insert(later, entry);
}

GameModeSchedule::Current GameModeSchedule::At(double secondsFromMidnight) const {
    if (m_entries.empty()) {
        return {.SecondsLeft = END_OF_DAY - secondsFromMidnight};
    }
    // Starting at the second entry keeps std::prev valid. With starts at 0 and 3600, a time of
    // 1800 gives the first mode and 1800 seconds left.
    const auto next = std::partition_point(m_entries.begin() + 1, m_entries.end(), [&](const Entry& entry) {
        return entry.SecondsFromMidnight - secondsFromMidnight < START_TOLERANCE;
    });
    const double nextStart = next != m_entries.end() ? next->SecondsFromMidnight : END_OF_DAY;
    return {std::prev(next)->BattleType, nextStart - secondsFromMidnight};
}

GameModeSchedule::Current GameModeSchedule::At(UtcTime time) const {
    return At(Seconds(time - std::chrono::floor<std::chrono::days>(time)).count());
}

} // namespace tussel
