/*
 * Declares a few small records and takes them through JSON both ways. Plain parsing is lenient,
 * while loading from a file is strict and names the file and the field at fault. The field macros
 * connect the records to the reader, and Box also takes in the field of its base.
 */
#include "base/json_file.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before Epic makes its number differ from its position, so a mix-up of the two would
// show.
enum class Rarity { Common, Epic = 3 };
TUSSEL_ENUM_NAMES(Rarity, Common, Epic)

struct Prize {
    std::uint8_t Count = 1;
    Rarity Kind = Rarity::Common;

    void Validate(const JsonReader& reader) const { reader.Require(Count > 0, "Count", "must be above 0"); }
};
TUSSEL_FIELDS(Prize, Count, Kind)

struct Named {
    std::optional<std::string> Name;
};
TUSSEL_FIELDS(Named, Name)

struct Box : Named {
    std::vector<Prize> Prizes;
    std::uint64_t Checksum = 0;
    UtcTime Opens;
    float Weight = 0;
};
TUSSEL_DERIVED_FIELDS(Box, Named, Prizes, Checksum, Opens, Weight)

TEST(Json, RecordsSurviveTheRoundTripExactly) {
    // The checksum is the largest 64-bit value, which a double cannot hold exactly, and 0.1 must
    // not come back with the extra digits of a float.
    const std::string text = R"({"Name":null,"Prizes":[{"Count":2,"Kind":3}],"Checksum":18446744073709551615,)"
                             R"("Opens":"2026-03-01T12:30:00.25Z","Weight":0.1})";
    EXPECT_EQ(ToJson(FromJson<Box>(Json::Parse(text))).Dump(), text);
}

TEST(Json, TheWireDialectForgivesCaseNullAndStrangers) {
    // The name matches in another case, null leaves the default of 1, and the unknown field is
    // passed over.
    const auto prize = FromJson<Prize>(Json::Parse(R"({"kind":3,"Count":null,"extra":[]})"));
    EXPECT_EQ(prize.Kind, Rarity::Epic);
    EXPECT_EQ(prize.Count, 1);
}

TEST(Json, ABadContentFileNamesFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Prizes":[{},{"Count":"2"}]})", "box.json: Prizes[1].Count: expected a whole number"},
        {R"({"Prizes":[{"Count":256}]})", "box.json: Prizes[0].Count: is out of range"},
        {R"({"Prizes":[{"Count":0}]})", "box.json: Prizes[0].Count: must be above 0"},
        {R"({"Prizes":[{"Kind":"Rare"}]})", "box.json: Prizes[0].Kind: is not one of"},
        {R"({"weight":1})", "box.json: weight: is not a known field"},
        {"{\n  \"Weight\": }", "box.json: not valid JSON at line 2"},
        {std::string(100'000, '['), "box.json: JSON nested too deeply"},
    };
    const test::TempDir dir;
    for (const auto& entry : cases) {
        WriteFile(dir / "box.json", entry.first);
        EXPECT_THAT([&] { LoadJsonFile<Box>(dir / "box.json"); }, ThrowsMessage<JsonError>(HasSubstr(entry.second)));
    }
}

} // namespace
} // namespace tussel
