/*
 * Plays a local backend server as its clients would, and checks what players own, how battles are
 * filled and which requests are refused. The fixture starts a server for each test on a clock that
 * the test moves by hand, so queue waits and daily limits pass without delay. Players send
 * requests to that server and keep a mirror of what they own, which is compared with amounts from
 * the economy file. Progress is kept under the player's id, so a second object with the same id is
 * the same player coming back.
 */
#include "backend/protocol/endpoints.h"
#include "backend_player.h"
#include "local/server/backend/balance.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;
using namespace Protocol;
using enum BattleOutcome;

struct MetaGameTest : Test {
    BackendPlayer NewPlayer(const std::string& id) { return {Local->ClientSettings(), id, Clock}; }
    // The flag is set between stopping and starting, so the new run begins with it. Ann was made
    // before this and the tests go on using her, so her session has to outlive the restart.
    void RestartWith(const char* flag, bool value) {
        Local.Stop();
        Local.Options.Flags[flag] = value;
        Local.Start();
    }

    // The order of these members matters. The log is captured before the server starts and until
    // it is gone, the clock outlives the server that refers to it, and Ann comes last because her
    // settings are read from the running server.
    LogCapture Logged;
    ManualClock Clock;
    TestServer Local{Clock};
    const EconomyFile Economy = EconomyFile::Load(ContentDirectory() / "backend/economy.json");
    BackendPlayer Ann = NewPlayer("ann");
};

std::vector<std::int64_t> PendingBattles(BackendPlayer& player) {
    using Battles = std::optional<std::vector<std::int64_t>>;
    return player.Await<Battles>([&](auto done) { player.Api.AsyncQueryPendingBattleRewards(done); }).value();
}

