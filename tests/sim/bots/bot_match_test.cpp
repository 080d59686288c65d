/*
 * Tests the bots from their data up to whole matches. The shipped behavior trees are read as JSON
 * and checked task by task, the helpers and the pathfinder are called directly on a frame, and
 * full matches are played for their scores, hits, logged errors and replays. Most tests build a
 * BotMatch from the AI that the fixture loads, with a fixed seed, and step it; those that need
 * thinking bots first step until BotSystem is enabled.
 */
#include "base/json.h"
#include "lockstep/physics/static_collider.h"
#include "sim/headless/bot_match.h"
#include "sim/state/content/sim_content.h"
#include "sim/state/events/events.h"
#include "sim/support/test_match.h"
#include "sim/systems/bots/ai_helpers.h"
#include "sim/systems/bots/ai_variables.h"
#include "sim/systems/bots/bot_frame_wrapper.h"
#include "sim/systems/bots/bot_system.h"
#include "sim/systems/bots/pathfinder.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace tussel::test {
namespace {

using testing::IsEmpty;

constexpr std::string_view TASKS = "BotTree.Runtime.Tasks.";

// Cuts the common prefix where there is one: "BotTree.Runtime.Tasks.Dodge" gives "Dodge", and any
// other type comes back whole. The result is a view, so the JSON must outlive it.
std::string_view TaskName(const Json& task) {
    std::string_view type = task.At("Type").AsString();
    return type.substr(type.starts_with(TASKS) ? TASKS.size() : 0);
}

/// The tasks of a tree, each with its ancestors and, for each of them, the child on the way down.
struct TreeWalk {
    struct Step {
        const Json* Parent;
        std::size_t Child;
    };

    // Points into the JSON that was walked, which must outlive this.
    std::vector<std::pair<const Json*, std::vector<Step>>> Tasks;

    explicit TreeWalk(const Json& root) { Visit(root, {}); }

