/*
 * Checks the way from a finished match to the pages that show it. Some tests call the ordering,
 * scaling, formatting and decoding functions directly; the trophy counter and the page chain run
 * in a bare test world. The others need a shown match: TrackerOf writes win states into its frame,
 * and EndedFor builds the event that starts the results. OnlineResults hands that event to a
 * collector and answers its backend requests in turn, while Podium raises it and waits for the
 * results page, from which a tap leads to the statistics.
 */
#include "app/state/application_state.h"
#include "backend/meta_game_client.h"
#include "backend/protocol/endpoints.h"
#include "backend/protocol/messages.h"
#include "backend/protocol/wire.h"
#include "engine/render/texture.h"
#include "engine/ui/images.h"
#include "engine/ui/label.h"
#include "match/results/end_game_flow.h"
#include "match/results/results_collector.h"
#include "match/results/results_view.h"
#include "match/results/rewards_view.h"
#include "match/results/stats_view.h"
#include "match/runner/map_components.h"
#include "menus/catalog/game_mode_collection.h"
#include "menus/widgets/blur.h"
#include "net/connect_settings.h"
#include "sim/state/events/events.h"
#include "sim/state/frame.h"
#include "sim/state/records/character.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/scripted_http.h"
#include "support/test_world.h"
#include "view/hud/character_plate.h"
#include "view/support/shown_match.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A character as the display order sees it.
struct Seat {
    std::string Name;
    WinState State;
    bool Local = false;
    int Team = 0;
};

// Sorts a copy, since seats comes by value, and returns only the names, so that a test can compare
// the final order. The key function is all that SortCharacters gets to know of a Seat.
std::vector<std::string> Sorted(std::vector<Seat> seats, int localTeam) {
    ResultsCollector::SortCharacters<Seat>(
        seats,
        [](const Seat& seat) {
            return ResultsCollector::SortKey{seat.State, seat.Local, seat.Team};
        },
        localTeam);
    std::vector<std::string> names;
    names.reserve(seats.size());
    for (const Seat& seat : seats) {
        names.push_back(seat.Name);
    }
    return names;
}

TEST(ResultsOrder, PutsWinnersFirstThenTheLocalPlayerThenItsTeam) {
    constexpr WinState W = WinState::Win;
    constexpr WinState D = WinState::Draw;
    constexpr WinState L = WinState::Lose;
    EXPECT_THAT(Sorted({{"opponent", W, false, 1}, {"local", L, true, 0}, {"mate", W, false, 0}}, 0),
                ElementsAre("mate", "opponent", "local"));
    // Draws pass nobody of another result, and swap only for the local player or its team.
    EXPECT_THAT(Sorted({{"a", D, false, 1}, {"b", D, true, 1}}, 1), ElementsAre("b", "a"));
    // No local player here: b goes first because its team equals the localTeam argument, 0. In the
    // next case both have that team, so their order stays.
    EXPECT_THAT(Sorted({{"a", D, false, 1}, {"b", D, false, 0}}, 0), ElementsAre("b", "a"));
    EXPECT_THAT(Sorted({{"a", D, false, 0}, {"b", D, false, 0}}, 0), ElementsAre("a", "b"));
    // Not a plain ranking of win, draw and lose: the win is kept from passing the draw and the
    // draw from passing the lose, so the list stays as given, with the winner last.
    EXPECT_THAT(Sorted({{"lose", L, false, 1}, {"draw", D, false, 0}, {"win", W, false, 1}}, 0),
                ElementsAre("lose", "draw", "win"));
}

TEST(ResultsOrder, StopsAtAMissingCharacter) {
    std::vector<int> seats{2, 0, 1};
    // Seat 0 yields an empty key and stands for the missing character. Seat 1 is the local winner
    // and would move to the front, but the sort returns false and leaves 2, 0, 1 as they were.
    const auto key = [](const int& seat) {
        return seat == 0 ? ResultsCollector::SortKey{} : ResultsCollector::SortKey{WinState::Win, seat == 1, 0};
    };
    EXPECT_FALSE(ResultsCollector::SortCharacters<int>(seats, key, 0));
    EXPECT_THAT(seats, ElementsAre(2, 0, 1));
}