TEST_F(MetaGameTest, TwoPlayersShareABattleWithTwoBotsByEitherProtocol) {
    // Both rounds run on one server with different ids, so the second pair starts without trophies
    // and the leaderboard at the end holds all four players and Ann.
    for (const bool old : {true, false}) {
        BackendPlayer one = NewPlayer(old ? "old1" : "new1");
        BackendPlayer two = NewPlayer(old ? "old2" : "new2");
        for (BackendPlayer* player : {&one, &two}) {
            if (old) {
                player->Api.ActiveMatchmaking = &player->Api.OldMatchmaking;
            }
            ASSERT_TRUE(player->Join(BattleType::Zezovedoru));
            EXPECT_FALSE(player->Poll());
        }
        const ITusselMatchmakingClient& battle = *two.Api.ActiveMatchmaking;
        EXPECT_EQ(battle.PlayersInQueue(), 2);
        Clock.Advance(Seconds(Economy.QueueWaitSeconds));
        ASSERT_TRUE(one.Poll());
        ASSERT_TRUE(two.Poll());

        EXPECT_EQ(battle.BattleId(), one.Api.ActiveMatchmaking->BattleId());
        EXPECT_EQ(battle.BattleType(), old ? BattleType::Zezovedoru : BattleType::Zozavuzevud);
        EXPECT_EQ(battle.PlayersInQueue(), 2);
        std::set<std::string> ids;
        for (int number = 0; const BattleQueueInfo& seat : battle.Players()) {
            // Old battles have two teams, so seats 0 to 3 fall into teams 0, 1, 0, 1; new ones
            // give each seat a team of its own. The number goes up in the next check, so the team
            // has to be checked first.
            EXPECT_EQ(seat.team, number % (old ? 2 : 4));
            EXPECT_EQ(seat.number, number++);
            ids.insert(seat.user.uid.id);
            // The clients show these names on the results, bots' too.
            EXPECT_FALSE(seat.user.userName.empty()) << seat.user.uid.id;
        }
        EXPECT_THAT(ids, SizeIs(4));

        EXPECT_FALSE(one.FetchRewards());
        // The second post of the same player is accepted but must not count: the results below
        // still say Lose, and the trophies are those of a loss.
        EXPECT_TRUE(one.Post(Win) && two.Post(Lose) && two.Post(Win));
        EXPECT_TRUE(one.FetchRewards());
        const auto results = one.Await<std::optional<BattleQueryResultsResponse>>(
            [&](auto done) { one.Api.AsyncQueryBattleResult(done); });
        EXPECT_THAT(*results->results,
                    ElementsAre(Field(&BattlePlayerResult::outcome, Win), Field(&BattlePlayerResult::outcome, Lose)));
        EXPECT_EQ(one.Holdings()["Trophy_Dadi"], Economy.Tiers[0].Win.Trophies);
        EXPECT_EQ(two.Holdings()["Trophy_Dadi"], Economy.Tiers[0].Lose.Trophies);
        EXPECT_THAT(PendingBattles(one), IsEmpty());
        EXPECT_THAT(PendingBattles(two), ElementsAre(battle.BattleId()));
    }
    using Entries = std::optional<std::vector<LeaderboardInfo>>;
    const auto board = Ann.Await<Entries>([&](auto done) { Ann.Api.AsyncGetLeaderboard(done); }).value();
    // Both winners have the same trophies, and the earlier one leads. Fifth place for Ann, who has
    // not played, means that the bots of the two battles are not ranked.
    EXPECT_EQ(board.front().user.uid.id, "old1");
    EXPECT_EQ(board.back().user.uid.id, "ann");
    EXPECT_EQ(board.back().place, 5);
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(MetaGameTest, FourPlayersNeedNoWaitAndThoseWhoStopPollingArePassedOver) {
    RestartWith("AllowForceStartMatch", false);
    Ann.Join();
    EXPECT_FALSE(Ann.Poll(true));
    Clock.Advance(Seconds(Economy.QueueLapseSeconds));

    BackendPlayer others[] = {NewPlayer("b"), NewPlayer("c"), NewPlayer("d"), NewPlayer("e"), NewPlayer("f")};
    for (BackendPlayer& player : others) {
        player.Join();
    }
    // Joining twice must not take two places. With Ann lapsed, the first four others make a battle
    // and the fifth waits alone; had Ann been counted, she would have filled a seat and left two
    // waiting.
    others[0].Join();
    EXPECT_FALSE(others[4].Poll());
    EXPECT_EQ(others[4].Api.NewMatchmaking.PlayersInQueue(), 1);
    EXPECT_TRUE(others[0].Poll());
    EXPECT_EQ(others[0].Api.NewMatchmaking.PlayersInQueue(), 4);
}

TEST_F(MetaGameTest, AnHourOfMostlyLosingOpensTheGameUpAndAllOfItSurvivesARestart) {
    constexpr int MATCHES_AN_HOUR = 18;
    int boxes = 0;
    int upgrades = 0;
    int matchesWithATreat = 0;
    for (int match = 0; match < MATCHES_AN_HOUR; ++match) {
        // Every third match is won, which makes 6 wins and 12 losses out of 18.
        Ann.Play(match % 3 == 2 ? Win : Lose);
        int treats = 0;
        for (const auto& step : Economy.Road) {
            if (const Item token = Ann.Some("TrophyRoad_" + std::to_string(step.Id), 1);
                Ann.Count(*Ann.Config.GetItemName(token.type)) > 0) {
                // A road step is claimed by paying with its own token, so the same item is both
                // the purchase and the price.
                treats += Ann.Buy(token, {token}).has_value();
            }
        }
        if (Ann.Config.Inventory.GachaKeyCount() >= Ann.Config.KeyGachaPriceInKeys()) {
            const auto box = Ann.Await<std::optional<ItemList>>([&](auto done) { Ann.Api.AsyncOpenTierGacha(done); });
            EXPECT_EQ(box.value().front().type, COIN_TYPE);
            ++boxes;
            ++treats;
        }
        for (const std::string name : {"Character_Dadi", "Weapon2_Dadi", "Hat2_Dadi"}) {
            const ItemList price = Ann.PriceOf(name);
            if (std::ranges::all_of(price, [&](const Item& due) {
                    return Ann.Count(*Ann.Config.GetItemName(due.type)) >= due.value;
                })) {
                upgrades += Ann.Buy(Ann.Some(name, 1), price).has_value();
                ++treats;
            }
        }
        matchesWithATreat += treats > 0;
    }
    EXPECT_GE(matchesWithATreat, 13);
    EXPECT_GE(boxes, 5);
    EXPECT_GE(upgrades, 5);
    for (const char* name :
         {"GameMode_ZoduvAdiz", "GameMode_ZezoveDoru", "Character_Vevaz", "Character_Vor", "Weapon1_Vor", "Hat1_Vor"}) {
        EXPECT_EQ(Ann.Count(name), 1) << name;
    }
    EXPECT_FALSE(Ann.Config.Inventory.TryGetItem("Character_Vor")->Seen);
    ASSERT_THAT(Ann.Events, ElementsAre(Field(&EventInfo::maybeValue, 2)));
    const auto mirrored = Ann.Config.Inventory.AllItems();

    Local.Stop();
    Local.Start();
    BackendPlayer returning = NewPlayer("ann");
    EXPECT_EQ(returning.Api.PlayerTier, 2);
    EXPECT_EQ(returning.Config.Inventory.AllItems().size(), mirrored.size());
    for (const auto& [name, item] : mirrored) {
        EXPECT_EQ(returning.Count(name), item.Count) << name;
    }
    // Ann's credentials date from before the restart and must still be accepted. The list that the
    // returning player already holds does not shrink; it is a player made afterwards who is told
    // of no events.
    EXPECT_EQ(Ann.Send(EventSetSeenEndpoint, EventsSeenRequest{Ann.Api.Credentials(), returning.Events}), 200);
    EXPECT_THAT(returning.Events, SizeIs(1));
    EXPECT_THAT(NewPlayer("ann").Events, IsEmpty());
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

TEST_F(MetaGameTest, CheatsAreRefusedAndChangeNothing) {
    BackendPlayer bob = NewPlayer("bob");
    bob.Join();
    bob.Poll(true);
    Ann.Play(Win);
    const Item token = Ann.Some("TrophyRoad_1", 1);
    ASSERT_TRUE(Ann.Buy(token, {token}));
    ASSERT_EQ(Ann.Send(DailyGachaEndpoint), 200);
    const auto before = Ann.Holdings();

    const Item dadi = Ann.Some("Character_Dadi", 1);
    const ItemList price = Ann.PriceOf("Character_Dadi");
    // In order: no payment, only the first part of the price, a negative payment, one coin too
    // few, two items for the price of one, another character at this price, coins as the goods, a
    // token already spent, and a token paid for with none of it.
    const std::pair<Item, ItemList> purchases[] = {
        {dadi, {}},
        {dadi, {price[0]}},
        {dadi, {Ann.Some("Coin", -price[0].value), price[1]}},
        {dadi, {Ann.Some("Coin", price[0].value - 1), price[1]}},
        {Ann.Some("Character_Dadi", 2), price},
        {Ann.Some("Character_DevuRavov", 1), price},
        {Ann.Some("Coin", 1), price},
        {token, {token}},
        {Ann.Some("TrophyRoad_2", 1), {Ann.Some("TrophyRoad_2", 0)}},
    };
    const RequestBase session = Ann.Api.Credentials();
    for (const auto& [item, payments] : purchases) {
        EXPECT_EQ(Ann.Send(PurchaseEndpoint, PurchaseRequest{session, {item}, payments}), 400) << ToString(item);
    }
    for (const auto endpoint : {DailyGachaEndpoint, TierGachaEndpoint, UnlockAllEndpoint, ResetTimeoutsEndpoint}) {
        EXPECT_EQ(Ann.Send(endpoint), 400) << endpoint;
    }
    const BattleRequest bobsBattle{session, static_cast<int>(bob.Api.NewMatchmaking.BattleId())};
    for (const auto endpoint : {BattleStoreResultEndpoint, BattleQueryResultEndpoint, BattleRewardsEndpoint}) {
        EXPECT_EQ(Ann.Send(endpoint, bobsBattle), 400) << endpoint;
    }
    EXPECT_FALSE(Ann.Join(BattleType::Zoduvadiz, 5));
    EXPECT_EQ(Ann.Send(VideoGachaEndpoint, RequestBase{session.playerId, session.sessionId, bob.Api.Credentials().key}),
              412);
    EXPECT_EQ(Ann.Send(VideoGachaEndpoint, RequestBase{{"bob"}, session.sessionId, session.key}), 412);
    EXPECT_EQ(Ann.Holdings(), before);

    // Bob has the coins but not the points, so the half that he can pay must come back.
    const auto bobBefore = bob.Holdings();
    EXPECT_FALSE(bob.Buy(dadi, price));
    EXPECT_EQ(bob.Holdings(), bobBefore);
}

TEST_F(MetaGameTest, KeysStopAtTheCapAndBoxesComeBackInTime) {
    const int cap = Economy.GameModes[0].KeyCap;
    // One win more than fits under the cap: with a cap of 10 and 3 keys a win, 10 / 3 + 1 makes 4
    // wins and 12 keys, of which 10 may stay.
    for (int match = 0; match <= cap / Economy.Tiers[0].Win.Keys; ++match) {
        Ann.Play(Win);
    }
    EXPECT_EQ(Ann.Count("Key_TusselStadium"), cap);
    EXPECT_EQ(Ann.Send(DailyGachaEndpoint), 200);

    Clock.Advance(std::chrono::days(1));
    const auto resets =
        Ann.Await<std::optional<KeycapTimeoutResponse>>([&](auto done) { Ann.Api.AsyncQueryKeycapTimeouts(done); });
    EXPECT_THAT(resets->times, SizeIs(3));
    // What was earned towards the cap starts again from zero, while the keys still to be spent are
    // kept.
    EXPECT_EQ(Ann.Count("Key_TusselStadium"), 0);
    EXPECT_EQ(Ann.Config.Inventory.GachaKeyCount(), cap);
    EXPECT_EQ(Ann.Send(DailyGachaEndpoint), 200);
}

TEST_F(MetaGameTest, DebugModeUnlocksEverythingAndSeenFlagsAreEchoed) {
    RestartWith("DebugMode", true);
    for (const auto endpoint : {VideoGachaEndpoint, ResetTimeoutsEndpoint, VideoGachaEndpoint}) {
        EXPECT_EQ(Ann.Send(endpoint), 200) << endpoint;
    }
    Ann.Await<bool>([&](auto done) { Ann.Api.AsyncUnlockAll(done); });
    const ItemList hat{Ann.Config.Inventory.GetServerItem("Hat2_Vor")};
    Ann.Await<bool>([&](auto done) { Ann.Api.AsyncSetSeen(hat, done); });
    EXPECT_TRUE(Ann.Config.Inventory.TryGetItem("Hat2_Vor")->Seen);
    Ann.Await<bool>([&](auto done) { Ann.Api.AsyncSetUnseen(hat, done); });
    EXPECT_FALSE(Ann.Config.Inventory.TryGetItem("Hat2_Vor")->Seen);

    // The hat is unlocked before the loop, so as many purchases as it has levels go at least one
    // past the top. Only the final level is checked, not whether each purchase succeeded.
    for (int attempt = 0; attempt < Ann.Config.MaxHatLevel(); ++attempt) {
        Ann.Await<bool>([&](auto done) { Ann.Api.AsyncUnlockAll(done); });
        Ann.Buy(Ann.Some("Hat2_Vor", 1), Ann.PriceOf("Hat2_Vor"));
    }
    EXPECT_EQ(Ann.Count("Hat2_Vor"), Ann.Config.MaxHatLevel());
}

} // namespace
} // namespace tussel::test
