/*
 * Loads maps and physics settings from short JSON texts and checks both what comes out and how
 * faults are reported. One helper wraps the members under test in a complete asset file, so a map
 * goes through parsing, collider numbering and baking in one call. Fault cases pair a text with a
 * part of the message that must name the field to blame.
 */
#include "lockstep/assets/asset_json.h"
#include "lockstep/navigation/sim_map.h"
#include "lockstep/physics/physics_config.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The members follow a comma inside the object, so the text must hold at least one. The map
// belongs to the returned database, which has to outlive pointers found in it.
AssetDatabase LoadMap(const std::string& members) {
    AssetTypes types;
    types.Add<SimMap>("SimMap");
    return LoadAssets(types, Json::Parse(R"([{"$type": "SimMap", "Guid": "Yard", )" + members + "}]"), "yard.json");
}

TEST(SimMap, LoadsNumbersAndFindsItsCollidersAndBakes) {
    const AssetDatabase assets = LoadMap(R"(
        "StaticColliders": [
            {"Layer": "Wall", "Position": [5, 0], "RotationDegrees": 90, "Shape": {"BoxSize": [6, 1]}, "Height": 1.5},
            {"Layer": "Zone", "Tag": "Pit", "IsTrigger": true, "Position": [-5, 0], "Shape": {"CircleRadius": 1}},
            {"Layer": "Zone", "Tag": "Pit", "IsTrigger": true, "Position": [-8, 4], "Shape": {"CircleRadius": 1}}],
        "NavMeshes": {"Floor": {}})");
    const SimMap& map = *assets.Find<SimMap>("Yard");
    // Ids count from 1, so the collider at index 1 has id 2.
    EXPECT_EQ(map.StaticColliders[1].ColliderId, 2);
    EXPECT_EQ(map.FindFirstTagged("Pit"), &map.StaticColliders[1]);
    EXPECT_EQ(map.FindFirstTagged(""), &map.StaticColliders[0]);
    EXPECT_EQ(map.FindFirstTagged("Pi"), nullptr);
    EXPECT_EQ(map.FindNavMesh("Roof"), nullptr);
    // Turned by 90 degrees, the 6 by 1 box covers -3 to 3 along the second axis and 4.5 to 5.5
    // along the first. Without the turn (5, 3) would be free and (7, 0) covered, so the two checks
    // together prove the rotation.
    EXPECT_FALSE(map.FindNavMesh("Floor")->Contains({5, 3}));
    EXPECT_TRUE(map.FindNavMesh("Floor")->Contains({7, 0}));

    CollisionLayers layers;
    // With only this layer known, the collider at index 1 is the first to name an unknown one.
    layers.Add("Wall");
    EXPECT_THAT([&] { map.CheckLayers(layers); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("Yard: StaticColliders[1].Layer")));
}

TEST(SimMap, NamesTheFileAndTheFieldOfAFault) {
    // Closes the collider and the list itself, so a case gives only the members after the layer.
    // The mesh is there for the case whose circle covers the seed at the origin.
    const auto collider = [](const std::string& members) {
        return R"("NavMeshes": {"Floor": {}}, "StaticColliders": [{"Layer": "Wall", )" + members + "}]";
    };
    const std::pair<std::string, std::string> cases[] = {
        {collider(R"("Position": [5, 0])"), "StaticColliders[0].Shape"},
        {collider(R"("Shape": {"BoxSize": [1, 0]})"), "BoxSize"},
        {collider(R"("Shape": {"BoxSize": [1, 1], "CircleRadius": 1})"), "BoxSize"},
        {collider(R"("Shape": {"CircleRadius": 1e9})"), "CircleRadius"},
        {collider(R"("Shape": {"CircleRadius": 1}, "Position": [1e9, 0])"), "Position"},
        {collider(R"("Shape": {"CircleRadius": 1})"), "NavMeshes.Floor: the seed (0, 0)"},
        {R"("StaticColliders": [{"Shape": {"CircleRadius": 1}}])", "Layer"},
        {R"("NavMeshes": {"Floor": {"Clearance": -1}})", "Clearance"},
        {R"("NavMeshes": {"Floor": {"CutOutTags": ["Pti"]}})", "Pti"},
    };
    for (const auto& fault : cases) {
        // Even a fault found while baking must arrive as a JsonError that names the file.
        EXPECT_THAT([&] { LoadMap(fault.first); },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr("yard.json"), HasSubstr(fault.second))));
    }
}

TEST(PhysicsConfig, RefusesLayersThatMakeNoSense) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Layers": ["A", "A"]})", "Layers: the layer \"A\" is listed twice"},
        {R"({"Layers": ["A"], "LayerMatrix": {"A": ["B"]}})", "LayerMatrix: there is no layer \"B\""},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { FromJson<PhysicsConfig>(Json::Parse(fault.first), JsonDialect::Content); },
                    ThrowsMessage<JsonError>(HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace tussel
