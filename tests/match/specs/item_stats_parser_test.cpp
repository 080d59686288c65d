#include "backend/backend_log.h"
#include "backend/meta_game_config.h"
#include "base/json.h"
#include "local/server/backend/config_document.h"
#include "match/specs/item_stats_parser.h"
#include "menus/catalog/item_catalog.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

TEST(ItemStatsParser, TheLocalServerGivesEveryItemExactlyTheValuesThatItsSpecsAccept) {
    EngineLog::InitLogger();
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
}

} // namespace
} // namespace tussel::test
