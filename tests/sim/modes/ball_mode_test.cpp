/*
 * Plays two against two with a ball and follows it through throws, impacts, goals, the new round
 * and the final whistle. SetUp brings the match into play, and the fixture's helpers look up the
 * mode and the ball in the current frame. Players 0 and 2 form one team, 1 and 3 the other, which
 * is why the outcomes alternate.
 */
#include "sim/modes/mode_test_steps.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/projectiles/thrown_projectiles.h"

namespace tussel::test {
namespace {

using enum WinState;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

struct BallMode : testing::Test {
    TestMatch Match{BALL_MAP};

    void SetUp() override { Match.Play(TwoTeams()); }

    ZezoveDoruGameMode& Mode() { return ModeRecord<ZezoveDoruGameMode>(Match.Frame()); }
    CarryableItem& Ball() { return *Match.Frame().GetCarryableItem(Mode().Fields.ZezoveDoru); }

    // The ball leaves in the direction the thrower faces, so the player must be placed, handed the
    // ball and turned before the tap. The single tick takes the tap in; the flight is left to the
    // caller.
    void Throw(int player, FixedVector2 from, FixedVector2 direction) {
        Put(Match.Player(player), from);
        Grab(Match, player, Ball());
        Match.Player(player).Transform2D.Rotation = FPUtil::ForwardRotation(direction);
        Match.Pad(player).Tap = true;
        Match.Tick();
    }
};

TEST_F(BallMode, ABallCarriedIntoAGoalScoresOnceAndTheRoundStartsOver) {
    Character& scorer = Match.Player(0);
    const FixedVector2 spawn = scorer.Transform2D.Position;
    Put(scorer, {8, 0});
    Grab(Match, 0, Ball());
    // A fuse this long keeps the mine from going off by itself, so its disappearance can be put
    // down to the goal.
    Match.Edit<MineProjectileSpec>("Mine").ExplosionTime = 100;
    const Projectile* mine = Match.Edit<ProjectileSpec>("Mine").Fire(Match.Frame(), Match.Player(1), {});
    ASSERT_TRUE(mine);
    Match.Pad(0).Stick = FixedVector2::RIGHT;
    Match.TickUntil([&] { return Mode().Fields.ResetTimerActivated; });
    Match.Tick();
    EXPECT_FALSE(mine->IsActive()) << "a goal clears the field";
    // Read after the goal and compared once play resumes, to show that the clock stands still in
    // between.
    const Fixed clock = Mode().GameModeBase.MatchTimer;
    Match.Tick(10);
    EXPECT_FALSE(scorer.IsCarryingItems());
    EXPECT_LT(Ball().ZAxis.PositionZ, -1);
    // The sunken ball still lies under the goal and must not count as a ball arriving on it.
    EXPECT_FALSE(Mode().Fields.TeamGoalIsOpen[1]) << "the ball below it does not open the goal again";

    Match.TickUntil([&] { return !Match.Events<EventRoundReset>().empty(); });
    // The pause outlasts the reset event, so both waits are needed, in this order, before the new
    // round's state is checked.
    Match.TickUntil([&] { return !Mode().GameModeBase.MatchPaused; });
    EXPECT_THAT(Raised(Match, &EventAddScore::TeamId), ElementsAre(0));
    EXPECT_THAT(Raised(Match, &EventCloseHatch::HatchId), ElementsAre(1));
    EXPECT_EQ(StatsOf(Match, 0).Goals, 1);
    EXPECT_EQ(Mode().GameModeBase.MatchTimer, clock);
    EXPECT_EQ(FPUtil::GetPosition3D(Ball()), FixedVector3::ZERO);
    EXPECT_FALSE(Ball().Fields.Carrier);
    EXPECT_THAT(Ball().Fields.LastTouchedPlayers.Elements, Each(EntityHandle::None)) << "a new round credits afresh";
    EXPECT_EQ(FPUtil::GetPosition3D(scorer), FixedVector3(spawn.X, spawn.Y, 0));
    EXPECT_TRUE(scorer.Damageable.Alive);
    EXPECT_EQ(scorer.Damageable.Health, scorer.Damageable.MaxHealth);

    Match.Tick(10);
    // The stick is still held to the right, so moving off the spawn shows that control has
    // returned.
    EXPECT_GT(scorer.Transform2D.Position.X, spawn.X);
    EXPECT_THAT(Finish(Match), ElementsAre(Win, Lose, Win, Lose));
}

TEST_F(BallMode, AGoalOpensOnlyForTheBallWhoeverThrewItAndSwallowsItsKeeper) {
    Character& keeper = Match.Player(2);
    // The keeper stands on the goal for ten ticks without falling, because a character alone does
    // not open it.
    Put(keeper, PlaceOf(Match, "GoalWest") + FixedVector2(0, 1.75_fx));
    Match.Tick(10);
    EXPECT_FALSE(keeper.ZAxis.FreeFall);

    // Player 0 throws into its own side's goal. The point goes to the other team, the thrower gets
    // no goal to its name, and its teammate falls through the opened goal.
    Throw(0, {-8, -1}, FixedVector2::LEFT);
    Match.TickUntil([&] { return Mode().Fields.ResetTimerActivated; });
    EXPECT_TRUE(keeper.ZAxis.FreeFall);
    EXPECT_EQ(StatsOf(Match, 0).Goals, 0);
    EXPECT_THAT(Finish(Match), ElementsAre(Lose, Win, Lose, Win));
    EXPECT_THAT(Match.Events<EventMatchEnded>()[0].Results.TeamScores.Elements, ElementsAre(0, 1, 0, 0));
    EXPECT_EQ(keeper.ZAxis.PositionZ, 0);
}

TEST_F(BallMode, ABallStillFallingAtTheWhistleDoesNotCount) {
    // The ball is already over the goal when the match ends. It still drops to the barrier, but
    // too late to score.
    Put(Ball(), PlaceOf(Match, "GoalEast"));
    EXPECT_THAT(Finish(Match), Each(Draw));
    EXPECT_TRUE(Ball().Fields.HasHitDeathBarrier);
    EXPECT_THAT(Match.Events<EventAddScore>(), IsEmpty());
}

TEST_F(BallMode, AThrownBallHurtsAndGlancesOffOnlyTheThrowersEnemiesAndThenSettles) {
    const Fixed damage = Ball().Fields.ItemSpec->Impact.HitDamage;
    Character& foe = Match.Player(1);
    // Slightly off the line of flight, so the ball glances off to the other side, toward negative
    // Y, instead of bouncing straight back.
    Put(foe, {0, 0.1_fx});
    Throw(0, {-3, 0}, FixedVector2::RIGHT);
    Match.TickUntil([&] { return foe.Damageable.Health < foe.Damageable.MaxHealth; });
    EXPECT_EQ(foe.Damageable.Health, foe.Damageable.MaxHealth - damage.ToInt());
    EXPECT_GT(foe.DynamicBody.Velocity.X, 0);
    EXPECT_LT(Ball().DynamicBody.Velocity.Y, -3);

    Match.Tick(90);
    EXPECT_FALSE(Ball().Fields.Thrower);
    EXPECT_LT(Ball().DynamicBody.Velocity.Magnitude(), 0.01_fx);
    EXPECT_EQ(Ball().ZAxis.PositionZ, 0);

    Put(foe, {8, 0});
    // The teammate now stands in the path and the foe is out of the way. The total stays at the
    // one damage event from the first throw.
    Put(Match.Player(2), {0, 0});
    Throw(0, {-3, 0}, FixedVector2::RIGHT);
    Match.Tick(30);
    EXPECT_EQ(Match.Events<EventCharacterDamaged>().size(), 1U);
}

} // namespace
} // namespace tussel::test
