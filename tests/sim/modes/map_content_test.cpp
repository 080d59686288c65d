/*
 * Loads the shipped maps and game content and checks them as data; no match is played out. The
 * first test walks paths and casts rays in a started frame for each map. The second compares the
 * static colliders of the competitive maps with each other, straight from the map asset. The last
 * one damages a saved copy of the content, one value at a time, and expects the loader to refuse
 * it.
 */
#include "lockstep/navigation/nav_path_finder.h"
#include "lockstep/physics/physics_world.h"
#include "sim/modes/mode_test_steps.h"
#include "sim/state/modes/game_mode_spec.h"

namespace tussel::test {
namespace {

constexpr const char* MAPS[] = {COIN_MAP, GEM_MAP, BALL_MAP, "TrainingRoomGameMode", "TutorialGameMode"};

TEST(Maps, AreClosedAllRoundAndEverySpawnPointAndTriggerCanBeReached) {
    for (const char* name : MAPS) {
        SCOPED_TRACE(name);
        TestMatch match(name);
        match.Start(1);
        Frame& frame = match.Frame();
        const LayerMask solid = CollisionLayers::MaskOf(frame.Layers().Environment);

        std::vector<FixedVector2> places;
        for (const GameModeSpec::SpawnData& spawn : frame.Mode()->SpawnPositions) {
            places.push_back(spawn.Position);
        }
        for (const StaticCollider2D& collider : frame.GetMap().StaticColliders) {
            // Triggers tagged RockFootprint are left out, so a map may have them where no path
            // leads.
            if (collider.IsTrigger && collider.Tag != "RockFootprint") {
                places.push_back(collider.Position);
            }
        }
        NavPathFinder finder(*frame.GetMap().FindNavMesh("NavMesh"));
        for (const FixedVector2 place : places) {
            // Paths start at the origin, so one common point has to lead to all the places. The
            // assertion stops the test on an empty path, because back() needs at least one corner.
            const auto path = finder.FindPath({}, place);
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.back().XZ(), place);
            for (int degrees = 0; degrees < 360; ++degrees) {
                // Rays go out one degree apart and are 100 long: at 180 degrees the far end is
                // place + (-100, 0). Ten units away neighbouring rays are about 0.17 apart, so a
                // narrower gap there can slip between them.
                const FixedVector2 faraway = place + FixedVector2(100, 0).Rotated(degrees * Fixed::DEG_TO_RAD);
                // Entities are skipped, so a wall that can be removed during play doesn't count as
                // closing the map.
                const auto hits = frame.Scene().Linecast(place, faraway, solid, QueryOptions::SkipEntities);
                EXPECT_NE(hits.begin(), hits.end()) << "a gap at " << degrees << " degrees";
            }
        }
    }
}

TEST(Maps, OfTheCompetitiveModesAreTheSameOnBothSides) {
    for (const char* name : {COIN_MAP, GEM_MAP, BALL_MAP}) {
        TestMatch match(name);
        const auto& colliders = match.Edit<SimMap>(name).StaticColliders;
        for (const StaticCollider2D& collider : colliders) {
            const auto mirrors = [&](const StaticCollider2D& other) {
                // A collider at (3, 2) turned by 30 needs one at (-3, 2) turned by -30. One at X =
                // 0 with no rotation is its own mirror image.
                return other.Position == FixedVector2(-collider.Position.X, collider.Position.Y) &&
                       other.RotationDegrees == -collider.RotationDegrees && other.Height == collider.Height &&
                       other.Shape.BoxSize == collider.Shape.BoxSize &&
                       other.Shape.CircleRadius == collider.Shape.CircleRadius;
            };
            EXPECT_TRUE(std::ranges::any_of(colliders, mirrors)) << name << ": " << collider.Name;
        }
    }
}

TEST(ModeContent, AValueThatWouldDivideByZeroOrOverrunAnArrayFailsAtLoad) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"GemRock", "SpecialItemInterval", "0"},
        {"GemRock", "MaxItemCount", "0"},
        {"GemRock", "InitialItemCount", "99"},
        {"GemRock", "ItemSpawnPositions", "[[0, 0, 0]]"},
        {"GemRock", "ItemSpawnRotations", "[]"},
        {"GemRegular", "Mass", "0"},
        {"ArenaGameModeSpec", "SpawnPositions", "[{}, {}, {}, {}, {}]"},
        {"ArenaGameModeSpec", "CoinRingCoinCount", "256"},
        {"ArenaGameModeSpec", "StartCointCount", "256"},
        {"ZoduvAdizGameModeSpec", "MaxGemCount", "33"},
        {"ZezoveDoruGameModeSpec", "TeamCount", "5"},
        {"TutorialGameModeSpec", "LevelObjects", "[{}]"},
    };
    const Json sound = SaveAssets(SimAssetTypes(), SimContent().Assets());
    for (const auto& [guid, field, value] : cases) {
        // Each case starts from a fresh copy, so one damaged value can't cause the error expected
        // of the next.
        Json damaged = sound;
        for (Json& asset : damaged.AsArray()) {
            if (asset.At("Guid") == Json(guid)) {
                asset[field] = Json::Parse(value);
            }
        }
        // The message has to name the field, so an error about something else doesn't pass. A guid
        // that matches no asset leaves the content undamaged, and the case fails because nothing
        // is thrown.
        EXPECT_THAT([&] { LoadAssets(SimAssetTypes(), damaged, "content"); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(field)));
    }
}

} // namespace
} // namespace tussel::test
