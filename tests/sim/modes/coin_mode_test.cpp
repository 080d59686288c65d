/*
 * Plays the coin mode, where each player is a team of one, and follows coins from the starting
 * count through the ring, drops on death and pickups to the final result. Coins held are numbers
 * in the mode's record, while coins on the floor are trigger items, so the tests compare the two.
 * Several tests add characters without players, to check that they take up entity slots without
 * upsetting the counts.
 */
#include "sim/modes/mode_test_steps.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/modes/arena_game_mode_spec.h"

namespace tussel::test {
namespace {

using enum WinState;
using testing::Each;
using testing::ElementsAre;

// Returns a reference into the frame, so a test can set the counts as well as read them.
auto& Coins(TestMatch& match) {
    return ModeRecord<ArenaGameMode>(match.Frame()).Fields.CoinCounts;
}

int LooseCoins(TestMatch& match) {
    return match.Frame().GetAllTriggerItems().Count();
}

TEST(CoinMode, EveryoneCatchesTheStartCoinsBeforeTheIntroEndsAndTheRingFallsOnce) {
    TestMatch match(COIN_MAP);
    const auto& rules = match.Edit<ArenaGameModeSpec>("ArenaGameModeSpec");
    match.Play({{}, {}, {}, {}});
    EXPECT_THAT(Coins(match).Elements, Each(rules.StartCointCount));
    EXPECT_EQ(match.Events<EventIntroFinished>().size(), 1U);
    EXPECT_EQ(ModeRecord<ArenaGameMode>(match.Frame()).GameModeBase.MatchTimer, rules.MatchDurationSecs);

    const int wait = match.TickUntil([&] { return LooseCoins(match) > 0; }, 3000);
    // The match runs 30 ticks a second, so a spawn time of 20 seconds would mean a wait of 600
    // ticks, give or take one.
    EXPECT_NEAR(wait, rules.CoinRingSpawnTime * 30, 1);
    match.TickUntil(
        [&] { return match.Events<EventMatchEnded>().empty() && LooseCoins(match) == rules.CoinRingCoinCount; });
    // Another 40 seconds in which a second ring would show as extra coins.
    match.Tick(1200);
    EXPECT_EQ(LooseCoins(match), rules.CoinRingCoinCount);
    for (const TriggerItem& coin : match.Frame().GetAllTriggerItems()) {
        EXPECT_NEAR(coin.Transform2D.Position.Magnitude().ToDouble(), 3, 0.01);
    }

    EXPECT_THAT(Finish(match), Each(Draw));
    // The end of the match clears the floor, so no coin can be picked up after the result.
    EXPECT_EQ(LooseCoins(match), 0);
    EXPECT_TRUE(match.Player(0).Damageable.Invulnerable);
}

TEST(CoinMode, TheFallenLoseUpToThreeCoinsWhichOthersCanTakeAfterASecond) {
    TestMatch match(COIN_MAP);
    match.Play({{.Position = FixedVector2::ZERO}, {}, {}});
    // Five coins exceed the limit of three, so player 0 keeps two; player 2 has just two and loses
    // both.
    Coins(match) = {{5, 2, 2}};
    Slay(match.Player(0));
    match.Tick();
    EXPECT_EQ(Coins(match)[0], 2);
    EXPECT_EQ(StatsOf(match, 0).CoinsDropped, 3);
    ASSERT_EQ(LooseCoins(match), 3);

    const TriggerItem& coin = *match.Frame().GetAllTriggerItems().First();
    match.Tick(15);
    EXPECT_GT(coin.Transform2D.Position.X, 1.5_fx);
    Put(match.Player(1), coin.Transform2D.Position);
    // With the 15 ticks already passed this comes to about 31, roughly one second after the drop.
    // The player stands on the coin all the while, so the wait is the coin's own delay.
    EXPECT_NEAR(match.TickUntil([&] { return Coins(match)[1] == 3; }), 16, 1);
    EXPECT_EQ(LooseCoins(match), 2);

    Slay(match.Player(2));
    match.Tick();
    EXPECT_EQ(Coins(match)[2], 0);
    EXPECT_EQ(LooseCoins(match), 4);
    EXPECT_THAT(Finish(match), ElementsAre(Lose, Win, Lose));
    // The two coins left in hand and the three of player 1 are scored; the four on the floor
    // belong to nobody.
    EXPECT_THAT(match.Events<EventMatchEnded>()[0].Results.TeamScores.Elements, ElementsAre(2, 3, 0, 0));
}

TEST(CoinMode, ThoseWhoShareTheLeadAllWinAndALonePlayerAlwaysDoes) {
    // Two who tie ahead of a third both win, whereas a tie among everyone is a draw in the first
    // test. A lone player is tied with nobody and wins even with 0 coins.
    const std::pair<std::vector<int>, std::vector<WinState>> cases[] = {{{5, 5, 3}, {Win, Win, Lose}}, {{0}, {Win}}};
    for (const auto& [coins, outcomes] : cases) {
        TestMatch match(COIN_MAP);
        match.Play(std::vector<Fighter>(coins.size()));
        std::ranges::copy(coins, Coins(match).begin());
        EXPECT_EQ(Finish(match), outcomes);
    }
}

TEST(CoinMode, ALateJoinerBeyondTheFourthSlotIsListedWithoutCoins) {
    TestMatch match(COIN_MAP);
    match.Start(2);
    match.Join(0);
    match.TickUntil([&] { return !match.Events<EventIntroFinished>().empty(); }, 1000);
    const Character& first = match.Player(0);
    // These four take entity slots 1 to 4, so player 1 joins in slot 5, past the end of the coin
    // counts. The assertion below makes sure of it.
    for (int id = 4; id < 8; ++id) {
        Put(*CharacterCreationUtil::CreateCharacter(match.Frame(), {}, id, 0, first.Spec(), 1, first.Weapon(), 1,
                                                    nullptr, 0),
            {id - 6, 6});
    }
    match.Join(1);
    Slay(match.Player(0));
    match.Tick(40);
    ASSERT_EQ(match.Player(1).EntityIndex(), 5);

    Put(match.Player(1), match.Frame().GetAllTriggerItems().First()->Transform2D.Position);
    match.Tick();
    // One of three dropped coins is gone though its taker has no count to add it to. Slaying that
    // player next must also cope with the absent count.
    EXPECT_EQ(LooseCoins(match), 2);
    Slay(match.Player(1));
    EXPECT_THAT(Finish(match), ElementsAre(Win, Lose));
}

TEST(CoinMode, ACharacterWithoutAPlayerTakesACoinAwayUncounted) {
    TestMatch match(COIN_MAP);
    match.Play({{}});
    const Character& player = match.Player(0);
    Character& shadow = *CharacterCreationUtil::CreateCharacter(match.Frame(), {}, 4, 0, player.Spec(), 1,
                                                                player.Weapon(), 1, nullptr, 0);
    // Slot 1 has a coin count, so a pickup credited by slot instead of by player would show up
    // there.
    ASSERT_EQ(shadow.EntityIndex(), 1);
    Slay(match.Player(0));
    match.Tick();
    const int loose = LooseCoins(match);
    ASSERT_GT(loose, 0);
    const TriggerItem& coin = *match.Frame().GetAllTriggerItems().First();
    match.TickUntil([&] { return coin.Fields.ActivationTimer <= 0; });
    Put(shadow, coin.Transform2D.Position);
    match.Tick(2);
    EXPECT_EQ(LooseCoins(match), loose - 1);
    EXPECT_EQ(Coins(match)[1], 0);
}

TEST(CoinMode, GoesOnWhenThereIsNoRoomForACoin) {
    TestMatch match(COIN_MAP);
    auto& rules = match.Edit<ArenaGameModeSpec>("ArenaGameModeSpec");
    rules.CoinRingSpawnTime = 0;
    rules.CoinRingCoinCount = 40;
    match.Play({{}});
    match.Tick(150);
    Slay(match.Player(0));
    match.Tick();
    // The ring and the dropped coins together ask for more items than the pool holds. The surplus
    // is left out and the match carries on.
    EXPECT_EQ(LooseCoins(match), TriggerItem::CAPACITY);
}

} // namespace
} // namespace tussel::test