TEST(ResultsOrder, ConvertsBetweenWinStatesAndOutcomes) {
    EXPECT_EQ(ResultsCollector::ToOutcome(WinState::Win), BattleOutcome::Win);
    EXPECT_EQ(ResultsCollector::ToOutcome(WinState::Draw), BattleOutcome::Draw);
    EXPECT_EQ(ResultsCollector::ToOutcome(WinState::Lose), BattleOutcome::Lose);
    // A value outside the three named ones becomes Lose; the same holds in the other direction
    // below.
    EXPECT_EQ(ResultsCollector::ToOutcome(static_cast<WinState>(9)), BattleOutcome::Lose);
    EXPECT_EQ(ResultsCollector::ToWinState(BattleOutcome::Draw), WinState::Draw);
    EXPECT_EQ(ResultsCollector::ToWinState(BattleOutcome::Lose), WinState::Lose);
    EXPECT_EQ(ResultsCollector::ToWinState(static_cast<BattleOutcome>(9)), WinState::Lose);
}

TEST(ResultsPage, ScalesTheTopPlacesOfWinnersAndKeepsTheTeamSpotOnThePlates) {
    EXPECT_EQ(ResultsView::ScaleFor(WinState::Win, 0, true), ResultsView::WIN_SCALE);
    // With the last argument true, only place 0 of these winners gets the win scale; with false,
    // place 1 gets it as well and place 2 is the first to fall to the defeat scale.
    EXPECT_EQ(ResultsView::ScaleFor(WinState::Win, 1, true), ResultsView::DEFEAT_SCALE);
    EXPECT_EQ(ResultsView::ScaleFor(WinState::Win, 1, false), ResultsView::WIN_SCALE);
    EXPECT_EQ(ResultsView::ScaleFor(WinState::Win, 2, false), ResultsView::DEFEAT_SCALE);
    EXPECT_EQ(ResultsView::ScaleFor(WinState::Draw, 0, true), ResultsView::DRAW_SCALE);
    // A local player at the last place has no plate after it.
    EXPECT_EQ(ResultsView::TeamSpotPlates(3), std::pair(3, 3));
    // The pair is the local place and the one after it, held at the last place, 3: so 2 gives (2,
    // 3) and 3 gives (3, 3).
    EXPECT_EQ(ResultsView::TeamSpotPlates(2), std::pair(2, 3));
}

TEST(StatisticsPage, ShowsEachStatisticWithItsLabelAndSign) {
    using Type = GameModeData::StatType;
    const StatsTrackerFields tracker{.Kills = 3,
                                     .Deaths = 2,
                                     .DamageDealt = Fixed(5) / Fixed(2),
                                     .MaxCoinsCollected = 3,
                                     .CoinsDropped = 2,
                                     .Goals = 0};
    const std::tuple<Type, const char*, const char*> cases[] = {
        {Type::Kills, "KILLS", "3"},
        {Type::Deaths, "KOs", "2"},
        {Type::DamageDealt, "DAMAGE DEALT", "2.5"},
        {Type::ArenaCoins, "COINS", "7"},
        {Type::MaxCoinsCollected, "MAX COINS COLLECTED", "+3"},
        {Type::CoinsDropped, "COINS DROPPED", "-2"},
        {Type::Goals, "GOALS", "0"},
    };
    for (const auto& [type, label, value] : cases) {
        const auto stat = StatsView::StatFor(type, tracker, 7);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->Label, label);
        EXPECT_EQ(stat->RowText(), value) << label;
    }
    // Zero carries no sign, even for a statistic that shows a plus when positive.
    EXPECT_EQ(StatsView::StatFor(Type::MaxCoinsCollected, {}, 0)->RowText(), "0");
    EXPECT_FALSE(StatsView::StatFor(static_cast<Type>(42), tracker, 0));
}

