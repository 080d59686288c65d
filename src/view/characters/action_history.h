#pragma once

#include "base/weak_handle.h"
#include "sim/state/records/match_enums.h"

#include <deque>
#include <optional>
#include <vector>

namespace tussel {

class ParticleSystem;

/// An action as the view played it.
struct PlayedAction {
    int Frame = 0;
    /// Of its event.
    std::int32_t HashCode = 0;
    CharacterActionType Action{};
    std::vector<WeakHandle<ParticleSystem>> Particles;

    bool Is(int frame, std::int32_t hashCode) const { return Frame == frame && HashCode == hashCode; }
    /// Either way, it holds no effects afterwards.
    void DestroyParticles(bool onlyPaused = false);
};

/// What one character has played of late, so that a prediction that turns out wrong can be taken back.
class ActionHistory {
public:
    /// Also forgets all verified actions but the newest, which may still have to be returned to.
    void Record(PlayedAction action, float endTime, int verifiedFrame);
    void StopUnverifiedEffects(int verifiedFrame);
    /// Its effects are destroyed, and it is never returned to.
    void Cancel(int frame, std::int32_t hashCode);
    /// The latest action that is not cancelled and has not ended.
    std::optional<PlayedAction> StillRunning(float now) const;
    void Clear() { m_records.clear(); }

private:
    struct Entry {
        PlayedAction Played;
        float EndTime = 0;
        bool Cancelled = false;
    };

    /// Oldest first.
    std::deque<Entry> m_records;
};

} // namespace tussel
