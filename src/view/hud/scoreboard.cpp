/*
 * The clock polls the match timer and redraws only when the whole second changes, while the team
 * scores are pushed by events and added to a local tally. Neither writes to the simulation.
 */
#include "view/hud/scoreboard.h"

#include "match/runner/sim_util.h"
#include "sim/state/events/events.h"
#include "view/hud/hud_helpers.h"

#include <fmt/core.h>

namespace tussel {
namespace {

constexpr int RED_FROM_SECONDS = 30;
constexpr int BEAT_FROM_SECONDS = 10;
constexpr Color RUNNING_OUT = Color::Hex(0xFF4D5E);

} // namespace

std::string GameModeTimer::FormatTime(int totalSeconds) {
    // 65 seconds give 1 and 5, hence "01:05"; from 100 minutes on, the minutes take three digits.
    return fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
}

void GameModeTimer::OnUpdate() {
    Entity* mode = SimUtil::FrameAvailable() ? SimUtil::CurrentFrame()->GetGameModeEntity() : nullptr;
    if (!mode) {
        return;
    }
    // Rounded up, so "00:00" appears only once the time has run out: 0.2 seconds still count as 1.
    const int seconds = std::max(0, static_cast<int>(std::ceil(mode->GetGameModeBase()->MatchTimer.ToFloat())));
    if (std::exchange(m_previousSeconds, seconds) == seconds) {
        return;
    }
    // Turning red and beating are two bounces, which can fall in one frame.
    if (seconds <= RED_FROM_SECONDS && std::exchange(ClockText->Tint, RUNNING_OUT) != RUNNING_OUT) {
        // The exchange makes this happen once, as the tint is already red afterwards.
        Bounce(ClockText->Owner(), 1.2f);
    }
    if (seconds <= BEAT_FROM_SECONDS) {
        Bounce(ClockText->Owner(), 1.2f);
    }
    ClockText->Text = FormatTime(seconds);
}

void TeamScores::OnEnable() {
    m_teamScores.resize(TeamScoreTexts.size());
    m_scoring = EventAddScore::OnRaised.Add([this](const EventAddScore& event) {
        // Scores for a team without a label are dropped, which keeps both vectors within bounds.
        if (event.TeamId >= 0 && event.TeamId < std::ssize(m_teamScores)) {
            TeamScoreTexts[event.TeamId]->Text = std::to_string(m_teamScores[event.TeamId] += event.Score);
        }
    });
}

} // namespace tussel
