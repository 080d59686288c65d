/*
 * Checks the physics queries against a small fixed scene whose distances can be worked out by
 * hand. Hits are turned into numbers, zero and up for entities and below zero for static
 * colliders, so a whole result compares as one list. The queries that answer only yes or no are
 * held against the hit lists for the same arguments. Later tests change the arena between queries,
 * nest them and count allocations. The index of rectangles is compared with a plain loop over
 * random data.
 */
#include "support/allocation_counter.h"
#include "support/test_arena.h"

#include <gtest/gtest.h>

namespace tussel::test {
namespace {

using Numbers = std::vector<int>;
using Counts = bool (*)(const StaticColliderInfo&);

bool IsSolid(const StaticColliderInfo& collider) {
    return !collider.IsTrigger;
}

bool IsZone(const StaticColliderInfo& collider) {
    return collider.Tag == "Zone";
}

class PhysicsQuery : public testing::Test, public TestArena {
protected:
    // The order of the calls sets the numbers: the box is -1, the zone -2, and the balls are 0 and
    // 1. Adding a shape in between would shift the expected lists.
    PhysicsQuery() {
        AddStatic(ShapeConfig::Box(2, 2), {10, 0}, 45);
        StaticCollider2D& zone = AddStatic(ShapeConfig::Circle(1), {3, 0.6_fx});
        zone.IsTrigger = true;
        zone.Tag = "Zone";
        AddBall({0, 0});
        AddBall({6, 0}).Body.Layer = GHOST;
    }

