/*
 * Plays one whole match in which seat 0 sends no input and a bot runner outside the simulation
 * drives the other seats from the predicted frame. Each pass of the loop lets the bots think twice
 * between two checksums of that frame, then steps the session, which takes its input from the
 * game's input source. An event listener gathers hits, scores and acting characters along the way,
 * and the expectations read them once the match has ended.
 */
#include "sim/headless/bot_match.h"
#include "sim/state/content/sim_content.h"
#include "sim/state/events/events.h"
#include "sim/systems/bots/local_bot_runner.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tussel::test {
namespace {

/// Plays every seat but the first, as the room's master does with the backend's bot players.
class MasterClientBots final : public LocalBotRunner {
public:
    // Tells one tree build shared by all bot seats from one build per seat or per update.
    int BrainsBuilt = 0;

    MasterClientBots(const AI& ai, BattleType battleType, const LockstepSession& session)
        : LocalBotRunner(Random(3)), m_ai(ai), m_battleType(battleType), m_session(session) {}

private:
    std::shared_ptr<BotBrains> CreateBotBrains() override {
        ++BrainsBuilt;
        // Hard here, while the match's own brains are built as Easy, so the bots think with a tree
        // of their own.
        return m_ai.CreateBehaviorTree(m_battleType, BotDifficulty::Hard);
    }
    Frame* GetReferenceFrame() override { return static_cast<Frame*>(m_session.PredictedFrame()); }
    void EnumerateBotPlayers(IBotFrame&, const std::function<void(int)>& callback) override {
        for (int player = 1; player < MAX_PLAYERS; ++player) {
            callback(player);
        }
    }

    // This and the session below are held by reference, so both have to outlive the runner.
    const AI& m_ai;
    BattleType m_battleType;
    const LockstepSession& m_session;
};

TEST(ClientBots, ThinkingTwiceATickAttackAgainAndAgainAndScoreWithoutTouchingTheFrameOrTheMatchsBrains) {
    // Ends the loop if the match never does; scores is then empty and the check for four of them
    // fails.
    constexpr int TICK_LIMIT = 54'000;
    const LogCapture log;
    const SimContent content;
    const AI ai = AI::Load();
    const CompetitiveMode& mode = COMPETITIVE_MODES[0];

    SimGame game;
    const std::shared_ptr<BotBrains> matchBrains = ai.CreateBehaviorTree(mode.BattleType, BotDifficulty::Easy);
    // The game hands this back through lock(), so matchBrains has to keep the tree alive for the
    // whole match.
    game.BotTreeRunner = matchBrains;
    LockstepSession session(
        game, {.Config = {.PlayerCount = MAX_PLAYERS}, .RuntimeConfig = RuntimeConfig::ToByteArray(mode.Config(2))});
    Random random(2);
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        RuntimePlayer record = mode.DrawPlayer(player, random);
        record.PlayerId = std::to_string(player);
        session.SendPlayerData(player, RuntimePlayer::ToByteArray(record));
    }

    MasterClientBots bots(ai, mode.BattleType, session);
    // The input goes through its bit form on the way into the match, as a peer's does.
    game.InputSource = [&bots](int, int player) { return player == 0 ? Input{} : bots.GetBotInputForPlayer(player); };
    int hits = 0;
    std::vector<int> scores;
    // Being knocked about is all that the seat without input may do.
    std::vector<EntityRefCharacter> actors;
    game.Callbacks.OnEvent.Listen([&](const SimEventBase& event) {
        hits += event.Id() == EventCharacterDamaged::ID;
        if (event.Id() == EventCharacterAction::ID) {
            const auto& action = static_cast<const EventCharacterAction&>(event);
            if (action.Type != CharacterActionType::Knockdown && action.Type != CharacterActionType::Stun) {
                actors.push_back(action.Character);
            }
        }
        if (event.Id() == EventMatchEnded::ID) {
            const MatchResults& results = static_cast<const EventMatchEnded&>(event).Results;
            for (const Fixed score : results.TeamScores.First(results.TeamCount)) {
                scores.push_back(score.ToInt());
            }
        }
    });

    session.Step();
    int changedFrames = 0;
    while (scores.empty() && session.VerifiedFrame()->Number < TICK_LIMIT) {
        const auto& frame = static_cast<const Frame&>(*session.PredictedFrame());
        // A write to the frame while thinking would change its checksum. Both updates lie between
        // the two checksums and before the step, because stepping itself alters the frame.
        const std::uint64_t before = frame.CalculateChecksum();
        bots.Update();
        bots.Update();
        changedFrames += frame.CalculateChecksum() != before;
        session.Step();
    }

    // An ASSERT, since the totals below mean nothing without a finished match.
    ASSERT_EQ(scores.size(), 4U);
    auto& verified = static_cast<Frame&>(*session.VerifiedFrame());
    EXPECT_EQ(std::ranges::count_if(actors,
                                    [&](EntityRefCharacter actor) {
                                        return verified.GetCharacter(actor)->Fields.Player == PlayerSlot::FromIndex(0);
                                    }),
              0);
    EXPECT_GT(std::accumulate(scores.begin(), scores.end(), 0), 10);
    EXPECT_GT(hits, 20);
    EXPECT_EQ(changedFrames, 0);
    EXPECT_EQ(bots.BrainsBuilt, 1);
    EXPECT_EQ(game.BotTreeRunner.lock(), matchBrains);
    // No tree of the match's own brains may be left running by what the bots did.
    for (AITree& tree : matchBrains->Trees()) {
        EXPECT_NE(tree.Instance.ExecutionStatus(), TreeStatus::Running);
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace tussel::test
