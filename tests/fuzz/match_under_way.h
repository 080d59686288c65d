#pragma once

/// A match of each competitive mode, with four players and no bot, played on past its intros, to go on from: what a
/// player rejoining it would be handed.

#include "lockstep/session/lockstep_session.h"
#include "sim/headless/headless_match.h"
#include "sim/state/content/sim_content.h"
#include "sim/systems/host/sim_game.h"

#include <tuple>

namespace tussel::test {

struct MatchUnderWay {
    static constexpr int PLAYED_TICKS = 240;

    LockstepSessionArguments Arguments;

    /// The content must be in use from the first call on.
    static const MatchUnderWay& Of(std::size_t modeIndex) {
        static const auto matches =
            std::apply([](const auto&... mode) { return std::array{Play(mode)...}; }, COMPETITIVE_MODES);
        return matches[modeIndex % matches.size()];
    }

private:
    static MatchUnderWay Play(const CompetitiveMode& mode) {
        LockstepSessionArguments arguments{.Config = {.PlayerCount = MAX_PLAYERS},
                                           .RuntimeConfig = RuntimeConfig::ToByteArray(mode.Config(1))};
        SimGame game;
        LockstepSession session(game, arguments);
        Random random(1);
        for (int player = 0; player < MAX_PLAYERS; ++player) {
            session.SendPlayerData(player, RuntimePlayer::ToByteArray(mode.DrawPlayer(player, random)));
        }
        while (!session.VerifiedFrame() || session.VerifiedFrame()->Number < PLAYED_TICKS) {
            session.Step();
        }
        arguments.InitialFrame = session.VerifiedFrame()->Number;
        arguments.FrameData = session.VerifiedFrame()->Serialize();
        return {arguments};
    }
};

} // namespace tussel::test
