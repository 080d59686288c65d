#pragma once

#include "backend/protocol/values.h"

namespace tussel {

/// Which game mode is on at each time of the UTC day. Client and backend read it the same way.
class GameModeSchedule {
public:
    struct Entry {
        double SecondsFromMidnight = 0;
        tussel::BattleType BattleType = tussel::BattleType::Zozavuzevud;
    };
    struct Current {
        tussel::BattleType BattleType = tussel::BattleType::Zozavuzevud;
        /// Until the next entry starts, or else until midnight.
        double SecondsLeft = 0;
    };

    /// In any order.
    void Add(Entry entry);

    /// Before the first entry starts, the first is on. An empty schedule has the first mode on all day.
    Current At(double secondsFromMidnight) const;
    Current At(UtcTime time) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace tussel
