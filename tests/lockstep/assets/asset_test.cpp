#include "lockstep/assets/asset_json.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

struct Tool : SimAsset {
    Fixed Weight = 1;
    AssetLink<Tool> Spare;
    Fixed SpareWeight;

    void Loaded() override { SpareWeight = Spare.IsEmpty() ? 0 : Spare->Weight; }
};
TUSSEL_DERIVED_FIELDS(Tool, SimAsset, Weight, Spare)

struct Hammer : Tool {
    FixedVector2 Reach;
};
TUSSEL_DERIVED_FIELDS(Hammer, Tool, Reach)

struct Paint : SimAsset {};
TUSSEL_FIELDS(Paint)

class Assets : public testing::Test {
protected:
    Assets() {
        Types.Add<Tool>("Tool");
        Types.Add<Hammer>("Hammer");
        Types.Add<Paint>("Paint");
        WriteFile(Folder / "Claw.json", R"({"$type": "Hammer", "Weight": 0.1, "Reach": [1, 2.5], "Spare": "Saw"})");
        WriteFile(Folder / "more/rest.json", R"([{"$type": "Tool", "Guid": "Saw", "Weight": 3, "Spare": "Claw"},
                                                 {"$type": "Paint", "Guid": "Red"}])");
    }

    AssetDatabase Load() const { return LoadAssetFolders(Types, {Folder.Root()}); }

    AssetTypes Types;
    test::TempDir Folder;
};

TEST_F(Assets, AreFoundByEitherIdAndOnlyAsTheirOwnType) {
    const AssetDatabase database = Load();
    const AssetResolver::Scope inUse(database);
    const Tool* claw = AssetResolver::Find<Tool>("Claw");
    ASSERT_NE(claw, nullptr);
    EXPECT_EQ(claw->Weight.Raw(), 6553);
    EXPECT_EQ(claw->SpareWeight, 3);
    EXPECT_EQ(claw->Spare->Spare.Instance(), claw);
    EXPECT_EQ(AssetRef<Tool>(claw).Asset(), claw);
    EXPECT_EQ(AssetRef<Hammer>::FromGuid("Claw")->Reach.Y, 2.5_fx);

    EXPECT_EQ(AssetResolver::Find<Paint>(claw->Id), nullptr);
    EXPECT_EQ(AssetResolver::Find("claw"), nullptr);
    EXPECT_EQ(AssetRef<Tool>().Asset(), nullptr);
    EXPECT_THROW(AssetLink<Tool>{"Red"}.operator->(), std::runtime_error);

    AssetLink<Tool> link = claw->Spare;
    link.Guid = "Claw";
    EXPECT_EQ(link.Instance(), claw);
}

TEST_F(Assets, AreSavedAsTheyAreNowAndKeepTheirIds) {
    const AssetDatabase database = Load();
    database.Find<Tool>("Saw")->Weight = Fixed::ONE / 3;
    Json saved = Json::Parse(SaveAssets(Types, database).Dump());
    std::ranges::reverse(saved.AsArray());

    const AssetDatabase copy = LoadAssets(Types, saved, "replay");
    EXPECT_EQ(copy.Find<Hammer>(database.Find("Claw")->Id)->SpareWeight, Fixed::ONE / 3);
    EXPECT_EQ(SaveAssets(Types, copy), SaveAssets(Types, database));
}

TEST_F(Assets, ABadFileIsNamedWithItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "Tool", "Spare": "Axe"})", R"(Spare: "Axe" is not a known asset)"},
        {R"({"$type": "Tool", "Spare": "Red"})", R"(Spare: "Red" is an asset of another type)"},
        {R"({"$type": "Tool", "Wieght": 1})", "Wieght: is not a known field"},
        {R"({"$type": "Hammer", "Reach": [1, "far"]})", "Reach[1]: "},
        {R"({"$type": "Glue"})", R"($type: "Glue" is not a known asset type)"},
        {R"({"$type": "Tool", "Guid": "Claw"})", "Guid: there is already an asset"},
        {R"([{"$type": "Tool"}])", "[0].Guid: "},
        {"{", "not valid JSON"},
    };
    for (const auto& [content, problem] : cases) {
        WriteFile(Folder / "zz_bad.json", content);
        using testing::HasSubstr;
        EXPECT_THAT([&] { Load(); },
                    testing::ThrowsMessage<JsonError>(testing::AllOf(HasSubstr("zz_bad.json"), HasSubstr(problem))));
    }
}

TEST(AssetResolver, UsesTheNewestScopeThatIsLeft) {
    AssetDatabase older;
    AssetDatabase newer;
    const Paint& red = newer.Add<Paint>("Red");
    std::optional<AssetResolver::Scope> first(std::in_place, older);
    std::optional<AssetResolver::Scope> second(std::in_place, newer);
    first.reset();
    EXPECT_EQ(AssetResolver::Find("Red"), &red);
    second.reset();
    EXPECT_EQ(AssetResolver::Find("Red"), nullptr);
}

} // namespace
} // namespace tussel
