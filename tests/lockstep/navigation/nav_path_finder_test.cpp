/*
 * Checks path finding over a baked mesh with questions whose answers can be worked out by hand or
 * reached in another way. A test places walls and shapes in the arena, sets the recipe, bakes the
 * mesh and builds a finder on it, in that order, since a finder is given a finished mesh. Small
 * scenes pin end points, corners and lengths. Cluttered ones compare paths with physics, with the
 * way back and with a newly made finder. Several scenes repeat a question, because what a finder
 * remembers must not show in its answers.
 */
#include "lockstep/navigation/nav_path_finder.h"
#include "lockstep/serialization/crc64.h"
#include "support/allocation_counter.h"
#include "support/test_arena.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

class Navigation : public testing::Test, public TestArena {
protected:
    // Refers to the map's own entry, so a test must change it before the bake that is meant to see
    // the change.
    NavMeshRecipe& Recipe = Map.NavMeshes["Floor"];

    // Takes in the recipe and colliders as they stand at the call, which lets one test bake,
    // change the tags and bake again.
    const NavMesh& Bake() {
        Map.Loaded();
        return *Map.FindNavMesh("Floor");
    }

    // Sums the legs between neighbouring points; a path of no points or one point has length zero.
    static Fixed LengthOf(std::span<const FixedVector3> path) {
        Fixed length;
        for (std::size_t i = 1; i < path.size(); ++i) {
            length += FixedVector3::Distance(path[i - 1], path[i]);
        }
        return length;
    }

