/*
 * Plays the tutorial and the training room as a player would, and checks what their scripted bots,
 * triggers and walls do. The tutorial fixture drives player 0 through the pad: it steers along the
 * nav mesh tick by tick until a new state event or a bot's death ends the walk. Progress is read
 * from the events raised since the start, so the long test depends on doing the lessons in order.
 * The shorter tests place or slay bots directly to reach cases that play wouldn't reach quickly.
 */
#include "lockstep/navigation/nav_path_finder.h"
#include "sim/modes/mode_test_steps.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel::test {
namespace {

using testing::ElementsAre;

// Looks a bot up by its character id, not by its place in the store. It throws when there is none,
// so a caller can use the reference without a check.
Character& Bot(TestMatch& match, int id) {
    for (Character& character : match.Frame().GetAllCharacters()) {
        if (character.Fields.CharacterId == id) {
            return character;
        }
    }
    throw std::runtime_error("no such bot");
}

/// Plays the real map through the pad alone, with the kit that the client hands out.
struct Tutorial : testing::Test {
    // The most ticks that one walk or fight may take, 30 seconds at 30 ticks a second. A walk that
    // is expected to fail uses up all of them.
    static constexpr int PATIENCE = 900;

    TestMatch Match{"TutorialGameMode"};

    void SetUp() override {
        Match.Play({{.Character = "DadiSpec", .Weapon = "HammerSuperHitSpec", .Hat = "HatMetalSpec"}});
    }

    Character& Pupil() { return Match.Player(0); }
    std::vector<TutorialState> States() const { return Raised(Match, &EventTutorialStateChanged::State); }

    void SteerTo(FixedVector2 target) {
        const FixedVector2 position = Pupil().Transform2D.Position;
        NavPathFinder finder(*Match.Frame().GetMap().FindNavMesh("NavMesh"));
        for (const FixedVector3 corner : finder.FindPath(position, target)) {
            // Corners within 0.3 are passed over, since the path may begin where the pupil stands
            // and a direction to that point would mean nothing. With corners 0, 0.2 and 4 away it
            // steers to the third. When none is far enough, the stick stays as it was.
            if (FixedVector2::Distance(corner.XZ(), position) > 0.3_fx) {
                Match.Pad(0).Stick = (corner.XZ() - position).Normalized();
                return;
            }
        }
    }

    /// False when something bars the way.
    bool WalkInto(std::string_view trigger) {
        const std::size_t before = States().size();
        // Success means that the number of state events grew, whichever state was announced. The
        // path is sought again each tick.
        for (int tick = 0; tick < PATIENCE && States().size() == before; ++tick) {
            SteerTo(PlaceOf(Match, trigger));
            Match.Tick();
        }
        // Lets go of everything on the pad, including buttons that the caller pressed before the
        // walk.
        Match.Pad(0) = {};
        return States().size() > before;
    }

    void Beat(int id) {
        const Character& bot = Bot(Match, id);
        // The lesson must have woken the bot by now; a fight with a sleeping one would prove
        // little.
        EXPECT_FALSE(bot.Fields.DisableAI);
        for (int tick = 0; tick < PATIENCE && bot.Damageable.Alive; ++tick) {
            SteerTo(bot.Transform2D.Position);
            // Tap is down for one tick in four, so each attack is a new press and not one long
            // hold.
            Match.Pad(0).Tap =
                tick % 4 == 0 && FixedVector2::Distance(bot.Transform2D.Position, Pupil().Transform2D.Position) < 2;
            Match.Tick();
        }
        Match.Pad(0) = {};
        // The bot has to stay dead for another 30 ticks, unlike the bots of the training room.
        Match.Tick(30);
        EXPECT_FALSE(bot.Damageable.Alive);
    }