Item Reward(std::int16_t category, std::int16_t subcategory, std::int64_t value) {
    return {.type = {category, subcategory}, .value = value};
}

struct RewardDecoding : testing::Test {
    test::LogCapture Log;
    const std::map<ItemType, std::string> Names{{{1, 0}, "Coin"},         {{2, 1}, "Trophy_Vevaz"},
                                                {{2, 2}, "Trophy_Dadi"},  {{3, 1}, "Key_TusselStadium"},
                                                {{800, 5}, "RoadStep_5"}, {{7, 7}, "Gem"}};
    // Passes one fixed character, so Trophy_Vevaz counts as a trophy reward while Trophy_Dadi is
    // an unexpected item. Names turns each (category, subcategory) pair into the item name.
    RewardsView::Decoded Decode(const ItemList& rewards) const {
        return RewardsView::DecodeRewards(rewards, "Character_Vevaz", Names);
    }
};

TEST_F(RewardDecoding, TellsTrophiesCoinsAndKeysApart) {
    // The id (501, -1) is missing from Names, yet it counts as meta keys and logs nothing, apart
    // from the keys of (3, 1). The road step (800, 5) is accepted without an error.
    const auto decoded =
        Decode({Reward(501, -1, 3), Reward(3, 1, 3), Reward(1, 0, 40), Reward(2, 1, 8), Reward(800, 5, 1)});
    EXPECT_EQ(decoded.Coins, 40);
    EXPECT_EQ(decoded.Keys, 3);
    EXPECT_EQ(decoded.MetaKeys, 3);
    EXPECT_EQ(decoded.Trophies, 8);
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(RewardDecoding, LogsWhatItCannotPlaceAndKeepsTheFirstOfEachKind) {
    const auto decoded =
        Decode({Reward(1, 0, 10), Reward(1, 0, 20), Reward(2, 2, 5), Reward(9, 9, 1), Reward(7, 7, 2)});
    // The second coin reward is neither added nor put in place of the first: 10 remains, not 30 or
    // 20.
    EXPECT_EQ(decoded.Coins, 10);
    EXPECT_FALSE(decoded.Trophies);
    EXPECT_THAT(Log.Errors(),
                ElementsAre(HasSubstr("More than one instance of Coin"), HasSubstr("Unexpected item \"Trophy_Dadi\""),
                            HasSubstr("Unable to resolve reward with id (9, 9)"),
                            HasSubstr("Unexpected item \"Gem\"")));
}

struct TrophyCount : testing::Test {
    test::TestWorld Game;
    TrophyIncreaseAnimation& Animation = Game->Scene().AddChild("trophies").Add<TrophyIncreaseAnimation>();

    // Plays the animation frame by frame to its end and returns the total then shown. The frame ==
    // 0 clause makes sure of at least one step, as counting need not have begun right after the
    // setup; the cap of 600 frames ends the loop if the count never finishes.
    int CountTo(int current, int change) {
        Animation.AnimationDelay = 0;
        Animation.SetupInitialTrophyValues(current, change);
        for (int frame = 0; frame < 600 && (Animation.IsCounting() || frame == 0); ++frame) {
            Game.Step();
        }
        return Animation.ShownTrophies();
    }
};

TEST_F(TrophyCount, CountsFromTheOldTotalToTheNewOne) {
    EXPECT_EQ(CountTo(100, 8), 108);
    EXPECT_EQ(CountTo(100, -8), 92);
    // 3 - 8 would be -5; the shown total stops at 0.
    EXPECT_EQ(CountTo(3, -8), 0);
}

TEST_F(TrophyCount, FinishesAtOnceWhereTimeOrLengthIsZero) {
    Animation.Length = 0;
    Animation.NewTrophiesMovingTime = 0;
    EXPECT_EQ(CountTo(100, 8), 108);
    EXPECT_EQ(CountTo(50, 0), 50);
}

TEST_F(TrophyCount, StartsWhenShownAfterItsValuesArrived) {
    Animation.Owner().SetActive(false);
    Animation.AnimationDelay = 0;
    Animation.SetupInitialTrophyValues(10, 5);
    Game.Step();
    EXPECT_FALSE(Animation.IsCounting());
    Animation.Owner().SetActive(true);
    // Waits for the shown total instead of IsCounting, which was false before the count too and so
    // could not tell a finished count from one not begun.
    for (int frame = 0; frame < 600 && Animation.ShownTrophies() != 15; ++frame) {
        Game.Step();
    }
    EXPECT_EQ(Animation.ShownTrophies(), 15);
}

/// Counts what the chain does to it.
class CountingPage final : public EndGamePage {
public:
    int Entered = 0;
    int Exited = 0;

private:
    void OnPageEnter() override { ++Entered; }
    void OnPageExit() override { ++Exited; }
    void OnPageUpdate() override {}
};

TEST(EndGamePages, AdvanceOncePerEntryHoweverOftenTheyAreTappedOrTimedOut) {
    test::TestWorld game;
    CountingPage& first = game->Scene().AddChild("first").Add<CountingPage>();
    CountingPage& second = game->Scene().AddChild("second").Add<CountingPage>();
    second.Owner().SetActive(false);
    first.NextPage = second;
    first.MoveAutomaticallyToNextView = true;
    first.TimeToMoveAutomaticallyToNextView = 0.5f;
    first.Enter();
    first.IgnoreInputs = true;
    first.OnPointerClick();
    EXPECT_EQ(first.Exited, 0);
    first.IgnoreInputs = false;
    // Two taps and a direct call in a row count as one advance: the first of them uses up the
    // entry.
    first.OnPointerClick();
    first.OnPointerClick();
    first.MoveToNextEndGamePage();
    EXPECT_EQ(first.Exited, 1);
    EXPECT_EQ(second.Entered, 1);
    EXPECT_FALSE(first.Owner().IsActive());
    // Entered again, it may advance again.
    first.Owner().SetActive(true);
    first.Enter();
    // No tap this time: the timer of 0.5 runs out within the run of 1 and moves the page on by
    // itself.
    game.Run(1);
    EXPECT_EQ(first.Exited, 2);
    EXPECT_EQ(second.Entered, 2);
}

TEST(TrophyAnchor, GoesByTheCountOfDigits) {
    // The index is the count of digits less one, held at the last of the anchors: 100 has three
    // digits and gives 2, 123456 would give 5 and is held at 3, and 0 counts as one digit.
    EXPECT_EQ(TrophyIncreaseAnimation::AnchorFor(100, 4), 2);
    EXPECT_EQ(TrophyIncreaseAnimation::AnchorFor(7, 4), 0);
    EXPECT_EQ(TrophyIncreaseAnimation::AnchorFor(0, 4), 0);
    EXPECT_EQ(TrophyIncreaseAnimation::AnchorFor(123456, 4), 3);
}

/// The end of a shown match in which each player is a team of its own.
EventMatchEnded EndedFor(int players) {
    EventMatchEnded event;
    event.Results.PlayerCount = players;
    event.Results.TeamCount = players;
    for (int player = 0; player < players; ++player) {
        event.Results.CharacterMatchResultsList[player].CharacterRef = test::ShownMatch::Player(player).EntityRef();
    }
    return event;
}

// Goes from the player's character to its tracker reference and looks that up in the current
// frame. The result is a reference into the frame itself, so writing through it changes what the
// results are later read from.
StatsTrackerFields& TrackerOf(int player) {
    return test::ShownMatch::Frame()
        .GetStatsTracker(EntityRefStatsTracker(test::ShownMatch::Player(player).Fields.StatsTracker))
        ->Fields;
}

/// A match played through to its end, whose talk with the backend the test answers itself.
struct OnlineResults : testing::Test {
    // Declared first because the collector below is added to the current world, which the match
    // provides.
    test::ShownMatch Match{{{"Vevaz"}, {"Dadi"}}};
    test::ScriptedHttp Http{[] { MetaGameClient::Instance().Update(); }};
    ResultsCollector& Collector = World::Current().Scene().AddChild("Collector").Add<ResultsCollector>();

    OnlineResults() {
        // The game made its client for an address of its own; this one talks to the script.
        if (MetaGameClient::HasInstance()) {
            MetaGameClient::Instance().Owner().Destroy();
            Match.Step();
        }
        WorldLocal<ConnectSettings>().Backend = {
            .Transport = Transport::Http, .Host = "127.0.0.1", .Port = Http.Port()};
        ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Online;
    }
    // The match type is shared application state; setting it back keeps later tests from running
    // as online matches.
    ~OnlineResults() override { ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Practice; }

    // Takes the expected request from the script, replies with status 200 and then pumps the
    // client, whose updates bring the reply in. The caller names the condition that shows it has
    // arrived.
    void Answer(std::string_view request, const std::string& body, const std::function<bool()>& done) {
        Http.Take(request).Reply(200, body);
        test::PumpUntil([&] {
            MetaGameClient::Instance().Update();
            return done();
        });
    }
    static std::string Coins(std::int64_t amount) {
        BattleGetRewardsResponse reply;
        reply.items = ItemList{{.type = {1, 0}, .value = amount}};
        return Protocol::Encode(reply);
    }
};

TEST_F(OnlineResults, ShowTheBackendsWordOnWhoWonAndOnlyThisMatchsRewards) {
    MetaGameClient& backend = MetaGameClient::Instance();
    // An earlier match's rewards that no page read.
    backend.SendBattleRewardsRequest();
    // These 5 coins stay unread; the check at the end finds 40 in a list of one, so new rewards
    // replace old ones instead of joining them.
    Answer(Protocol::BattleRewardsEndpoint, Coins(5), [&] { return backend.HavePendingBattleRewards(); });
    ASSERT_EQ(backend.BattleRewards().size(), 1u);

    TrackerOf(0).WinningState = WinState::Win;
    TrackerOf(1).WinningState = WinState::Lose;
    std::optional<ResultsCollector::Results> shown;
    Collector.CollectResults(EndedFor(2),
                             [&](const ResultsCollector::Results& results, const auto&) { shown = results; });
    BattleQueryResultsResponse said;
    // The backend contradicts the match for player 0, Draw against Win, and agrees on player 1,
    // which is why one error is expected below.
    said.results = {{{"0"}, BattleOutcome::Draw}, {{"1"}, BattleOutcome::Lose}};
    Answer(Protocol::BattleQueryResultEndpoint, Protocol::Encode(said), [&] { return shown.has_value(); });
    Answer(Protocol::BattleRewardsEndpoint, Coins(40), [&] { return backend.HavePendingBattleRewards(); });

    ASSERT_EQ(shown->Characters.size(), 2u);
    EXPECT_EQ(shown->Characters[0].CharacterRef, EntityHandle(test::ShownMatch::Player(0).EntityRef()));
    EXPECT_EQ(shown->Characters[0].State, WinState::Draw);
    EXPECT_EQ(TrackerOf(0).WinningState, WinState::Win);
    EXPECT_THAT(Match.Log.Errors(), ElementsAre(HasSubstr("differs from Sim for player 0 (meta: Draw, sim: Win)")));
    Match.Log.Clear();
    ASSERT_EQ(backend.BattleRewards().size(), 1u);
    EXPECT_EQ(backend.BattleRewards()[0].value, 40);
    EXPECT_EQ(Collector.ResultsRequestsSent(), 1);
}

TEST_F(OnlineResults, AskElevenTimesWhileIncompleteOnceOnAFailureAndThenForTheRewardsOnce) {
    BattleQueryResultsResponse incomplete;
    // Names one of the two players, so a reply with status 200 still counts as unfinished and is
    // asked for again.
    incomplete.results = {{{"0"}, BattleOutcome::Win}};
    const struct {
        int Status;
        std::string Body;
        int Queries;
    } cases[] = {
        {412, "{}", 1 + ResultsCollector::MAX_RESULTS_RETRY_COUNT},
        {200, Protocol::Encode(incomplete), 1 + ResultsCollector::MAX_RESULTS_RETRY_COUNT},
        {500, "{}", 1},
    };
    for (const auto& [status, body, queries] : cases) {
        ResultsCollector& collector = World::Current().Scene().AddChild("Collector").Add<ResultsCollector>();
        int calls = 0;
        collector.CollectResults(EndedFor(2), [&](const auto&, const auto&) { ++calls; });
        for (int query = 1; query <= queries; ++query) {
            Http.Take(Protocol::BattleQueryResultEndpoint).Reply(status, body);
            // After reply number n this waits for request n + 1 or for the callback. The last
            // reply brings no further request, so there the callback ends the wait.
            Match.RunUntil([&] { return collector.ResultsRequestsSent() > query || calls > 0; });
        }
        EXPECT_EQ(collector.ResultsRequestsSent(), queries) << status;
        // Even without usable results the callback comes, and once; the rewards are then asked for
        // all the same.
        EXPECT_EQ(calls, 1) << status;
        Answer(Protocol::BattleRewardsEndpoint, Coins(1),
               [] { return MetaGameClient::Instance().HavePendingBattleRewards(); });
        EXPECT_THAT(Match.Log.Errors(), testing::Contains(HasSubstr("Unable to receive battle results"))) << status;
        Match.Log.Clear();
        collector.Owner().Destroy();
    }
}

/// A match of four just ended, two won and two lost, and the results page shows them.
struct Podium : testing::Test {
    test::ShownMatch Match{{{"DevuRavov"}, {"Vevaz"}, {"Dadi"}, {"Vor"}}};

    Podium() {
        for (int player = 0; player < 4; ++player) {
            // Must be written before the end is raised, since the results are built from these
            // states.
            TrackerOf(player).WinningState = player < 2 ? WinState::Win : WinState::Lose;
        }
        test::ShownMatch::Raise(EndedFor(4));
        Match.RunUntil([] {
            const ResultsView* page = World::Current().Find<ResultsView>();
            return page && page->IsActiveAndEnabled();
        });
    }
};

TEST_F(Podium, LeavesTheRingsAndTheArrowOfTheMatchBehind) {
    for (int player = 0; player < 4; ++player) {
        EXPECT_FALSE(test::ShownMatch::View(player).FindInChildren<CharacterPlate>()) << "player " << player;
    }
}

/// The arena frozen and blurred behind the results, and the results behind the statistics.
TEST_F(Podium, ShowsWhatWasOnScreenBlurredBehindEachPage) {
    ResultsView& results = *World::Current().Find<ResultsView>();
    // Reads the blur's picture back as pixels, or gives nothing if the blur or its source is
    // missing. The cast holds only while the source of a blur is a render texture.
    const auto still = [](const WeakHandle<Blur>& blur) -> std::optional<Picture> {
        if (!blur || !blur->UiImage->Source) {
            return std::nullopt;
        }
        return static_cast<RenderTexture&>(*blur->UiImage->Source).ReadPixels();
    };
    const std::optional<Picture> arena = still(results.ResultsViewBlur);
    ASSERT_TRUE(arena);
    EXPECT_FALSE(still(results.StatsViewBlur));
    // Tells a real picture from one flat colour by comparing with the first pixel; an empty
    // picture does not vary either.
    const auto varies = [](const Picture& picture) {
        return std::ranges::any_of(picture.Pixels, [&](const Pixel& pixel) { return pixel != picture.Pixels.front(); });
    };
    EXPECT_TRUE(varies(*arena));

    // Taps are ignored for a while after the page opens, so the click must come after that span;
    // 0.1 is the margin.
    Match.Run(EndGameFlow::IGNORE_TAPS_FOR + 0.1);
    results.OnPointerClick();
    // Read without a step in between, so the picture must be taken during the click itself.
    const std::optional<Picture> page = still(results.StatsViewBlur);
    ASSERT_TRUE(page);
    EXPECT_TRUE(varies(*page));
    EXPECT_FALSE(page->Pixels == arena->Pixels);
}

/// The box at a card's foot holds the mode's own score beside its icon, in every mode that has a statistics page.
TEST_F(Podium, FillsEachCardsResultBoxWithTheModesScore) {
    Match.Run(EndGameFlow::IGNORE_TAPS_FOR + 0.1);
    World::Current().Find<ResultsView>()->OnPointerClick();
    const std::vector<StatsCard*> cards = World::Current().FindAll<StatsCard>();
    ASSERT_EQ(cards.size(), 4u);
    for (const StatsCard* card : cards) {
        EXPECT_THAT(card->ResultValue->Text, testing::MatchesRegex("[0-9]+"));
        EXPECT_EQ(card->ResultIcon->Source.Name(), "coin");
    }
    // Looks at the whole collection, not at the match on show: a mode either lists no statistics
    // or fills exactly the rows of a card.
    for (const GameModeData& mode : GameModeCollection::Current().GameModes()) {
        if (!mode.VisibleStats.empty()) {
            EXPECT_EQ(mode.VisibleStats.size(), static_cast<std::size_t>(StatsCard::NUMBER_OF_STATS)) << mode.ID;
        }
    }
}

/// A mode whose result is a signed statistic: the rows show the sign before the number, the box the number alone.
TEST(StatisticsPage, ItsResultBoxShowsTheNumberWithoutTheRowsSign) {
    using Type = GameModeData::StatType;
    // Outlives the match, whose scene keeps pointing at it.
    GameModeData mode;
    test::ShownMatch match{{{"DevuRavov"}, {"Vevaz"}}};
    // A copy, so the edits below leave the mode that the match came with as it is.
    mode = *TusselMapData::CurrentMode();
    mode.VisibleStats = {Type::Kills, Type::Deaths, Type::DamageDealt, Type::CoinsDropped, Type::MaxCoinsCollected};
    TusselMapData::Instance()->GameMode = &mode;
    for (int player = 0; player < 2; ++player) {
        TrackerOf(player).WinningState = player == 0 ? WinState::Win : WinState::Lose;
        TrackerOf(player).CoinsDropped = 2;
        TrackerOf(player).MaxCoinsCollected = 7;
    }
    test::ShownMatch::Raise(EndedFor(2));
    match.RunUntil([] {
        const ResultsView* page = World::Current().Find<ResultsView>();
        return page && page->IsActiveAndEnabled();
    });
    match.Run(EndGameFlow::IGNORE_TAPS_FOR + 0.1);
    World::Current().Find<ResultsView>()->OnPointerClick();
    const std::vector<StatsCard*> cards = World::Current().FindAll<StatsCard>();
    ASSERT_EQ(cards.size(), 2u);
    for (const StatsCard* card : cards) {
        // Index 3 is CoinsDropped in the list above. The box shows MaxCoinsCollected, whose own
        // row would read "+7".
        EXPECT_EQ(card->StatValues[3]->Text, "-2");
        EXPECT_EQ(card->ResultValue->Text, "7");
    }
}

/// The statistics page takes each portrait as a still, some 2 s after the results page set the characters cheering or
/// sulking. A loop that turns a head away then leaves a card without a face.
TEST_F(Podium, KeepsEveryHeadUprightFromWhenThePortraitsCanBeTaken) {
    // After this span a tap is accepted, so the check starts at the earliest moment at which the
    // statistics page can open.
    Match.Run(EndGameFlow::IGNORE_TAPS_FOR);
    // Longer than any loop of a win or a loss.
    for (int frame = 0; frame < 240; ++frame) {
        Match.Step();
        for (int player = 0; player < 4; ++player) {
            const SceneObject* head = test::ShownMatch::View(player).FindDescendant("Skeleton_Head");
            ASSERT_TRUE(head);
            // The y of the head's turned up axis is 1 when upright and 0 when lying flat; above
            // 0.5 means a tilt of less than 60 degrees.
            EXPECT_GT((head->Rotation() * Axis::UP).y, 0.5f) << "player " << player << " at frame " << frame;
        }
    }
}

} // namespace
} // namespace tussel
