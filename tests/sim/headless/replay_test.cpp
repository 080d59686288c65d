/*
 * Records a seeded match of random players, sends the replay and its checksums through JSON, plays
 * the replay in a new game and looks for the first tick whose checksum differs. Record fills
 * Recording and Checksums, and FirstMismatch checks any replay against those Checksums, so Record
 * must run first. The assets in use come from the fixture's Content, which one test alters to show
 * that a replay can carry its own.
 */
#include "sim/headless/headless_match.h"
#include "sim/headless/random_player.h"
#include "sim/state/content/sim_content.h"
#include "sim/state/input/input.h"
#include "sim/state/modes/zoduv_adiz_game_mode_spec.h"
#include "sim/systems/host/sim_game.h"
#include "sim/systems/replay/match_recorder.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tussel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int LENGTH = 600;

// Every recorded file passes through here before use, so anything the JSON form loses shows up as
// a mismatch later.
template <class Record> Record ThroughJson(const Record& record) {
    std::ostringstream text;
    ReplaySerializer<Record>::SaveTo(record, text);
    return ReplaySerializer<Record>::Load(text.str());
}

struct Replay : testing::Test {
    LogCapture Log;
    SimContent Content;
    ReplayFile Recording;
    ChecksumFile Checksums;

    void Record(RecordingFlags flags) {
        const CompetitiveMode& mode = COMPETITIVE_MODES[1];
        RuntimeConfig config = mode.Config(5);
        config.RecordingFlags = flags;
        SimGame game;
        // A checksum in each tick lets a mismatch be pinned to the very tick where it arose.
        LockstepSession session(game, {.Config = {.PlayerCount = MAX_PLAYERS, .ChecksumInterval = 1},
                                       .RuntimeConfig = RuntimeConfig::ToByteArray(config)});
        // Attached before the first step, so that no tick goes unrecorded.
        const MatchRecorder recorder(game, session);
        Random random(5);
        std::vector<RandomPlayer> players;
        for (int player = 0; player < MAX_PLAYERS; ++player) {
            players.emplace_back(player, random.NextBits());
            session.SendPlayerData(player, RuntimePlayer::ToByteArray(mode.DrawPlayer(player, random)));
        }
        // Each player's choice depends on the predicted frame and its own seeded generator, so the
        // match repeats from run to run. The lambda refers to locals and may be called just while
        // Record runs.
        game.InputSource = [&](int, int player) {
            return players[player].NextInput(*static_cast<Frame*>(session.PredictedFrame()));
        };
        for (int tick = 0; tick < LENGTH; ++tick) {
            session.Step();
        }
        Recording = ThroughJson(recorder.TakeReplay());
        Checksums = ThroughJson(recorder.Checksums());
    }

    // Returns the first tick that differs from Checksums, or nothing if all agree. The verifier
    // has to exist before the first step, and Step returns false once the replay's inputs are used
    // up.
    std::optional<int> FirstMismatch(const ReplayFile& replay) {
        SimGame game;
        LockstepSession session(game, replay.SessionArguments());
        const ChecksumVerifier verifier(game, Checksums);
        while (session.Step()) {
        }
        EXPECT_EQ(session.VerifiedFrame()->Number, replay.Length);
        return verifier.FirstMismatch();
    }
};

TEST_F(Replay, ReadBackFromJsonMatchesAtEveryTickUnlessAnInputIsChanged) {
    Record(RecordingFlags::Default);
    EXPECT_EQ(Recording.Length, LENGTH);
    EXPECT_EQ(FirstMismatch(Recording), std::nullopt);
    EXPECT_THAT(Log.Errors(), IsEmpty());

    LockstepTickInput& changed = Recording.InputHistory.at(400).Inputs.at(2);
    // Swaps one player's input for an idle one. This relies on the seed: had player 2 been idle at
    // that point, nothing would change and no mismatch would follow.
    changed.Data = Input{}.Encode();
    EXPECT_EQ(FirstMismatch(Recording), changed.Tick);
    EXPECT_EQ(Log.Count(fmt::format("Checksum mismatch in frame {}: ", changed.Tick)), 1);
}

TEST_F(Replay, WithItsDatabasePlaysAfterTheContentHasChanged) {
    Record(RecordingFlags::All);
    ReplayFileWithDatabase file;
    // Copies just the base part; the database and the behavior trees are filled in below.
    static_cast<ReplayFile&>(file) = Recording;
    file.DatabaseFile = DatabaseFile::Of(Content.Assets());
    file.SerializedBehaviorTrees["Zoduvadiz"] = {{BotBehavior::TutorialFollow, {.JSONSerialization = "{}"}}};
    file = ThroughJson(file);
    EXPECT_EQ(file.SerializedBehaviorTrees.at("Zoduvadiz").at(0).Behavior, BotBehavior::TutorialFollow);

    // The altered rock position is part of the state from the start, so the very first tick
    // already differs.
    Content.Assets().Find<ZoduvAdizGameModeSpec>("ZoduvAdizGameModeSpec")->LeftRockPosition.X += 1;
    EXPECT_EQ(FirstMismatch(file), 1);
    // FirstMismatch takes no content, so creating this one is what puts the recorded assets in use
    // for the second run.
    const SimContent recorded(file.DatabaseFile.LoadAssets());
    EXPECT_EQ(FirstMismatch(file), std::nullopt);
}

TEST_F(Replay, KeepsOnlyWhatTheFlagsAskFor) {
    Record(RecordingFlags::Checksums);
    EXPECT_THAT(Recording.InputHistory, IsEmpty());
    EXPECT_EQ(Checksums.writeIndex, LENGTH);
}

TEST(ChecksumFile, KeepsAllSixtyFourBitsAndKnowsOnlyTheTicksThatWereWritten) {
    const LogCapture log;
    ChecksumFile file;
    for (int tick = 1; tick <= 65; ++tick) {
        file.RecordChecksum(tick, UINT64_MAX - tick);
    }
    // The highest and lowest bits are both set, so a number that went through a double, with its
    // 53 bits of precision, would come back changed.
    file.RecordChecksum(66, 0x8000'0000'0000'0001);
    file = ThroughJson(file);
    EXPECT_EQ(file.Checksums.size(), 128U);
    EXPECT_TRUE(file.VerifyChecksum(66, 0x8000'0000'0000'0001));
    EXPECT_FALSE(file.VerifyChecksum(1, 7));
    // An unwritten tick must fail even when asked for 0, the value an empty slot would hold. For
    // tick 1 the stored value is UINT64_MAX - 1, which the message prints as the signed number -2.
    EXPECT_FALSE(file.VerifyChecksum(0, 0));
    EXPECT_THAT(log.Errors(),
                ElementsAre("Checksum mismatch in frame 1: -2 != 7", "No checksum was recorded for frame 0"));
    // A write index beyond the stored entries has to be refused on loading.
    EXPECT_THROW(ReplaySerializer<ChecksumFile>::Load(R"({"Checksums": [{}], "writeIndex": 2})"), JsonError);
}

} // namespace
} // namespace tussel::test
