/*
 * Checks that the content comes back unchanged from a save and a load, and that a broken asset
 * file stops the load with a useful error. The first test stays in memory and starts from the
 * default content. The second writes one faulty JSON text at a time into a temporary folder and
 * builds a SimContent from that folder.
 */
#include "sim/state/content/sim_content.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(SimContent, ReadsBackExactlyWhatItSaves) {
    SimContent content;
    const Json saved = SaveAssets(SimAssetTypes(), content.Assets());
    // Dump and Parse take the assets through real text, so the formatting of numbers and strings
    // is part of the round trip.
    const AssetDatabase again = LoadAssets(SimAssetTypes(), Json::Parse(saved.Dump()), "replay");
    EXPECT_TRUE(SaveAssets(SimAssetTypes(), again) == saved);
}

TEST(SimContent, ADamagedFileFailsAtLoadNamingFileAndField) {
    // Each pair holds a file's text and the field that its error must name. The first two differ
    // in one key: Sped is rejected as it stands, while with Speed the load gets as far as the
    // absent Shape.
    for (const auto& [text, field] : {
             std::pair{R"({"$type": "CharacterSpec", "Sped": 4})", "Sped"},
             {R"({"$type": "CharacterSpec", "Speed": 4})", "Shape"},
             {R"({"$type": "CharacterCollection", "Characters": ["Nobody"]})", "Characters[0]"},
             {R"({"$type": "CharacterCollection", "Characters": []})", "Characters"},
             {R"([{"$type": "DamageableCharacterSpec", "Guid": "Skin"},
                   {"$type": "CharacterSpec", "Guid": "Bare", "Shape": {"CircleRadius": 1}, "DamageableSpec": "Skin"}])",
              "Weapons"},
             {R"({"$type": "GameConstants", "DodgeDuration": 0.3, "DodgeInvulnerabilityTime": 0.25})",
              "DodgeInvulnerabilityTime"},
             {R"({"$type": "SpearSpec", "Attack2": {"ActionTime": 0.6}})", "Attack2"},
             {R"({"$type": "BombSpec"})", "HitActivationTime"},
             {R"([{"$type": "SwordSpec", "Guid": "Cut"},
                   {"$type": "SpearThrowSpec", "Guid": "Throw", "BasicAttackSpec": "Cut"}])",
              "ActivationTime"},
             {R"([{"$type": "SwordSpec", "Guid": "Cut"},
                   {"$type": "DevuRavovTeleportSpec", "Guid": "Jump", "BasicAttackSpec": "Cut", "TeleportTime": 1}])",
              "AppearDelay"},
             {R"([{"$type": "SwordSpec", "Guid": "Cut"},
                   {"$type": "SwordSpinSpec", "Guid": "Spin", "BasicAttackSpec": "Cut"}])",
              "MoveTime"},
             {R"([{"$type": "HammerSpec", "Guid": "Swing"},
                   {"$type": "HammerSpinSpec", "Guid": "Whirl", "BasicAttackSpec": "Swing"}])",
              "AttackDuration"},
             {R"({"$type": "BombProjectileSpec", "Shape": {"CircleRadius": 1}})", "CollisionDelay"},
             {R"({"$type": "GameData"})", "CharacterCollectionLink"},
             {R"({"$type": "SimulationConfig", "Physics": {"Layers": ["Default"]}})", "Physics"},
         }) {
        const TempDir folder;
        WriteFile(folder / "broken.json", text);
        // The constructor does the loading, so it has to run inside the lambda. One message must
        // contain both the file name and the field; its other wording is free.
        EXPECT_THAT([&] { SimContent content(folder.Root()); },
                    testing::ThrowsMessage<JsonError>(AllOf(HasSubstr("broken.json"), HasSubstr(field))));
    }
}

} // namespace
} // namespace tussel::test