    // Goes depth first, a task before its children. The path is stored as a copy, so the pushes
    // and pops that follow do not change what was recorded for earlier tasks.
    void Visit(const Json& task, std::vector<Step> path) {
        Tasks.emplace_back(&task, path);
        if (const Json* children = task.Find("Children")) {
            for (std::size_t i = 0; i < children->AsArray().size(); ++i) {
                path.push_back({&task, i});
                Visit(children->AsArray()[i], path);
                path.pop_back();
            }
        }
    }
};

bool IsSkipCounter(const Json& task) {
    return TaskName(task) == "SkipCounter";
}

/// Only let through by a SkipCounter that comes before it: in a sequence, or negated in a selector.
bool IsGated(const std::vector<TreeWalk::Step>& path) {
    // Every ancestor is tried, so a gate far above the task counts too. In a Sequence of
    // SkipCounter and Dodge, the step to Dodge has child 1, so child 0 is looked at and found.
    // With the two swapped, the step has child 0, the range is empty and Dodge is not gated.
    return std::ranges::any_of(path, [](const TreeWalk::Step& step) {
        const Json::Array& children = step.Parent->At("Children").AsArray();
        const std::string_view parent = TaskName(*step.Parent);
        return std::any_of(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(step.Child),
                           [parent](const Json& earlier) {
                               // A sequence goes on only after a child succeeds, a selector only
                               // after one fails. That is why the counter must be inverted in a
                               // selector to hold back what follows.
                               return (parent == "Sequence" && IsSkipCounter(earlier)) ||
                                      (parent == "Selector" && TaskName(earlier) == "Inverter" &&
                                       IsSkipCounter(earlier.At("Children").AsArray().at(0)));
                           });
    });
}

TEST(ShippedTrees, DeclareTheBotsVariablesRepeatForeverAndPressOnlyThroughOddGates) {
    const LogCapture log;
    const AI ai = AI::Load();
    std::vector<std::shared_ptr<const TreeAsset>> trees;
    // Also as each level plays them, with their level tests decided: none is left for the bots to make.
    std::set<const TreeAsset*> decidedTrees;
    const auto add = [&](const std::shared_ptr<const TreeAsset>& tree, const AITree::Decided& forLevel) {
        trees.push_back(tree);
        for (const auto& decided : forLevel) {
            // The assertion leaves only the lambda, not the test. A tree missing here makes the
            // count checked below fall short, and that ends the test.
            ASSERT_NE(decided, nullptr);
            trees.push_back(decided);
            // The bare pointer stays valid because trees shares the ownership.
            decidedTrees.insert(decided.get());
        }
    };
    for (const AI::DefaultBehavior& standard : ai.DefaultBehaviors) {
        add(standard.Tree, standard.ForLevel);
    }
    for (const AITree::Option& option : ai.Options) {
        add(option.Tree, option.ForLevel);
    }
    // Seven trees, each counted as authored and in three decided forms, make 28.
    ASSERT_EQ(trees.size(), 7U * 4);
    int pressesSeen = 0;

    const std::set<std::string_view> presses = {"AttackCharacter", "AttackClosestSpawner", "ThrowStuffToHatch", "Dodge",
                                                "ActivateSuperAbility"};
    const std::set<std::string_view> levelTests = {"IfEasy", "IfEasyOrMedium", "IfMedium", "IfMediumOrHard", "IfHard"};
    for (const auto& tree : trees) {
        EXPECT_EQ(tree->Data().Version, "1.5.11");
        const Json data = Json::Parse(tree->Data().JSONSerialization);
        std::set<std::string> variables;
        for (const Json& variable : data.At("Variables").AsArray()) {
            variables.insert(variable.At("Name").AsString());
        }
        for (const std::string_view name :
             {AIVariables::SYSTEM, AIVariables::CHARACTER_ID, AIVariables::TEAM_ID, AIVariables::SPAWN_POSITION,
              AIVariables::DIFFICULTY, AIVariables::ACTION, AIVariables::POSITION, AIVariables::TARGET_CHARACTER_ID,
              AIVariables::TARGET_POSITION}) {
            EXPECT_TRUE(variables.contains(std::string(name))) << name;
        }

        const Json& root = data.At("RootTask");
        EXPECT_EQ(TaskName(root), "Repeater");
        EXPECT_EQ(root.At("SharedBoolrepeatForever").At("BooleanmValue"), Json(true));
        // The loop binds to a member of the temporary, which keeps the whole walk alive until the
        // loop ends.
        for (const auto& [task, path] : TreeWalk(root).Tasks) {
            const std::string_view name = TaskName(*task);
            SCOPED_TRACE(fmt::format("task {} ({})", task->At("ID").AsInt64(), name));
            EXPECT_NE(name, "Wait");
            if (decidedTrees.contains(tree.get())) {
                EXPECT_FALSE(levelTests.contains(name));
            }
            // Each type named in the data must be known to the registry, or the tree could not be
            // built from it.
            EXPECT_NE(BotTreeTypes().CreateTask(task->At("Type").AsString()), nullptr);
            if (IsSkipCounter(*task)) {
                const std::int64_t count = task->At("SharedIntCount").At("Int32mValue").AsInt64();
                // Counts of 3 and 5 pass, while 1 and 4 do not.
                EXPECT_TRUE(count >= 3 && count % 2 == 1) << count;
            }
            if (presses.contains(name)) {
                EXPECT_TRUE(IsGated(path));
                ++pressesSeen;
            }
        }
    }
    // Keeps the gate check from passing for want of anything to check, as it would if the press
    // tasks were renamed.
    EXPECT_GE(pressesSeen, 20);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

struct BotMatches : testing::Test {
    // Declared first, so it is there before the content and the bots are loaded and outlives them
    // both.
    LogCapture Log;
    SimContent Content;
    AI Bots = AI::Load();

    // The switches are static and would carry over into the next test of the process. Resetting
    // them here also covers a test that an assertion ends early.
    ~BotMatches() override {
        AIHelpers::DisableBots = false;
        AIHelpers::BotsDifficulty = BotDifficulty::Auto;
    }

    /// Of the even players' side.
    static int Lead(const MatchReport& report) {
        // Even teams add and odd ones subtract: scores of 5 and 3 give 2, scores of 3 and 5 give
        // -2, and a draw gives 0.
        int lead = 0;
        for (std::size_t team = 0; team < report.Scores.size(); ++team) {
            lead += team % 2 == 0 ? report.Scores[team] : -report.Scores[team];
        }
        return lead;
    }
};

TEST_F(BotMatches, KeepTheirClockByTheTickAndTakeAnEnemyWithoutMaximumHealthForDead) {
    BotMatch match(Bots, COMPETITIVE_MODES[0], {.Seed = 1});
    constexpr int TICKS = 300;
    int botTicks = 0;
    match.Step();
    for (int tick = 0; tick < TICKS; ++tick) {
        // Looked up before the step, so a tick counts only if the system was already enabled going
        // into it.
        botTicks += match.CurrentFrame().SystemIsEnabled<BotSystem>() ? 1 : 0;
        match.Step();
    }
    ASSERT_GT(botTicks, 1);
    // The first update only starts the clock.
    const float tickLength = (Fixed(1) / 30).ToFloat();
    // With 250 bot ticks the clock should show 249 tick lengths, about 8.3 seconds. The length
    // goes through Fixed to carry its rounding of 1/30, and the tolerance takes up what the float
    // sum adds.
    EXPECT_NEAR(match.Brains().Runner().Time.Time, static_cast<float>(botTicks - 1) * tickLength, 1e-3);

    Frame& frame = match.CurrentFrame();
    for (Character& character : frame.GetAllCharacters()) {
        // Only team 1, the enemy of the team that asks below, is left without a maximum. Its value
        // must come out as zero rather than from a division by zero.
        character.Damageable.MaxHealth = character.Fields.TeamId == 1 ? 0 : 100;
    }
    const auto weakest = AIHelpers::FindWeakestEnemy(frame, 0, false);
    ASSERT_NE(weakest.Enemy, nullptr);
    EXPECT_EQ(weakest.Enemy->Fields.TeamId, 1);
    EXPECT_EQ(weakest.Value, Fixed::ZERO);
}

TEST_F(BotMatches, TellTheirTreeWhereTheyAreEvenAfterItReadsItsAssetAgain) {
    BotMatch match(Bots, COMPETITIVE_MODES[0], {.Seed = 1});
    // The body is empty because the condition does the stepping: it stops at the first frame with
    // the system enabled, or when the match ends.
    while (match.Step() && !match.CurrentFrame().SystemIsEnabled<BotSystem>()) {
    }
    // One step with the system enabled, so that the tree has been told its character's id before
    // it is read below.
    match.Step();
    TreeInstance& tree = match.Brains().Trees().front().Instance;
    const int id = tree.Get<int>(AIVariables::CHARACTER_ID);
    // A fresh copy of the asset is read anew, with fresh variables. Holding the old one keeps the new one from
    // taking its place in memory.
    const std::shared_ptr<TreeVariable> old = tree.Source().Variables.ShareVariable(AIVariables::POSITION);
    tree.SetAsset(std::make_shared<TreeAsset>(tree.Asset()->Data()));
    // Proves that the variable really was replaced; otherwise the checks below would say nothing
    // about a fresh asset.
    ASSERT_NE(tree.GetVariable(AIVariables::POSITION), old.get());
    for (int tick = 0; tick < 3; ++tick) {
        // Taken before the step, since the tree is told the position at which the tick finds the
        // character, and the character may move later in the same tick.
        const FixedVector2 position = AIHelpers::FindCharacter(match.CurrentFrame(), id)->Transform2D.Position;
        ASSERT_TRUE(match.Step());
        EXPECT_EQ(tree.Get<FixedVector2>(AIVariables::POSITION), position);
    }
}

TEST_F(BotMatches, OfTheTutorialsTreesDoWhatTheirNamesSay) {
    struct Seen {
        bool Moves = false;
        bool Presses = false;
    };
    // Indexed by player, as are bots and seen below, so the checks at the end refer to these by
    // number.
    constexpr std::array<BotBehavior, MAX_PLAYERS> BEHAVIORS{
        BotBehavior::TutorialFollowAttack, BotBehavior::TutorialFollow, BotBehavior::TutorialStandAndDefend,
        BotBehavior::TutorialReturnToSpawnPoint};
    BotMatch match(Bots, COMPETITIVE_MODES[0], {.Seed = 2});
    while (match.Step() && !match.CurrentFrame().SystemIsEnabled<BotSystem>()) {
    }
    Frame& frame = match.CurrentFrame();
    std::array<Character*, MAX_PLAYERS> bots{};
    for (Character& character : frame.GetAllCharacters()) {
        // The pointers, like the frame reference, are used across all the steps that follow. This
        // relies on the match keeping its current frame and characters in place.
        bots.at(character.Fields.Player.Index()) = &character;
        character.Fields.BotBehavior = BEHAVIORS.at(character.Fields.Player.Index());
    }

    std::array<Seen, MAX_PLAYERS> seen{};
    Fixed closestFollowed = Fixed::MAX_VALUE;
    // At 30 ticks a second this is 30 seconds, or less if the match ends sooner.
    for (int tick = 0; tick < 900 && match.Step(); ++tick) {
        for (int player = 0; player < MAX_PLAYERS; ++player) {
            // Pending inputs are stored by character id, not by player index, hence the way
            // through the character.
            const Input input = frame.Global().PendingInputs[bots[player]->Fields.CharacterId];
            seen[player].Moves |= input.MovementX != 0 || input.MovementY != 0;
            seen[player].Presses |= input.TapAction.IsDown() || input.HoldActionOn.IsDown() ||
                                    input.DodgeAction.IsDown() || input.SuperAbilityAction.IsDown();
        }
        // The first ten seconds are left out, as the bot needs time to get near the one it
        // follows.
        if (tick > 300) {
            const auto followed = AIHelpers::FindClosestEnemy(frame, bots[1]->Transform2D.Position, 1, false);
            closestFollowed = FixedMath::Min(closestFollowed, followed.Value);
        }
    }

    EXPECT_TRUE(seen[0].Moves && seen[0].Presses);
    EXPECT_TRUE(seen[1].Moves && !seen[1].Presses);
    // The value is a squared distance, so less than 4 means less than 2 units.
    EXPECT_LT(closestFollowed, 4) << "within two of the one it follows";
    // Whether this one presses is left open, just as the movement of the next one is.
    EXPECT_FALSE(seen[2].Moves);
    EXPECT_FALSE(seen[3].Presses);
    EXPECT_LT(FixedVector2::Distance(bots[3]->Transform2D.Position, bots[3]->Fields.SpawnPosition), 1);
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(BotMatches, FindTheirTeamsHatchAndButtonByTheirTagsInTheirMode) {
    struct Case {
        const CompetitiveMode& Mode;
        std::array<std::string_view, 2> Hatches;
        std::array<std::string_view, 2> Buttons;
    };
    // A team scores in its own hatch, but in the goal that the other team defends.
    const Case cases[] = {{COMPETITIVE_MODES[0], {"", ""}, {"", ""}},
                          {COMPETITIVE_MODES[1], {"Hatch_1", "Hatch_2"}, {"Button_1", "Button_2"}},
                          {COMPETITIVE_MODES[2], {"Goal_2", "Goal_1"}, {"", ""}}};
    const auto tagOf = [](const StaticCollider2D* collider) {
        // The view points into the collider, so it is compared while the match still lives. A null
        // collider gives an empty view instead of being read.
        return collider ? std::string_view(collider->Tag) : std::string_view();
    };
    for (const Case& c : cases) {
        BotMatch match(Bots, c.Mode, {.Seed = 1});
        match.Step();
        for (int team = 0; team < 2; ++team) {
            SCOPED_TRACE(fmt::format("{} team {}", c.Mode.Name, team));
            EXPECT_EQ(tagOf(AIHelpers::FindHatch(match.CurrentFrame(), team)), c.Hatches[team]);
            EXPECT_EQ(tagOf(AIHelpers::FindTriggerButton(match.CurrentFrame(), team)), c.Buttons[team]);
        }
    }
}

TEST_F(BotMatches, PressForCharactersInsideTheInputsOnlyAndReleaseAHoldWithItsAimWhenCleared) {
    BotMatch match(Bots, COMPETITIVE_MODES[0], {.Seed = 1});
    match.Step();
    Frame& frame = match.CurrentFrame();
    BotFrameWrapper wrapper(Random(1));
    wrapper.RealFrame = &frame;
    // The same checks run on the frame itself and through the wrapper around it, which must behave
    // alike.
    for (IBotFrame* view : std::initializer_list<IBotFrame*>{&frame, &wrapper}) {
        const std::uint64_t before = frame.CalculateChecksum();
        // The nearest ids outside the range on either side, as 7 is used below as a valid one. An
        // unchanged checksum shows that nothing was written to the frame for them.
        for (const int id : {-1, 8}) {
            AIHelpers::InputTap(*view, id);
            AIHelpers::InputMovement(*view, id, {1, 0});
        }
        EXPECT_EQ(frame.CalculateChecksum(), before);
        AIHelpers::InputForceRotation(*view, 7, {0, 1});
        AIHelpers::InputHold(*view, 7);
        AIHelpers::InputTap(*view, 6);
        // A copy, needed after the clearing to know the angle that was held.
        const Input held = view->GetPendingInput(7);
        EXPECT_TRUE(held.HoldActionOn.IsDown() && held.ControlledByBot);
        AIHelpers::ClearPendingInput(*view);
        EXPECT_EQ(view->GetPendingInput(6), Input{});
        // A hold is not simply dropped: its button is left as released, with the angle it was
        // aimed at. Everything else goes back to its default, ControlledByBot included, while the
        // tap of 6 leaves nothing behind.
        EXPECT_EQ(view->GetPendingInput(7),
                  (Input{.ForceRotationAngle = held.ForceRotationAngle, .HoldActionOn = SimButton::FromState(false)}));
    }
}

TEST_F(BotMatches, ThatTheMatchDrivesAreBotsThroughTheClientsViewWhateverItRecords) {
    BotMatch match(Bots, COMPETITIVE_MODES[0], {.Seed = 1});
    // The first character that the frame records as controlled by a bot, or null while there is
    // none.
    const auto driven = [&]() -> Character* {
        for (Character& character : match.CurrentFrame().GetAllCharacters()) {
            if (match.CurrentFrame().WasControlledByBot(character)) {
                return &character;
            }
        }
        return nullptr;
    };
    match.Step();
    while (!driven()) {
        ASSERT_TRUE(match.Step());
    }
    Character& bot = *driven();
    BotFrameWrapper wrapper(Random(1));
    wrapper.RealFrame = &match.CurrentFrame();
    // The wrapper is now told the opposite of what the match's frame recorded.
    wrapper.SetWasControlledByBot(bot, false);
    // Asking for another team from the bot's own position makes the bot the closest enemy, at no
    // distance at all. It would be missed only if the wrapper went by the false record.
    EXPECT_EQ(AIHelpers::FindClosestEnemy(wrapper, bot.Transform2D.Position, bot.Fields.TeamId + 1, true).Enemy, &bot);
}

TEST(Pathfinder, RunsForItsLimitOfTicksAndThenEndsAsToldWithTheCountBackAtZero) {
    for (const bool endIsSuccess : {false, true}) {
        // A new match for each round, because the count is kept in the frame by character id and
        // not in the finder.
        TestMatch match;
        match.Play({{.Position = {{0, 0}}}});
        const Character& bot = match.Player(0);
        Pathfinder finder;
        finder.MaxRunningCount = 3;
        finder.OutOfRunningCountIsSuccess = endIsSuccess;
        // With a limit of 3, the first three calls run and count 1, 2 and 3, and the fourth ends
        // the run. The match is not stepped in between, so the bot stays where it is and cannot
        // end it by arriving.
        for (int running = 1; running <= 3; ++running) {
            EXPECT_EQ(finder.NavigateTo(match.Frame(), bot, {10, 0}), TreeStatus::Running);
            EXPECT_EQ(match.Frame().GetPathFinderCounter(bot.Fields.CharacterId), running);
        }
        EXPECT_EQ(finder.NavigateTo(match.Frame(), bot, {10, 0}),
                  endIsSuccess ? TreeStatus::Success : TreeStatus::Failure);
        EXPECT_EQ(match.Frame().GetPathFinderCounter(bot.Fields.CharacterId), 0);
    }
}

// The bots play trees with their level decided, while a recording stores the trees as authored, which test the level
// as they go: the replay shows that both play the same match.
TEST_F(BotMatches, EndInEveryModeAtEveryLevelWithGoalsAndNoErrorAndPlayBackTheSame) {
    for (const CompetitiveMode& mode : COMPETITIVE_MODES) {
        for (const BotDifficulty level : {BotDifficulty::Easy, BotDifficulty::Medium, BotDifficulty::Hard}) {
            SCOPED_TRACE(fmt::format("{} {}", mode.Name, EnumName(level)));
            BotMatch match(Bots, mode, {.Seed = 1, .Difficulty = level, .IsRecorded = true});
            const MatchReport report = match.Play();
            EXPECT_EQ(report.Errors, 0);
            ASSERT_FALSE(report.Scores.empty());
            // Summed over the teams, so it matters only that someone scored.
            EXPECT_GT(std::accumulate(report.Scores.begin(), report.Scores.end(), 0), 0);
            // Compares the whole report, not just the scores.
            EXPECT_EQ(PlayRecording(match.Recording("{}")), report);
        }
    }
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(BotMatches, PlayBackTheSameFromTheirRecordingWhateverTheDevelopersSwitchesSay) {
    BotMatch match(Bots, COMPETITIVE_MODES[1], {.Seed = 4, .Difficulty = BotDifficulty::Hard, .IsRecorded = true});
    const MatchReport played = match.Play();
    const std::string recording = match.Recording("{}");

    // Played back once with the switches untouched, so that a difference in the second playback
    // can only come from them.
    EXPECT_EQ(PlayRecording(recording), played);
    AIHelpers::DisableBots = true;
    AIHelpers::BotsDifficulty = BotDifficulty::Easy;
    EXPECT_EQ(PlayRecording(recording), played);
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

// Whatever scores is worth a fight: bots that only race each other to it, as the gem bots once did (some thirty hits a
// match), are no opponents.
TEST_F(BotMatches, FightOverWhatScoresInEveryMode) {
    constexpr int MATCHES = 3;
    for (const CompetitiveMode& mode : COMPETITIVE_MODES) {
        int hits = 0;
        for (int seed = 1; seed <= MATCHES; ++seed) {
            BotMatch match(Bots, mode, {.Seed = seed});
            // The listener holds hits by reference, which is declared outside the loop and so
            // outlives each match. It must be added before Play, which runs the match to its end.
            match.Game().Callbacks.OnEvent.Listen(
                [&hits](const SimEventBase& event) { hits += event.Id() == EventCharacterDamaged::ID; });
            EXPECT_EQ(match.Play().Errors, 0);
        }
        // The division drops the remainder: 210 hits in three matches are enough, while 209 give
        // 69 and fail.
        EXPECT_GE(hits / MATCHES, 70) << mode.Name;
    }
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(BotMatches, OfHardAgainstEasyAreWonByHardInEveryMode) {
    for (const CompetitiveMode& mode : COMPETITIVE_MODES) {
        int hardWins = 0;
        int easyWins = 0;
        for (const int seed : {1, 2, 3}) {
            // Each seed is played twice with the sides swapped, so that an advantage of one side
            // does not pass for one of skill.
            for (const bool hardIsEven : {true, false}) {
                BotMatch match(Bots, mode, {.Seed = seed, .Difficulty = BotDifficulty::Easy});
                // All start as easy, and every second player is then raised to hard before the
                // match is played: 0, 2 and so on, or 1, 3 and so on.
                for (int player = hardIsEven ? 0 : 1; player < MAX_PLAYERS; player += 2) {
                    match.Brains().Trees()[player].SetDifficulty(BotDifficulty::Hard);
                }
                // Lead speaks for the even side, so its sign is turned when the hard bots are odd:
                // a lead of -3 then counts as 3 for them. A draw counts for neither.
                const int lead = Lead(match.Play()) * (hardIsEven ? 1 : -1);
                hardWins += lead > 0;
                easyWins += lead < 0;
            }
        }
        // Three seeds on two sides make six matches, of which hard may fail to win one.
        EXPECT_GE(hardWins, 5) << mode.Name << " against " << easyWins;
    }
    EXPECT_THAT(Log.Errors(), IsEmpty());
}

} // namespace
} // namespace tussel::test
