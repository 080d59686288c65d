/*
 * Checks the HUD's texts and badges against a running match: damage numbers, the match clock, coin
 * badges, team scores and player names. The tests write to the simulation's frame or raise one of
 * its events, step the match so that the HUD takes it up, and then read labels and images from the
 * current world. The helpers at the top find damage numbers by their object's name, either those
 * in view or also the inactive ones kept for reuse.
 */
#include "app/state/application_state.h"
#include "engine/ui/label.h"
#include "match/runner/player_informations.h"
#include "sim/state/events/events.h"
#include "view/hud/coin_count.h"
#include "view/hud/floating_texts.h"
#include "view/hud/scoreboard.h"
#include "view/support/shown_match.h"

#include <gtest/gtest.h>

namespace tussel {
namespace {

constexpr Color RED{1, 0, 0};

/// The damage numbers on screen, by their text and colour.
std::vector<std::pair<std::string, Color>> ShownNumbers() {
    std::vector<std::pair<std::string, Color>> shown;
    for (const Label* label : World::Current().FindAll<Label>()) {
        if (label->Owner().Name == "FloatingTextTop") {
            shown.emplace_back(label->Text, label->Tint);
        }
    }
    return shown;
}

/// Shown or waiting to be reused.
int NumberObjects() {
    // Searching inactive objects as well is what sets this count apart from ShownNumbers: a spent
    // number leaves that list but still counts here.
    return static_cast<int>(
        std::ranges::count_if(World::Current().FindAll<Label>(Search::IncludeInactive),
                              [](const Label* label) { return label->Owner().Name == "FloatingTextTop"; }));
}

/// Player 0 is the local one; the shadow is player 2's character, made by player 0.
class DamageNumbers : public testing::Test {
protected:
    DamageNumbers() {
        // The owner is what makes player 2 a shadow; the step afterwards lets the match run on
        // with it before any hit is raised.
        test::ShownMatch::Player(2).Fields.Owner = test::ShownMatch::Player(0).EntityRef();
        Match.Step();
    }

    void Hit(int victim, std::optional<int> dealer, int damage) {
        EventCharacterDamaged event;
        event.Character = test::ShownMatch::Player(victim).EntityRef();
        // With no dealer the event keeps its default reference, which stands for damage that no
        // character dealt.
        if (dealer) {
            event.DamageDealer = test::ShownMatch::Player(*dealer).EntityRef();
        }
        event.Damage = damage;
        test::ShownMatch::Raise(event);
        Match.Step();
    }