    bool CanLoadSpecialAttack() {
        Match.Pad(0).Hold = true;
        Match.Tick(3);
        // Read while the button is still down. The 60 ticks after the release let its effects pass
        // before the next step.
        const bool isLoading = Pupil().ActionInfo.LoadingSpecialAttack;
        Match.Pad(0).Hold = false;
        Match.Tick(60);
        return isLoading;
    }
};

TEST_F(Tutorial, LeadsThroughItsTwelveStatesAndOpensItsFourWallsInOrder) {
    std::vector<EntityHandle> walls(4);
    for (const Wall& wall : Match.Frame().GetAllWalls()) {
        // Handles are sorted by wall ID, 1 to 4, and kept from the start, because the walls are
        // gone when the removal events are compared with them. An ID outside that range throws.
        walls.at(wall.Fields.ID - 1) = wall.EntityRef();
    }
    ASSERT_TRUE(WalkInto("MoveStepTrigger"));
    EXPECT_TRUE(Bot(Match, 1).Fields.DisableAI);
    ASSERT_TRUE(WalkInto("AttackStepTrigger"));
    // The wall holds until bot 1 is beaten; the same walk succeeds right after.
    EXPECT_FALSE(WalkInto("AimStepTrigger"));
    Beat(1);
    ASSERT_TRUE(WalkInto("AimStepTrigger"));
    Beat(2);
    Beat(3);

    Match.Pad(0).Hold = true;
    ASSERT_TRUE(WalkInto("DodgeStepTrigger"));
    // The walk cleared the pad after its last tick and none has run since, so it was the new state
    // that ended the loading, not the release.
    EXPECT_FALSE(Pupil().ActionInfo.LoadingSpecialAttack) << "a hold under way is dropped too";
    EXPECT_FALSE(CanLoadSpecialAttack());
    // The special attack stays locked until the pupil has dodged once.
    Match.Pad(0).Dodge = true;
    Match.Tick(30);
    EXPECT_TRUE(CanLoadSpecialAttack());
    Beat(4);

    ASSERT_TRUE(WalkInto("SuperAbilityStepTrigger"));
    EXPECT_EQ(Pupil().ActionInfo.SuperChargeDamage, 0);
    Beat(5);
    // Beating bot 5 isn't enough: the wall opens only after the super has been used.
    EXPECT_FALSE(WalkInto("FinishStepTrigger"));
    Match.Pad(0).Super = true;
    Match.Tick(2);
    ASSERT_TRUE(WalkInto("FinishStepTrigger"));

    // Both bots of the aim lesson announce its end.
    std::vector<int> numbers;
    for (const TutorialState state : States()) {
        numbers.push_back(static_cast<int>(state));
    }
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_EQ(Raised(Match, &EventTutorialWallRemoved::WallEntity), walls);
    EXPECT_EQ(Match.Frame().GetAllWalls().Count(), 0);
    EXPECT_EQ(Pupil().Damageable.Health, Pupil().Damageable.MaxHealth);
}

TEST_F(Tutorial, IgnoresBotsOnTriggersAndDeathsBeforeTheFirstFight) {
    // Only the pupil can set off a trigger, and a death counts only in the lesson that asks for
    // it. So the first state remains the only one announced.
    Put(Bot(Match, 1), PlaceOf(Match, "AttackStepTrigger"));
    Slay(Bot(Match, 2));
    Match.Tick(5);
    EXPECT_THAT(States(), ElementsAre(TutorialState::MoveTutorial));
}

TEST(TrainingRoom, NeverEndsAndItsBotsAreHarmlessAndComeBack) {
    TestMatch match("TrainingRoomGameMode");
    match.Play({{}});
    Character& bot = Bot(match, 1);
    const FixedVector2 post = bot.Transform2D.Position;
    Put(bot, match.Player(0).Transform2D.Position + FixedVector2::UP);
    // The attack reports a target within reach, yet the player's health is still full after the
    // tick that applies hits.
    EXPECT_TRUE(bot.DealDamage(match.Frame(), {.Damage = 500, .Radius = 2}));
    Slay(bot);
    match.Tick();
    EXPECT_EQ(match.Player(0).Damageable.Health, match.Player(0).Damageable.MaxHealth);

    match.TickUntil([&] { return bot.Damageable.Alive; });
    // The bot was moved next to the player before it died, so standing at its old post shows that
    // it was placed anew.
    EXPECT_EQ(bot.Transform2D.Position, post);
    EXPECT_TRUE(match.Events<EventMatchEnded>().empty());
}

TEST(TrainingRoom, PlacesNoBotBeyondAFullStoreAndStillStarts) {
    TestMatch match("TrainingRoomGameMode");
    auto& objects = match.Edit<GameModeSpec>("TrainingRoomGameModeSpec").LevelObjects;
    const auto placed = objects;
    // The level objects are appended in whole sets from a copy, since a vector can't safely insert
    // a range of itself. With 3 objects and room for 8 the list would grow to 6 and then 9.
    while (std::ssize(objects) <= Character::CAPACITY) {
        objects.insert(objects.end(), placed.begin(), placed.end());
    }
    match.Start(1);
    match.Tick(5);
    EXPECT_EQ(match.Frame().GetAllCharacters().Count(), Character::CAPACITY);
    EXPECT_EQ(Bot(match, 1).Damageable.Health, Bot(match, 1).Damageable.MaxHealth);
}

} // namespace
} // namespace tussel::test