    /// Asks physics, which shares no geometry with the mesh.
    bool KeepsClear(std::span<const FixedVector3> path) {
        constexpr int SAMPLES = 32;
        for (std::size_t i = 1; i < path.size(); ++i) {
            for (int sample = 0; sample <= SAMPLES; ++sample) {
                const FixedVector2 point = FixedVector3::Lerp(path[i - 1], path[i], Fixed(sample) / SAMPLES).XZ();
                // The circle is a little smaller than the clearance, so a path that runs exactly
                // along the permitted edge does not fail through rounding.
                if (!World().OverlapCircle(point, Recipe.Clearance - 0.002_fx).empty()) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(Navigation, GoesStraightWhereItCanAndSnapsEndsToTheNearestPoint) {
    // Together with the margin this makes a distance of 1, which gives round results. The point
    // (0, 4.5) lies in the box whose near side is at 4, and 4 - 1 leads to (0, 3).
    Recipe.Clearance = 1 - NavMesh::MARGIN;
    Enclose(10);
    AddStatic(ShapeConfig::Box(2, 2), {0, 5});
    NavPathFinder finder(Bake());

    const struct {
        FixedVector2 Asked;
        FixedVector2 Reached;
    } cases[] = {
        {{0, 0}, {0, 0}},      {{3, -4}, {3, -4}},  {{0, 4.5_fx}, {0, 3}},
        {{9.5_fx, 2}, {9, 2}}, {{30, -2}, {9, -2}}, {{Fixed::MIN_VALUE, Fixed::MIN_VALUE}, {-9, -9}},
    };
    for (const auto& [asked, reached] : cases) {
        const auto there = finder.FindPath({}, asked);
        ASSERT_EQ(there.size(), 2U);
        EXPECT_EQ(there[0], FixedVector3::ZERO);
        EXPECT_TRUE(IsNear(there[1].XZ(), reached, 0.03_fx)) << there[1].X.ToString() << " " << there[1].Z.ToString();
        // The same point is asked as the start, so that both ends are shown to snap alike.
        EXPECT_TRUE(IsNear(finder.FindPath(asked, {})[0].XZ(), reached, 0.03_fx));
    }
}

TEST_F(Navigation, TakesTheShorterWayRoundAndNoGapTooNarrow) {
    Enclose(10);
    AddStatic(ShapeConfig::Box(1, 4), {3, 2.5_fx});
    AddStatic(ShapeConfig::Box(1, 6), {3, -3.5_fx});
    NavPathFinder finder(Bake());
    // The boxes leave a gap from -0.5 to 0.5, through which the way would be only 6 long. Going
    // round the upper end at 4.5 beats the lower one at -6.5: corners near (2, 5) and (4, 5) give
    // 5.39 + 2 + 5.39, about 12.8.
    const auto path = finder.FindPath({0, 0}, {6, 0});
    ASSERT_GE(path.size(), 4U);
    EXPECT_GT(path[1].Z, 4.5_fx);
    EXPECT_NEAR(LengthOf(path).ToDouble(), 12.8, 0.2);
}

TEST_F(Navigation, CutsOutAndIgnoresByTag) {
    Enclose(10);
    StaticCollider2D& pit = AddStatic(ShapeConfig::Circle(1), {4, 0});
    pit.IsTrigger = true;
    pit.Tag = "Pit";
    AddStatic(ShapeConfig::Box(1, 1), {-4, 0}).Tag = "Curtain";
    EXPECT_TRUE(Bake().Contains({4, 0}));
    EXPECT_FALSE(Bake().Contains({-4, 0}));

    Recipe.CutOutTags = {"Pit"};
    Recipe.IgnoreTags = {"Curtain"};
    EXPECT_FALSE(Bake().Contains({4, 0}));
    EXPECT_TRUE(Bake().Contains({-4, 0}));
}

TEST_F(Navigation, FindsNoWayBetweenSeparateRooms) {
    Enclose(10);
    AddStatic(ShapeConfig::Box(1, 20), {3, 0});
    AddStatic(ShapeConfig::Circle(1), {-4, 0});
    AddStatic(ShapeConfig::Circle(0.5_fx), {7, 0});
    // One seed lies on either side of the box that runs from wall to wall.
    Recipe.Seeds = {{0, 0}, {7, 5}};
    NavPathFinder finder(Bake());
    // A walker that stands still asks the same again, whichever answer it had.
    for (int again = 0; again < 2; ++again) {
        EXPECT_TRUE(finder.FindPath({0, 0}, {7, 5}).empty());
        EXPECT_GT(finder.FindPath({7, -5}, {7, 5}).size(), 2U);
    }
    // The loop ended with this question, so here it is repeated directly, and then the one without
    // an answer is too.
    EXPECT_GT(finder.FindPath({7, -5}, {7, 5}).size(), 2U);
    EXPECT_TRUE(finder.FindPath({0, 0}, {7, 5}).empty());
    EXPECT_TRUE(finder.FindPath({0, 0}, {7, 5}).empty());
}

TEST_F(Navigation, FindsAWayThroughASlitThatHasNoRoomForCorners) {
    Recipe.Clearance = 0.995_fx;
    Enclose(10);
    AddStatic(ShapeConfig::Box(2, 10), {3, 6});
    AddStatic(ShapeConfig::Box(2, 10), {3, -6});
    // Called before the mesh is looked up, in place of Bake(); KeepsClear calls it again while the
    // finder is in use.
    World();
    NavPathFinder finder(*Map.FindNavMesh("Floor"));
    const auto path = finder.FindPath({-5, 4}, {8.5_fx, 3});
    ASSERT_GT(path.size(), 2U);
    EXPECT_EQ(path.back(), FixedVector3(8.5_fx, 0, 3));
    EXPECT_TRUE(KeepsClear(path));
}

TEST_F(Navigation, AmongClutterAlwaysFindsAPathThatNeverLeavesTheMesh) {
    Enclose(18, 1, 8);
    Clutter(52, 18);
    World();
    const NavMesh& mesh = *Map.FindNavMesh("Floor");
    NavPathFinder finder(mesh);

    std::uint64_t checksum = 0;
    for (int search = 0; search < 300; ++search) {
        // Two statements fix the order of the draws, on which the checksum at the end depends.
        const FixedVector2 start = Somewhere(20);
        const FixedVector2 target = Somewhere(20);
        // Counts from the very first search, so a finder must have all its memory once it is
        // built.
        const AllocationCounter allocations;
        const Fixed lengthBack = LengthOf(finder.FindPath(target, start));
        const auto path = finder.FindPath(start, target);
        ASSERT_EQ(allocations.Count(), 0);

        ASSERT_GE(path.size(), 2U) << search;
        ASSERT_TRUE(KeepsClear(path)) << search;
        ASSERT_NEAR(LengthOf(path).ToDouble(), lengthBack.ToDouble(), 0.01) << search;
        for (const FixedVector3& point : path) {
            ASSERT_TRUE(mesh.Contains(point.XZ()) && point.Magnitude() < 19) << search;
            checksum = Crc64OfMemory(checksum, point);
        }
    }
    // Each point is folded into the sum of those before it, so one differing bit in a coordinate,
    // or another order of points, changes the result.
    EXPECT_EQ(checksum, 0xB7269D79D2DA00FAU);
}

TEST_F(Navigation, AnswersAsAFreshFinderWouldWhateverItSearchedBefore) {
    Enclose(18, 1, 8);
    Clutter(52, 18);
    World();
    const NavMesh& mesh = *Map.FindNavMesh("Floor");
    NavPathFinder finder(mesh);

    // Walkers search again and again with one end kept, or both, and shadows share one finder between searches.
    for (int search = 0; search < 120; ++search) {
        const FixedVector2 kept = Somewhere(20);
        for (const bool keepTarget : {true, false}) {
            for (int step = 0; step < 3; ++step) {
                // The third step puts the moved end one unit from the kept one, for a very short
                // search after two arbitrary ones.
                const FixedVector2 moved = step == 2 ? kept + FixedVector2(0, 1) : Somewhere(20);
                const FixedVector2 start = keepTarget ? moved : kept;
                const FixedVector2 target = keepTarget ? kept : moved;
                NavPathFinder fresh(mesh);
                const auto answer = fresh.FindPath(start, target);
                const std::vector<FixedVector3> expected(answer.begin(), answer.end());
                const auto first = finder.FindPath(start, target);
                ASSERT_EQ(std::vector<FixedVector3>(first.begin(), first.end()), expected) << search << " " << step;
                const auto path = finder.FindPath(start, target);
                ASSERT_EQ(std::vector<FixedVector3>(path.begin(), path.end()), expected) << search << " " << step;
                if (!path.empty()) {
                    // Finders share recent snaps, so a fresh one could repeat a wrong snap; the
                    // ends are therefore compared with the mesh itself.
                    ASSERT_EQ(path.front(), mesh.NearestPoint(start).XOY());
                    ASSERT_EQ(path.back(), mesh.NearestPoint(target).XOY());
                }
            }
        }
    }
}

TEST_F(Navigation, SnapsAPointOnTheMeshItWasAskedOfWhenFindersOfOthersSnappedItToo) {
    // Finders share their recent snaps, so a point that one mesh moves must not be moved on another.
    const std::array<FixedVector2, 1> seeds{{{5, 5}}};
    const std::array<PlacedShape, 1> rock{PlacedShape::Circle({}, 1)};
    std::optional<NavMesh> walled(std::in_place, rock, 0.5_fx, seeds);
    const NavMesh open({}, 0.5_fx, seeds);
    const FixedVector2 inRock(0.25_fx, 0);
    ASSERT_NE(walled->NearestPoint(inRock), inRock);

    NavPathFinder onWalled(*walled);
    NavPathFinder onOpen(open);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(onWalled.FindPath(inRock, {5, 5}).front(), walled->NearestPoint(inRock).XOY());
        EXPECT_EQ(onOpen.FindPath(inRock, {5, 5}).front(), inRock.XOY());
    }

    // Another mesh that takes the place of the first is another mesh.
    const FixedVector2 snapped = NavPathFinder(*walled).FindPath(inRock, {5, 5}).front().XZ();
    walled.reset();
    // The optional builds the new mesh in the storage of the old one, so both have the same
    // address. A snap remembered by address alone would wrongly move the point here.
    walled.emplace(std::span<const PlacedShape>{}, 0.5_fx, seeds);
    EXPECT_NE(snapped, inRock);
    EXPECT_EQ(NavPathFinder(*walled).FindPath(inRock, {5, 5}).front(), inRock.XOY());
}

} // namespace
} // namespace tussel::test
