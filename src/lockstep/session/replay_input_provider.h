#pragma once

#include "lockstep/session/lockstep_input.h"

namespace tussel {

/// Serves recorded inputs to a replay session.
class ReplayInputProvider {
public:
    explicit ReplayInputProvider(std::vector<LockstepTickInputSet> history) : m_history(std::move(history)) {
        std::ranges::stable_sort(m_history, {}, &LockstepTickInputSet::Tick);
    }

    /// Null unless the recording holds a sent input of every player for the tick.
    const LockstepTickInputSet* Find(int tick, int playerCount) const {
        const auto found = std::ranges::lower_bound(m_history, tick, {}, &LockstepTickInputSet::Tick);
        return found != m_history.end() && found->Tick == tick && found->IsFinished(playerCount) ? &*found : nullptr;
    }

private:
    std::vector<LockstepTickInputSet> m_history;
};

} // namespace tussel
