#pragma once

/// The top of the HUD: the match clock, and the teams' scores.

#include "base/subscription.h"
#include "engine/ui/label.h"

namespace tussel {

/// Turns red for the last half minute, and beats through the last ten seconds.
class GameModeTimer final : public Component {
public:
    WeakHandle<Label> ClockText;

    /// "01:05".
    static std::string FormatTime(int totalSeconds);

private:
    void OnUpdate() override;

    int m_previousSeconds = -1;
};

/// Keeps its own tally, from the verified score events.
class TeamScores final : public Component {
public:
    /// By team.
    std::vector<WeakHandle<Label>> TeamScoreTexts;

private:
    void OnEnable() override;
    void OnDisable() override { m_scoring.Reset(); }

    std::vector<int> m_teamScores;
    Subscription m_scoring;
};

} // namespace tussel
