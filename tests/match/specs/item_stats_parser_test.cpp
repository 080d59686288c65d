/*
 * Parses the local server's generated configuration, passes its statistics to
 * ItemStatsParser::ParseJSON and checks the values that arrive in the item specs, the errors
 * logged on the way and finally the effect in a running match. MetaGameConfig has to parse the
 * document before ItemStatsConfig() is read. The specs are state shared between tests, and
 * ParseJSON writes into them, so the tests that damage the statistics or a spec finish with a
 * parse of the intact configuration. Damage to the statistics is done on a copy, which leaves the
 * configuration itself usable for that last parse.
 */
#include "backend/backend_log.h"
#include "backend/meta_game_config.h"
#include "base/json.h"
#include "local/server/backend/config_document.h"
#include "match/specs/item_stats_parser.h"
#include "menus/catalog/item_catalog.h"
#include "sim/state/characters/character_spec.h"
#include "sim/state/hats/attack_hats.h"
#include "support/log_capture.h"
#include "support/test_world.h"
#include "view/support/shown_match.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tussel::test {
namespace {

TEST(ItemStatsParser, TheLocalServerGivesEveryItemExactlyTheValuesThatItsSpecsAcceptAndEveryLevelFromOne) {
    EngineLog::InitLogger();
    // Capturing starts before the configuration is parsed, so errors and warnings from that step
    // fail the test as well.
    const LogCapture logged;
    const TestWorld world;
    MetaGameConfig& config = MetaGameConfig::Instance();
    config.Parse(MakeConfigDocument(Balance(ContentDirectory() / "backend"), {}).Write().Dump());

    ItemStatsParser::ParseJSON(config.ItemStatsConfig());

    EXPECT_THAT(logged.Errors(), testing::IsEmpty());
    EXPECT_THAT(logged.Warnings(), testing::IsEmpty());
    for (const auto& item : config.ItemStatsConfig().ItemNames) {
        const std::string name = config.GetItemName({item.CategoryId, item.SubcategoryId}).value();
        EXPECT_TRUE(ItemCatalog::Current().GetDataObjectByUniqueID(name)) << name;
    }
    // The parser hands each item its rows as one table in level order, so a missing level would shift the rest.
    std::map<std::string, std::vector<int>> levels;
    const StatsConfigJson& stats = config.ItemStatsConfig();
    for (const auto& row : stats.CharacterLevels) {
        levels[row.ItemName].push_back(row.Level);
    }
    for (const auto* rows : {&stats.WeaponLevels, &stats.HatLevels}) {
        for (const auto& row : *rows) {
            levels[row.ItemName].push_back(row.Level);
        }
    }
    ASSERT_FALSE(levels.empty());
    for (auto& [item, numbers] : levels) {
        std::ranges::sort(numbers);
        std::vector<int> expected(numbers.size());
        // The sorted levels must equal 1 to n. Levels 1, 2, 4 are compared with 1, 2, 3 and fail,
        // and so does a repeated level such as 1, 1, 2.
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(numbers, expected) << item;
    }
}

TEST(ItemStatsParser, LogsABrokenItemAndStillConfiguresTheOthers) {
    EngineLog::InitLogger();
    const TestWorld world;
    MetaGameConfig& config = MetaGameConfig::Instance();
    config.Parse(MakeConfigDocument(Balance(ContentDirectory() / "backend"), {}).Write().Dump());
    const ItemCatalog& catalog = ItemCatalog::Current();
    std::vector<const CharacterVisualData*> characters;
    for (const CharacterVisualData& character : catalog.Characters()) {
        // Leaves out characters that exist for the client alone or have no spec, because the
        // checks below read the spec of all those collected.
        if (!character.ClientOnlyObject && character.CharacterSpec.Settings()) {
            characters.push_back(&character);
        }
    }
    ASSERT_GT(characters.size(), 1);
    const std::string broken = characters.front()->GetInventoryId();

    // One way to spoil the statistics, with what the spoiled character may still expect. Apply
    // changes the copy it is given.
    struct Damage {
        std::string_view Name;
        std::function<void(StatsConfigJson&)> Apply;
        /// The broken character still gets what is left of its statistics.
        bool BrokenIsConfigured;
    };
    const Damage damages[] = {
        {"an omitted multiplier, read as 0/0",
         [&](StatsConfigJson& stats) {
             for (auto& row : stats.CharacterLevels) {
                 if (row.ItemName == broken && row.Level == 1) {
                     // Resets the multiplier in a single row, the character's first level; its
                     // other rows stay as they were.
                     row.Attack2Multiplier = {};
                 }
             }
         },
         true},
        {"an item that the statistics do not name",
         [&](StatsConfigJson& stats) {
             const auto id = config.Ids().at(broken);
             // Removes the item's name but leaves its level rows, which then refer to an item that
             // the list does not contain.
             std::erase_if(stats.ItemNames, [&](const auto& row) {
                 return row.CategoryId == id.categoryId && row.SubcategoryId == id.subCategoryId;
             });
         },
         false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        // A fresh copy for each pass, so the damage of one case does not reach the next.
        StatsConfigJson stats = config.ItemStatsConfig();
        damage.Apply(stats);
        for (const CharacterVisualData* character : characters) {
            // The emptied id serves as a marker: if it is filled after the parse, this parse
            // configured the character. Without the reset, the id from an earlier parse would pass
            // for success.
            character->CharacterSpec.Settings()->CharacterId.clear();
        }
        const LogCapture logged;
        ItemStatsParser::ParseJSON(stats);

        EXPECT_EQ(logged.Errors().size(), 1) << testing::PrintToString(logged.Errors());
        for (const CharacterVisualData* character : characters) {
            const bool configured = !character->CharacterSpec.Settings()->CharacterId.empty();
            // The other characters must be configured in both cases. For the broken one the first
            // half is false, so the result is BrokenIsConfigured: true for the omitted multiplier,
            // false for the missing name.
            EXPECT_EQ(configured, character->GetInventoryId() != broken || damage.BrokenIsConfigured)
                << character->UniqueId;
        }
    }
    // The specs are shared by the tests that follow.
    const LogCapture quiet;
    ItemStatsParser::ParseJSON(config.ItemStatsConfig());
}

TEST(ItemStatsParser, GivesACharacterItsLevelsInAscendingOrderWhateverTheOrderOfTheRows) {
    EngineLog::InitLogger();
    const TestWorld world;
    MetaGameConfig& config = MetaGameConfig::Instance();
    config.Parse(MakeConfigDocument(Balance(ContentDirectory() / "backend"), {}).Write().Dump());
    StatsConfigJson stats = config.ItemStatsConfig();
    // Turns the rows round, so a parser that merely kept their order would put the highest level
    // first.
    std::ranges::reverse(stats.CharacterLevels);
    std::map<int, AttackDefenseConfig> rows;
    for (const auto& row : stats.CharacterLevels) {
        if (row.ItemName == "Character_Vevaz") {
            rows[row.Level] = {row.Attack, row.Defense};
        }
    }
    // With a single level any order would look right.
    ASSERT_GT(rows.size(), 1);

    ItemStatsParser::ParseJSON(stats);
    const CharacterSpec& vevaz = *ItemCatalog::Current().GetCharacter("Vevaz").CharacterSpec.Settings();
    ASSERT_EQ(vevaz.AttackDefense.size(), rows.size());
    for (const auto& [level, row] : rows) {
        // Level 1 is stored at index 0, hence the subtraction; at() throws if the table is too
        // short.
        EXPECT_EQ(vevaz.AttackDefense.at(level - 1).Attack, row.Attack) << level;
        EXPECT_EQ(vevaz.AttackDefense.at(level - 1).Defense, row.Defense) << level;
    }
    EXPECT_EQ(vevaz.AttackMultipliers.size(), rows.size());
}

TEST(ItemStatsParser, LogsASpecThatRefersToItselfAndStillConfiguresItsItem) {
    EngineLog::InitLogger();
    const TestWorld world;
    MetaGameConfig& config = MetaGameConfig::Instance();
    config.Parse(MakeConfigDocument(Balance(ContentDirectory() / "backend"), {}).Write().Dump());
    const SuperAbilitySpecAsset wrapper{"HatBombSpec"};
    auto* bomb = dynamic_cast<HatBombSpec*>(wrapper.Settings());
    ASSERT_NE(bomb, nullptr);
    // Makes the bomb name itself as its explosion, so following the reference leads back to the
    // same spec. The old id is kept for the repair at the end.
    const std::string explosion = std::exchange(bomb->Explosion.Guid, bomb->Guid);
    // Zero is the starting point that lets the check below prove that this parse wrote the length.
    bomb->SuperLengthSec = {};

    {
        const LogCapture logged;
        ItemStatsParser::ParseJSON(config.ItemStatsConfig());
        EXPECT_EQ(logged.Count("The spec \"HatBombSpec\" is inside itself"), 1)
            << testing::PrintToString(logged.Errors());
    }
    EXPECT_GT(bomb->SuperLengthSec, Fixed(0)) << "the hat itself is still configured";

    // The specs are shared by the tests that follow.
    bomb->Explosion.Guid = explosion;
    // The explosion has to be restored before this parse, or it would meet the same loop again.
    const LogCapture quiet;
    ItemStatsParser::ParseJSON(config.ItemStatsConfig());
}

/// Vevaz's health and the damage of its first blow, in a match after the statistics were parsed with that change.
std::pair<int, int> VevazInAMatch(const std::function<void(StatsConfigJson&)>& change) {
    // The statistics are changed in the setup callback, because health and damage have to be in
    // the specs by the time the match uses them.
    ShownMatch match{{{"Vevaz"}, {"Dadi"}}, "ArenaGameMode", [&] {
                         MetaGameConfig& config = MetaGameConfig::Instance();
                         config.Parse(MakeConfigDocument(Balance(ContentDirectory() / "backend"), {}).Write().Dump());
                         StatsConfigJson stats = config.ItemStatsConfig();
                         change(stats);
                         ItemStatsParser::ParseJSON(stats);
                     }};
    match.Place(0, {0, 0});
    match.Place(1, {0, 1.2_fx});
    // Read just before the tap, so the difference returned below is what Dadi lost from then on.
    const int dadi = ShownMatch::Player(1).Damageable.Health;
    match.Pad(0).Tap = true;
    match.Run(1);
    return {ShownMatch::Player(0).Damageable.MaxHealth, dadi - ShownMatch::Player(1).Damageable.Health};
}

TEST(ItemStatsParser, ChangedStatisticsChangeHealthAndDamageInAMatch) {
    const auto usual = VevazInAMatch([](StatsConfigJson&) {});
    const auto stronger = VevazInAMatch([](StatsConfigJson& stats) {
        for (auto& row : stats.CharacterLevels) {
            if (row.ItemName == "Character_Vevaz") {
                // All levels are raised alike, so the test need not know at which level the match
                // is played. Health must grow by exactly these 100 points, while for the doubled
                // attack just a higher damage is required.
                row.Defense += 100;
                row.Attack *= 2;
            }
        }
    });
    // If the usual blow missed, the comparison of the damages would say nothing about the attack
    // value.
    ASSERT_GT(usual.second, 0);
    EXPECT_EQ(stronger.first, usual.first + 100);
    EXPECT_GT(stronger.second, usual.second);
}

} // namespace
} // namespace tussel::test
