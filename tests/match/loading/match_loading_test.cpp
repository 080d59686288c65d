/*
 * Checks how the loading screen turns matched players into an order, a bot level, network records
 * and a row of portraits. The first tests call functions that depend on their arguments alone. The
 * record tests need a test world and follow a player from the matched list through a slot into the
 * record that is sent. The last one builds a row of portraits from small view functions and reads
 * names, tints and visibility back from the scene.
 */
#include "backend/protocol/values.h"
#include "engine/ui/row_layout.h"
#include "match/loading/item_selection.h"
#include "match/loading/match_loading_page.h"
#include "match/loading/player_records.h"
#include "menus/characters/character_circle.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using Info = MatchLoadingPage::CharacterInformation;
using testing::ElementsAre;

// Reduces the entries to their names, so that a failed comparison prints a readable order.
std::vector<std::string> Order(const std::vector<Info>& entries) {
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Info& entry : entries) {
        names.push_back(entry.Name);
    }
    return names;
}

TEST(MatchLoadingOrder, PutsTheLocalPlayerFirstThenMatesThenTheOthersReversed) {
    const std::vector<Info> matched{{.Name = "A", .TeamId = 1},
                                    {.Name = "me", .IsLocalCharacter = true, .TeamId = 0},
                                    {.Name = "B", .TeamId = 0},
                                    {.Name = "C", .TeamId = 1}};
    // B shares team 0 with the local player and follows directly. A and C are opponents, and the
    // later of them comes first.
    EXPECT_THAT(Order(MatchLoadingPage::SortCharacters(matched)), ElementsAre("me", "B", "C", "A"));
    // Without a local player, everybody is placed from the back.
    const std::vector<Info> strangers{{.Name = "A", .TeamId = 0}, {.Name = "B", .TeamId = 1}, {.Name = "C"}};
    EXPECT_THAT(Order(MatchLoadingPage::SortCharacters(strangers)), ElementsAre("C", "B", "A"));
    // An empty list is allowed and stays empty.
    EXPECT_TRUE(MatchLoadingPage::SortCharacters({}).empty());
}

TEST(MatchLoadingOrder, ChoosesTheBotsLevelByTheLowestPlayer) {
    // A threshold belongs to the harder level: with 5 and 10, level 4 is easy, 5 to 9 are medium
    // and 10 is hard.
    const std::pair<int, BotDifficulty> cases[] = {
        {1, BotDifficulty::Easy},
        {4, BotDifficulty::Easy},
        {5, BotDifficulty::Medium},
        {9, BotDifficulty::Medium},
        {10, BotDifficulty::Hard},
        // No cards at all.
        {std::numeric_limits<int>::max(), BotDifficulty::Hard},
    };
    for (const auto& [level, difficulty] : cases) {
        EXPECT_EQ(MatchLoadingPage::DifficultyFor(level, 5, 10), difficulty) << level;
    }
}

TEST(PlayerRecords, GivesBackendBotsTheirCharacterBySubcategory) {
    // Subcategories 2 to 5 have characters of their own. 1 and 7 lie on either side of that range
    // and show the fallback.
    const std::pair<int, const char*> cases[] = {{2, "Character_Dadi"},   {3, "Character_Vor"},
                                                 {4, "Character_Daroro"}, {5, "Character_DevuRavov"},
                                                 {1, "Character_Vevaz"},  {7, "Character_Vevaz"}};
    for (const auto& [subcategory, character] : cases) {
        EXPECT_EQ(PlayerRecords::BotCharacterId(subcategory), character);
    }
}

// The number is the player's numeric id within the battle. It is independent of the slot and of
// the position in the list.
BattleQueueInfo Matched(std::string id, std::int16_t number, std::int16_t team) {
    return {.user = {.uid = {std::move(id)}}, .character = 3, .team = team, .number = number};
}

TEST(PlayerRecords, SendsTheOwnRecordThenAsManyBackendBotsAsThereAreSlots) {
    test::TestWorld world;
    const std::vector<Info> players{{.PlayerId = "", .UniquePlayerNumericId = 2}};
    // The entry with number 2 is this device's own player, who stands between the bots in the list
    // but must take the first slot. There are three bots for the two remaining slots, so the last
    // one gets no record.
    const std::vector<BattleQueueInfo> matched{Matched("bot-a", 1, 1), Matched("", 2, 0), Matched("bot-b", 3, 1),
                                               Matched("bot-c", 4, 0)};
    const PlayerRecords::Choice choice{.CharacterId = "Dadi"};
    const std::vector<int> slots{0, 1, 2};
    const auto records = PlayerRecords::NetworkRecords(slots, choice, players, matched, 0);
    // Asserted rather than expected, because the lines below index the records.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Record.PlayerNumericId, 2);
    EXPECT_EQ(records[0].Record.SessionKey, "");
    EXPECT_FALSE(records[0].Record.IsBot);
    // Slot 2 gets number 3, not 2: the own player is passed over in the list, and the bots keep
    // the numbers they were matched with.
    for (const auto& [slot, id, number] : {std::tuple{1, "bot-a", 1}, std::tuple{2, "bot-b", 3}}) {
        const auto& [index, record] = records[slot];
        EXPECT_EQ(index, slot);
        EXPECT_EQ(record.PlayerId, id);
        EXPECT_EQ(record.PlayerNumericId, number);
        EXPECT_EQ(record.TeamId, 1);
        EXPECT_EQ(record.CharacterLevel, 1);
        // The client's bot runner plays it through the slot, not the simulation's bot system.
        EXPECT_FALSE(record.IsBot);
    }
    // A device without bot slots sends only its own.
    EXPECT_EQ(PlayerRecords::NetworkRecords(std::span(slots).first(1), choice, players, matched, 0).size(), 1u);
}