    Numbers NumbersOf(const PhysicsHitList& hits) const {
        Numbers numbers;
        for (const PhysicsHit& hit : hits) {
            numbers.push_back(NumberOf(hit.Entity, hit.StaticData));
        }
        return numbers;
    }
};

TEST_F(PhysicsQuery, ALineSkipsTheShapeItStartsInAndSortsByDistance) {
    PhysicsHitList hits = World().Raycast({0.1_fx, 0}, FixedVector2::RIGHT, 100);
    // Before sorting, the entity comes ahead of the statics, however near those are. Ball 0 is
    // missing, as the ray starts in it.
    EXPECT_EQ(NumbersOf(hits), (Numbers{1, -1, -2}));
    hits.SortByDistance();
    ASSERT_EQ(NumbersOf(hits), (Numbers{-2, 1, -1}));
    EXPECT_EQ(hits[0].StaticData->Tag, "Zone");
    // The zone's centre is 0.6 off the ray and its radius is 1, so the ray enters at 3 - sqrt(1 -
    // 0.36) = 2.2. The ball begins at 6 - 0.5, and the corner of the turned box lies at 10 -
    // sqrt(2) = 8.586.
    EXPECT_TRUE(IsNear(hits[0].Point, {2.2_fx, 0}));
    EXPECT_TRUE(IsNear(hits[1].Point, {5.5_fx, 0}));
    EXPECT_TRUE(IsNear(hits[2].Point, {8.586_fx, 0}));

    EXPECT_EQ(NumbersOf(World().Linecast({10, 0}, {5, 0})), Numbers{1});
    // Ends just short of the corner at 8.586.
    EXPECT_EQ(NumbersOf(World().Linecast({7, 0}, {8.5_fx, 0})), Numbers{});
    EXPECT_EQ(NumbersOf(World().Linecast({7, 0}, {7, 0})), Numbers{});
    // Runs parallel to a slanted side of the box, about 0.77 away. It does cross the upright
    // rectangle around the box, so a test of bounds alone would report a hit.
    EXPECT_EQ(NumbersOf(World().Linecast({8, 0.5_fx}, {10, 2.5_fx})), Numbers{});
}

TEST_F(PhysicsQuery, KeepsToTheMaskAndCanSkipEntities) {
    const LayerMask ghosts = World().Layers().GetLayerMask("Ghost");
    EXPECT_EQ(NumbersOf(World().Linecast({-5, 0}, {20, 0}, ghosts)), Numbers{1});
    EXPECT_EQ(NumbersOf(World().Linecast({-5, 0}, {20, 0}, CollisionLayers::ALL, QueryOptions::SkipEntities)),
              (Numbers{-1, -2}));
    // The ghost ball is absent because the collision mask of the ball layer leaves its layer out.
    EXPECT_EQ(NumbersOf(World().OverlapCircle({}, 20, World().Layers().CollisionMask(BALL))), (Numbers{0, -1, -2}));
}

TEST_F(PhysicsQuery, ALineTellsWhetherItHitsAnythingOrAChosenStaticAsItsHitListWould) {
    const LayerMask ghosts = World().Layers().GetLayerMask("Ghost");
    // The flags hold for all layers with nothing skipped. A shape that a line starts in does not
    // count but one it ends in does: the fifth line starts at the zone's centre and misses it, the
    // sixth ends there and hits it.
    struct Case {
        FixedVector2 Start, End;
        bool HitsSolid, HitsZone, HitsAny;
    };
    // The second line meets only a body.
    const Case cases[] = {
        {{0.1_fx, 0}, {100, 0}, true, true, true},        {{10, 0}, {5, 0}, false, false, true},
        {{7, 0}, {8.5_fx, 0}, false, false, false},       {{7, 0}, {7, 0}, false, false, false},
        {{3, 0.6_fx}, {20, 0}, true, false, true},        {{-5, 0.6_fx}, {3, 0.6_fx}, false, true, true},
        {{8, 0.5_fx}, {10, 2.5_fx}, false, false, false},
    };
    for (const Case& line : cases) {
        for (const LayerMask layers : {CollisionLayers::ALL, ghosts}) {
            for (const QueryOptions options : {QueryOptions::None, QueryOptions::SkipEntities}) {
                const bool listed = !World().Linecast(line.Start, line.End, layers, options).empty();
                EXPECT_EQ(World().LinecastHitsAny(line.Start, line.End, layers, options), listed);
                if (layers == CollisionLayers::ALL && options == QueryOptions::None) {
                    EXPECT_EQ(listed, line.HitsAny);
                }
            }
            for (const auto& [counts, expected] :
                 {std::pair{&IsSolid, line.HitsSolid}, std::pair{&IsZone, line.HitsZone}}) {
                // Entities are skipped because the lambda below dereferences StaticData, which
                // stands for a static collider.
                const PhysicsHitList hits = World().Linecast(line.Start, line.End, layers, QueryOptions::SkipEntities);
                const bool listed =
                    std::ranges::any_of(hits, [&](const PhysicsHit& hit) { return counts(*hit.StaticData); });
                EXPECT_EQ(World().LinecastHitsStatic(line.Start, line.End, layers, counts), listed);
                if (layers == CollisionLayers::ALL) {
                    EXPECT_EQ(listed, expected);
                }
            }
        }
    }
}

TEST_F(PhysicsQuery, ACircleFindsWhatItOverlapsOrLiesIn) {
    EXPECT_EQ(NumbersOf(World().OverlapCircle({10, 0}, 0.1_fx)), Numbers{-1});
    // The slanted side is (2 - 1.414) / 1.414 = 0.414 from the point (11, 1), so a radius of 0.4
    // misses and 0.45 reaches it. The nearest point is the middle of that side.
    EXPECT_EQ(NumbersOf(World().OverlapCircle({11, 1}, 0.4_fx)), Numbers{});
    const PhysicsHitList hits = World().OverlapCircle({11, 1}, 0.45_fx);
    ASSERT_EQ(NumbersOf(hits), Numbers{-1});
    EXPECT_TRUE(IsNear(hits[0].Point, {10.707_fx, 0.707_fx}));
}

TEST_F(PhysicsQuery, ACircleTellsWhetherItOverlapsAChosenStaticAsItsHitListWould) {
    // The last case has its centre 1.5 from the zone's, and the radii add up to 1 + 0.6 = 1.6, so
    // the two just overlap.
    struct Case {
        FixedVector2 Centre;
        Fixed Radius;
        bool OverlapsSolid, OverlapsZone;
    };
    // The fourth lies on a body alone, and the last reaches only the zone's rim.
    const Case cases[] = {
        {{10, 0}, 0.1_fx, true, false}, {{11, 1}, 0.4_fx, false, false},    {{11, 1}, 0.45_fx, true, false},
        {{0, 0}, 0.5_fx, false, false}, {{3, 0.6_fx}, 0.1_fx, false, true}, {{4.5_fx, 0.6_fx}, 0.6_fx, false, true},
    };
    for (const Case& circle : cases) {
        const PhysicsHitList hits =
            World().OverlapCircle(circle.Centre, circle.Radius, CollisionLayers::ALL, QueryOptions::SkipEntities);
        for (const auto& [counts, expected] :
             {std::pair{&IsSolid, circle.OverlapsSolid}, std::pair{&IsZone, circle.OverlapsZone}}) {
            const bool listed =
                std::ranges::any_of(hits, [&](const PhysicsHit& hit) { return counts(*hit.StaticData); });
            EXPECT_EQ(World().OverlapCircleHitsStatic(circle.Centre, circle.Radius, CollisionLayers::ALL, counts),
                      listed);
            EXPECT_EQ(listed, expected);
        }
    }
}

TEST_F(PhysicsQuery, SeesEveryChangeAtOnce) {
    Advance(1);
    const auto balls = [&] { return NumbersOf(World().OverlapCircle({0, 20}, 1, CollisionLayers::MaskOf(BALL))); };
    // The slots are written to directly and no step is run afterwards, so a query must not answer
    // from what the last step saw. This ball is 2 away and the radii add up to 1.5; once its own
    // radius is 2 they add up to 3 and it is found. Ball 1 appears only when its layer changes.
    AddBall({0, 22});
    Slots[0].Pose.Position = {0, 20};
    Slots[1].Pose.Position = {0, 20};
    EXPECT_EQ(balls(), Numbers{0});
    Slots[0] = {};
    Slots[1].Body.Layer = BALL;
    Slots[2].Body.Shape.CircleRadius = 2;
    EXPECT_EQ(balls(), (Numbers{1, 2}));
}

TEST_F(PhysicsQuery, NestedQueriesKeepTheirHitsAndAllocateNothing) {
    const auto countNeighbours = [&] {
        std::size_t count = 0;
        for (const PhysicsHit& hit : World().Linecast({-5, 0}, {20, 0})) {
            count += World().OverlapCircle(hit.Point, 0.1_fx).size();
        }
        return count;
    };
    // A first run may allocate; the counted run that follows must get by with the memory already
    // there.
    countNeighbours();
    const AllocationCounter allocations;
    const std::size_t count = countNeighbours();
    EXPECT_EQ(allocations.Count(), 0);
    // The line meets two balls, the zone and the box, and the small circle at each hit point finds
    // just that one shape.
    EXPECT_EQ(count, 4U);
}

TEST(BoundsIndex, FindsWhatAPlainSearchFinds) {
    TestArena arena;
    const auto anyRectangle = [&](Fixed reach) {
        const FixedVector2 corner = arena.Somewhere(reach);
        return Bounds2D::Between(corner, corner + arena.Somewhere(8));
    };
    BoundsIndex index;
    // The counts go down, so a rebuild must also drop what a larger set left behind; an empty set
    // is the last.
    for (const std::size_t count : {150, 64, 1, 0}) {
        std::vector<Bounds2D> rectangles(count);
        std::ranges::generate(rectangles, [&] { return anyRectangle(20); });
        index.Rebuild(rectangles);
        // Indices below this one must be skipped, and a value at or beyond the count must yield
        // nothing.
        for (std::size_t first = 0; first <= 150; ++first) {
            const Bounds2D area = anyRectangle(30);
            std::vector<std::size_t> expected;
            for (std::size_t i = first; i < count; ++i) {
                if (rectangles[i].Touches(area)) {
                    expected.push_back(i);
                }
            }
            std::vector<std::size_t> found;
            const auto note = [&](std::size_t i) { found.push_back(i); };
            index.ForEach(area, note, first);
            // Compares the lists as they are, so the index has to report matches in ascending
            // order and without duplicates.
            ASSERT_EQ(found, expected);
        }
    }
}

} // namespace
} // namespace tussel::test