    test::ShownMatch Match{{{"Vevaz"}, {"Dadi"}, {"Vevaz"}, {"Dadi"}}};
};

TEST_F(DamageNumbers, ShowWhatThePlayerTakesInRedAndWhatThePlayerOrItsShadowDealsInWhite) {
    struct Case {
        const char* Name;
        int Victim;
        std::optional<int> Dealer;
        int Damage;
        std::vector<std::pair<std::string, Color>> Shown;
    };
    // Player 0 decides the outcome. As victim it gives red, as dealer white, and a hit by player 2
    // counts as its own through the owner set in the fixture. Players 1 and 3 among themselves
    // show nothing, nor does a hit of 0.
    const Case cases[] = {
        {"taken", 0, 1, 120, {{"120", RED}}},
        {"taken without a dealer", 0, std::nullopt, 40, {{"40", RED}}},
        {"dealt", 1, 0, 75, {{"75", Color::WHITE}}},
        {"dealt by the shadow", 3, 2, 30, {{"30", Color::WHITE}}},
        {"between others", 3, 1, 50, {}},
        {"without a dealer to another", 1, std::nullopt, 50, {}},
        {"nothing", 0, 1, 0, {}},
    };
    for (const Case& hit : cases) {
        // A second is longer than a number lasts, so the comparison below sees only this row's
        // number.
        Match.Run(1);
        Hit(hit.Victim, hit.Dealer, hit.Damage);
        EXPECT_EQ(ShownNumbers(), hit.Shown) << hit.Name;
    }
}

TEST_F(DamageNumbers, OverlappingNumbersTakeTheirOwnObjectsWhichAreReusedOnceSpent) {
    Hit(1, 0, 10);
    // The first number is only one step old here and still on screen, so the second cannot take
    // over its object.
    Hit(1, 0, 20);
    EXPECT_EQ(ShownNumbers().size(), 2u);
    const int made = NumberObjects();
    EXPECT_EQ(made, 2);

    Match.Run(0.7);
    EXPECT_TRUE(ShownNumbers().empty()) << "a number lasts 0.65 s";
    Hit(1, 0, 30);
    EXPECT_EQ(ShownNumbers(), (std::vector<std::pair<std::string, Color>>{{"30", Color::WHITE}}));
    // The third number shows in one of the two spent objects, so the total stays at 2.
    EXPECT_EQ(NumberObjects(), made);
}

TEST(MatchClock, CountsDownInMinutesAndSecondsAndTurnsRedForTheLastHalfMinute) {
    test::ShownMatch match;
    Label& clock = *World::Current().Find<GameModeTimer>()->ClockText;
    // Taken before the first row sets the timer, as the colour to compare with later.
    const Color running = clock.Tint;
    struct Case {
        float Left;
        const char* Shown;
        bool Red;
    };
    // Part seconds round up: 125.5 counts as 126 and reads 02:06. At 30.5 the clock reads 00:31
    // and keeps its colour, while exactly 30 is already red. A negative rest reads as zero.
    for (const Case& left : {Case{125.5f, "02:06", false}, Case{65, "01:05", false}, Case{30.5f, "00:31", false},
                             Case{30, "00:30", true}, Case{9, "00:09", true}, Case{-2, "00:00", true}}) {
        test::ShownMatch::Frame().GetGameModeEntity()->GetGameModeBase()->MatchTimer = Fixed::FromFloat(left.Left);
        match.Step();
        EXPECT_EQ(clock.Text, left.Shown) << left.Left;
        EXPECT_EQ(clock.Tint != running, left.Red) << left.Left;
    }
}

/// The largest size that each player's coin badge reaches while the counts stay as given for that long.
std::vector<float> LargestBadges(test::ShownMatch& match, std::array<int, 2> counts, double seconds) {
    // Starting from 0 rather than 1 tells a player whose badge was not found from one whose badge
    // stayed at its normal size.
    std::vector<float> largest(2, 0);
    for (double time = 0; time < seconds; time += 1.0 / 60) {
        ArenaGameMode& mode =
            *test::ShownMatch::Frame().GetArenaGameMode(test::ShownMatch::Frame().Global().GameModeEntity);
        for (const int player : {0, 1}) {
            // Written again before each step, so the counts hold whatever the match does to them
            // in between. The array goes by entity index, not by player number.
            mode.Fields.CoinCounts[test::ShownMatch::Player(player).EntityIndex()] = counts[player];
        }
        match.Step();
        for (const CoinCount* counter : World::Current().FindAll<CoinCount>()) {
            for (const int player : {0, 1}) {
                if (counter->CharacterRef() == test::ShownMatch::Player(player).EntityRef()) {
                    largest[player] = std::max(largest[player], counter->CoinBackgroundImage->Owner().LocalScale().x);
                }
            }
        }
    }
    return largest;
}

TEST(CoinCounters, OnlyAPlayerWithMoreCoinsThanAnyOtherWigglesTwoSecondsAfterTheCountChanged) {
    test::ShownMatch match;
    EXPECT_EQ(LargestBadges(match, {5, 3}, 1.8), (std::vector<float>{1, 1})) << "a change holds the wiggle back";
    // The counts are the same as before, so this goes on from 1.8 s to 2.4 s after the change and
    // passes the two seconds at which the leader starts to wiggle.
    const std::vector<float> leading = LargestBadges(match, {5, 3}, 0.6);
    EXPECT_GT(leading[0], 1.2f);
    EXPECT_EQ(leading[1], 1);
    match.Run(1);
    // 4.5 s is more than twice the wait after a change, so a badge that stays at 1 is not merely
    // being held back.
    EXPECT_EQ(LargestBadges(match, {4, 4}, 4.5), (std::vector<float>{1, 1})) << "a tie has no leader";
    EXPECT_EQ(LargestBadges(match, {0, 0}, 4.5), (std::vector<float>{1, 1}));
}

TEST(TeamScores, ShowWhatEachTeamHasScoredSoFar) {
    test::ShownMatch match({{"Vevaz"}, {"Dadi"}}, "ZoduvAdizGameMode");
    const std::vector<WeakHandle<Label>>& shown = World::Current().Find<TeamScores>()->TeamScoreTexts;
    // Points add up per team: team 1 gets 2 and then 3, which makes 5. Team 2 has no label checked
    // here, and its 9 must not turn up in the other two.
    for (const auto& [team, points] : {std::pair{1, 2}, {0, 1}, {1, 3}, {2, 9}}) {
        EventAddScore scored;
        scored.TeamId = team;
        scored.Score = points;
        test::ShownMatch::Raise(scored);
        match.Step();
    }
    EXPECT_EQ(shown.at(0)->Text, "1");
    EXPECT_EQ(shown.at(1)->Text, "5");
}

TEST(PlayerNames, AReplayNamesItsPlayersByTheKiosksListAndEachKeepsItsFirstName) {
    test::ShownMatch match{{{"Vevaz"}, {"Dadi"}, {"Vevaz"}, {"Dadi"}}, "ArenaGameMode", [&] {
                               ApplicationState::Instance().CurrentMatchType = ApplicationState::MatchType::Replay;
                               PlayerInformations::Instance()->ReplayedPlayers = {
                                   {.Number = 0, .Name = "ANNA"}, {.Number = 1, .IsBot = true}, {.Number = 3}};
                           }};
    PlayerInformations& names = *PlayerInformations::Instance();
    const auto nameOf = [&](int player) { return names.GetPlayerName(test::ShownMatch::Player(player).EntityRef()); };

    EXPECT_EQ(nameOf(0), "ANNA (#0)");
    EXPECT_EQ(nameOf(1), "BOT #1");
    EXPECT_EQ(nameOf(2), "PLAYER #2") << "not on the list";
    EXPECT_EQ(nameOf(3), "PLAYER #3") << "on the list without a name";
    // Emptying the list shows that the name comes from what was kept at the first request, not
    // from a second look at the list.
    names.ReplayedPlayers.clear();
    EXPECT_EQ(nameOf(0), "ANNA (#0)");

    const EntityRefCharacter self = test::ShownMatch::Player(0).EntityRef();
    // The same slot with another version: the index is in use, but no character there answers to
    // this reference.
    const EntityRefCharacter gone{self.Index, self.Version + 1};
    EXPECT_EQ(names.GetPlayerName(gone), "");
    EXPECT_EQ(names.GetPlayerName(gone), "");
    EXPECT_EQ(match.Log.Count("Failed to find character from frame, giving empty name"), 2) << "never cached";
    match.Log.Clear();
}

} // namespace
} // namespace tussel
