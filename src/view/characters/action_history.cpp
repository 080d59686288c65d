/*
 * Keeps played actions with their end times and effects, so that the view can drop a cancelled one
 * and find what should be running instead.
 */
#include "view/characters/action_history.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"

namespace tussel {

void PlayedAction::DestroyParticles(bool onlyPaused) {
    // Empties the list first. With onlyPaused, effects that still play are let go and run on.
    for (const auto& effect : std::exchange(Particles, {})) {
        if (effect && (!onlyPaused || effect->IsPaused())) {
            effect->Owner().Destroy();
        }
    }
}

void ActionHistory::Record(PlayedAction action, float endTime, int verifiedFrame) {
    const auto isVerified = [verifiedFrame](const Entry& entry) { return entry.Played.Frame <= verifiedFrame; };
    if (const auto verified = std::ranges::count_if(m_records, isVerified); verified > 1) {
        // Relies on the oldest standing first: of three verified actions, the first two go.
        m_records.erase(m_records.begin(), m_records.begin() + verified - 1);
    }
    m_records.push_back({std::move(action), endTime});
}

void ActionHistory::StopUnverifiedEffects(int verifiedFrame) {
    for (Entry& entry : m_records) {
        // Only the effects go; the action stays on record and may still be returned to.
        if (entry.Played.Frame > verifiedFrame) {
            entry.Played.DestroyParticles();
        }
    }
}

void ActionHistory::Cancel(int frame, std::int32_t hashCode) {
    for (Entry& entry : m_records) {
        if (entry.Played.Is(frame, hashCode)) {
            entry.Cancelled = true;
            entry.Played.DestroyParticles();
        }
    }
}

std::optional<PlayedAction> ActionHistory::StillRunning(float now) const {
    std::optional<PlayedAction> latest;
    for (const Entry& entry : m_records) {
        // On equal frames the one recorded later wins.
        if (!entry.Cancelled && entry.EndTime > now && (!latest || entry.Played.Frame >= latest->Frame)) {
            latest = entry.Played;
        }
    }
    return latest;
}

} // namespace tussel
