/*
 * Runs a match of bots tick by tick, sums it up in a report, and writes and replays its recording.
 * The constructor ties the brains and a score listener to the game and sends the players; after
 * that, the scores that the listener collects are what tells Step that the match is over. A
 * recording joins the input and checksums with the assets and trees that a replay needs. Live
 * matches and replays go through the same report function, so their results can be compared.
 */
#include "sim/headless/bot_match.h"

#include "base/log.h"
#include "lockstep/navigation/sim_map.h"
#include "sim/state/content/sim_content.h"
#include "sim/state/events/events.h"

#include <sstream>

namespace tussel {
namespace {

/// Half an hour: far beyond any match, goals and their pauses included.
constexpr int TICK_LIMIT = 54'000;
constexpr int BOT_LEVEL = 1;

LockstepSessionArguments SessionArguments(const CompetitiveMode& mode, const BotMatchOptions& options) {
    // A recorded match takes a checksum at an interval of 1, so that a replay can name the very
    // tick at which it first differs.
    RuntimeConfig config = mode.Config(options.Seed);
    config.RecordingFlags = options.IsRecorded ? RecordingFlags::Default : RecordingFlags::None;
    return {.Config = {.PlayerCount = MAX_PLAYERS, .ChecksumInterval = options.IsRecorded ? 1 : 0},
            .RuntimeConfig = RuntimeConfig::ToByteArray(config)};
}

// The listener keeps a reference to `scores`, which must therefore outlive the game's use of it.
void KeepFinalScores(SimGame& game, std::vector<int>& scores) {
    game.Callbacks.OnEvent.Listen([&scores](const SimEventBase& event) {
        if (event.Id() == EventMatchEnded::ID) {
            const MatchResults& results = static_cast<const EventMatchEnded&>(event).Results;
            // The count is clamped before it cuts the fixed-size array: with two teams the first
            // two scores are kept, and a negative count keeps none.
            for (const Fixed score : results.TeamScores.First(std::clamp(results.TeamCount, 0, MAX_TEAMS))) {
                scores.push_back(score.ToInt());
            }
        }
    });
}

// The mode is found again from the map in the frame, as a replay has no CompetitiveMode at hand:
// "ArenaGameMode" gives "coins". The error count is a difference because Log keeps one running
// total.
MatchReport ReportOn(const Frame& frame, std::vector<int> scores, int errorsBefore) {
    const auto mode = std::ranges::find(COMPETITIVE_MODES, frame.RuntimeConfig().Map.Guid, &CompetitiveMode::Map);
    return {.Mode = mode != COMPETITIVE_MODES.end() ? mode->Name : "",
            .Seed = frame.RuntimeConfig().Seed,
            .Ticks = frame.Number,
            .Checksum = frame.CalculateChecksum(),
            .Scores = std::move(scores),
            .Errors = Log::ErrorCount() - errorsBefore};
}

// Goes through text because the serializer writes to a stream, while Recording needs an object
// that it can merge.
template <class Record> Json Stored(const Record& record) {
    std::ostringstream text;
    ReplaySerializer<Record>::SaveTo(record, text);
    return Json::Parse(text.str());
}

} // namespace

Json MatchReport::Summary() const {
    // The checksum is written as 16 hex digits, 255 as "00000000000000ff", since many JSON readers
    // hold numbers as doubles and would round a large 64-bit value.
    return Json::Object{{"mode", Mode},
                        {"seed", Seed},
                        {"ticks", Ticks},
                        {"checksum", fmt::format("{:016x}", Checksum)},
                        {"scores", Json::Array(Scores.begin(), Scores.end())},
                        {"errors", Errors}};
}

// Members are initialized in the order of their declaration: the error count is read before the
// brains and the session are made, so errors logged during the setup are in the report too.
BotMatch::BotMatch(const AI& ai, const CompetitiveMode& mode, const BotMatchOptions& options)
    : m_ai(ai), m_mode(mode), m_difficulty(options.Difficulty), m_errorsBefore(Log::ErrorCount()),
      m_brains(ai.CreateBehaviorTree(mode.BattleType, options.Difficulty)),
      m_session(m_game, SessionArguments(mode, options)) {
    m_game.BotTreeRunner = m_brains;
    KeepFinalScores(m_game, m_scores);
    Random random(options.Seed);
    SendBotPlayers(m_session, mode, random);
}

bool BotMatch::Step() {
    m_session.Step();
    // Keeps Play from looping forever on a match that does not end. The error logged here also
    // shows up in the report.
    if (CurrentFrame().Number >= TICK_LIMIT) {
        Log::Error("The match did not reach its end");
        return false;
    }
    return m_scores.empty();
}

MatchReport BotMatch::Play() {
    while (Step()) {
    }
    return ReportOn(CurrentFrame(), m_scores, m_errorsBefore);
}

std::string BotMatch::Recording(std::string gameConfig) const {
    ReplayFileWithDatabase replay;
    // Replaces the base part as a whole, so it comes before the fields that are set one by one.
    static_cast<ReplayFile&>(replay) = m_recorder.TakeReplay();
    replay.GameConfig = std::move(gameConfig);
    replay.BattleType = EnumName(m_mode.BattleType);
    replay.BotDifficulty = EnumName(m_difficulty);
    replay.DatabaseFile = DatabaseFile::Of(AssetResolver::Database());
    for (const AITree::Option& option : m_ai.GetOptions(m_mode.BattleType)) {
        // Uses the battle type's name as the key, so BattleType has to be set by now.
        replay.SerializedBehaviorTrees[replay.BattleType].push_back({option.Behavior, option.Tree->Data()});
    }
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        replay.Players.push_back({.Number = player, .Level = BOT_LEVEL, .IsBot = true});
    }