TEST(PlayerRecords, LocalSlotsTakeTurnsInTeamsAndAllButTheFirstAreBots) {
    test::TestWorld world;
    const std::vector<int> slots{0, 1, 2, 3};
    // The 2 is the number of teams, so slots 0 to 3 fall into teams 0, 1, 0, 1. The last argument
    // decides whether the slots after the first become bots; with false, checked at the end, none
    // does.
    const auto records = PlayerRecords::LocalRecords(slots, {.CharacterId = "Dadi"}, 2, true);
    ASSERT_EQ(records.size(), 4u);
    std::vector<int> teams;
    std::vector<bool> bots;
    for (const auto& [index, record] : records) {
        teams.push_back(record.TeamId);
        bots.push_back(record.IsBot);
    }
    EXPECT_THAT(teams, ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(bots, ElementsAre(false, true, true, true));
    EXPECT_THAT(
        PlayerRecords::LocalRecords(slots, {.CharacterId = "Dadi"}, 2, false),
        testing::Each(testing::Field(&PlayerRecords::Addressed::Record, testing::Field(&RuntimePlayer::IsBot, false))));
}

TEST(VersusRow, FramesEachPortraitBySideAndShowsOnlyTheReadyPlayersMarks) {
    test::TestWorld world;
    static constexpr Color LOCAL = Color::Hex(0x00ff00), MATE = Color::Hex(0x0000ff), OPPONENT = Color::Hex(0xff0000);
    // Static, so that the view functions below can use these colours without capturing them.
    static constexpr Color LOCAL_READY = Color::Hex(0xffd700), READY = Color::Hex(0x00aa00);
    auto& row = world.Scene().AddChild("Row").Add<RowLayout>();
    auto& versus = world.Scene().AddChild("Versus").Add<ItemSelectionCharacterVersusManager>();
    versus.LayoutGroupParent = row;
    // Builds just the parts that the row touches: a frame to tint and a ready mark. The mark
    // starts in the general ready colour, and the row has to replace it for the local player.
    versus.CharacterCircleView = [](SceneObject& root) -> CharacterCircle& {
        auto& circle = root.Add<CharacterCircle>();
        circle.Circle = root.AddChild("Circle").Add<Image>();
        auto& mark = root.AddChild("Ready").Add<Image>();
        mark.Tint = READY;
        circle.ReadyText = mark;
        circle.LocalReadyColor = LOCAL_READY;
        return circle;
    };
    // Works whether or not the object already has a transform of this kind.
    versus.VsTextView = [](SceneObject& root) -> RectTransform& { return root.GetOrAdd<RectTransform>(); };
    versus.LocalCircle = LOCAL;
    versus.FriendlyCircle = MATE;
    versus.EnemyCircle = OPPONENT;

    // The last two share id 3 on purpose. That is logged once, and both still get a portrait.
    const std::vector<Info> players{{.UniquePlayerNumericId = 1, .IsLocalCharacter = true, .TeamId = 0},
                                    {.UniquePlayerNumericId = 2, .TeamId = 0},
                                    {.UniquePlayerNumericId = 3, .TeamId = 1},
                                    {.UniquePlayerNumericId = 3, .TeamId = 1}};
    // Has to exist before the setup, which is where the duplicate id is logged.
    test::LogCapture log;
    versus.Setup(players, 2);
    EXPECT_EQ(log.Count("uniqueness of player id"), 1);

    std::vector<std::string> names;
    std::vector<Color> frames;
    std::vector<Color> marks;
    // The children come in display order. The "vs" between the teams has no circle, so it adds a
    // name but no colours, which leaves five names and four tints.
    for (const auto& child : row.Owner().Children()) {
        names.push_back(child->Name);
        if (const auto* circle = child->Find<CharacterCircle>()) {
            frames.push_back(circle->Circle->Tint);
            marks.push_back(circle->ReadyText->Tint);
            // The marks already have their colours after the setup but stay hidden until their
            // player is ready.
            EXPECT_FALSE(circle->ReadyText->Owner().IsActive());
        }
    }
    EXPECT_THAT(names, ElementsAre("Portrait", "Portrait", "vs", "Portrait", "Portrait"));
    EXPECT_THAT(frames, ElementsAre(LOCAL, MATE, OPPONENT, OPPONENT));
    // Only the local player's mark changes colour; the team makes no difference to the others.
    EXPECT_THAT(marks, ElementsAre(LOCAL_READY, READY, READY, READY));

    // Addressed by numeric id, not by position in the row, and player 1 must stay unready.
    versus.SetPlayerReady(2);
    EXPECT_FALSE(versus.IsReady(1));
    EXPECT_TRUE(versus.IsReady(2));
    versus.SetAllPlayersReady();
    // Player 3 stands for the doubled id, which can still be asked about.
    EXPECT_TRUE(versus.IsReady(1) && versus.IsReady(3));
}

} // namespace
} // namespace tussel