    Json recording = Stored(replay);
    Json checksums = Stored(m_recorder.Checksums());
    // Appends the checksums' top-level members to the replay's. Nothing merges equal names, so the
    // two records must not share any.
    std::ranges::move(checksums.AsObject(), std::back_inserter(recording.AsObject()));
    return recording.Dump();
}

MatchReport PlayRecording(std::string_view text) {
    const int errorsBefore = Log::ErrorCount();
    const auto replay = ReplaySerializer<ReplayFileWithDatabase>::Load(text);
    // Declared before the game and the session, and so destroyed after them: they run on these
    // assets.
    const SimContent content(replay.DatabaseFile.LoadAssets());
    const std::shared_ptr<BotBrains> brains = BotBrains::ForReplay(replay);

    SimGame game;
    game.BotTreeRunner = brains;
    std::vector<int> scores;
    KeepFinalScores(game, scores);
    // Reads the same text a second time, now for its checksums, and is tied to the game before the
    // first tick is simulated.
    const ChecksumVerifier verifier(game, ReplaySerializer<ChecksumFile>::Load(text));
    LockstepSession session(game, replay.SessionArguments());
    while (session.Step()) {
        if (const std::optional<int> tick = verifier.FirstMismatch()) {
            throw std::runtime_error(fmt::format("The replay differs from its recording at tick {}.", *tick));
        }
    }

    const auto& frame = static_cast<const Frame&>(*session.VerifiedFrame());
    // Input that runs out early is an error and not a short match: a stop at tick 5000 with a
    // Length of 5400 throws.
    if (frame.Number < replay.Length) {
        throw std::runtime_error(fmt::format("The recorded input ends at tick {} of {}.", frame.Number, replay.Length));
    }
    return ReportOn(frame, std::move(scores), errorsBefore);
}

void SendBotPlayers(LockstepSession& session, const CompetitiveMode& mode, Random& random) {
    // The players draw in slot order from one generator, so the same seed and mode give the same
    // four loadouts.
    for (int player = 0; player < MAX_PLAYERS; ++player) {
        RuntimePlayer record = mode.DrawPlayer(player, random);
        record.PlayerId = std::to_string(player);
        record.CharacterLevel = record.WeaponLevel = record.HatLevel = BOT_LEVEL;
        record.IsBot = true;
        session.SendPlayerData(player, RuntimePlayer::ToByteArray(record));
    }
}

} // namespace tussel
