/*
 * Sets up a small arena of balls, boxes and walls, advances the physics world by whole ticks and
 * compares velocities, poses and reported contacts with values worked out by hand. The fixture is
 * itself the contact listener: a step calls it back, it records the pair and may pass the contact
 * on to a handler that alters the outcome. The later tests use plain arenas to check that walls
 * hold, that a pile ends bit for bit in a recorded state, and that a serialized copy continues
 * alike. The expected numbers rest on a tick of 1/30 second and a leftover overlap of 0.01.
 */
#include "lockstep/serialization/crc64.h"
#include "support/allocation_counter.h"
#include "support/test_arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace tussel::test {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

class PhysicsStep : public testing::Test, public TestArena, public ContactListener {
protected:
    // Runs in the middle of a step, before the contact is resolved, so what it changes in the
    // contact or the body affects the result.
    std::function<void(ContactManifold&)> Handler;

    /// Steps once, and gives the contacts as pairs of numbers.
    Pairs Contacts() {
        m_heard.clear();
        Advance(1, this);
        return m_heard;
    }

private:
    void OnContact(ContactManifold& contact) override {
        // Bodies count up from 0 by slot and statics count down from -1 in the order they were
        // added, so {0, -2} is the first body on the second static.
        m_heard.emplace_back(NumberOf(contact.EntityA), NumberOf(contact.EntityB, contact.StaticData));
        if (Handler) {
            Handler(contact);
        }
    }

    Pairs m_heard;
};

TEST_F(PhysicsStep, MovesByTheSetVelocityAndLetsDragEndASlide) {
    AssetDatabase assets;
    assets.Add<PhysicsMaterial>("Floor").Drag = 5;
    const AssetResolver::Scope scope(assets);
    Config.DefaultPhysicsMaterial.Guid = "Floor";
    const PhysicsMaterial ice = Material(0, 0, 0);
    Slot& sliding = AddBall({0, 0}, {9, -6});
    Slot& skating = AddBall({0, 5}, {3, 0});
    skating.Body.SetMaterial(&ice);

    Advance(1);
    EXPECT_EQ(sliding.Pose.Position, FixedVector2(9, -6) * TICK);
    // Drag scales the velocity by 1 - 5/30 = 5/6, so 9 becomes 7.5 and -6 becomes -5. The position
    // above still moved by the full starting velocity.
    EXPECT_TRUE(IsNear(sliding.Body.Velocity, {7.5_fx, -5}));
    Advance(90);
    EXPECT_EQ(sliding.Body.Velocity, FixedVector2::ZERO);
    EXPECT_EQ(skating.Body.Velocity, FixedVector2(3, 0));
}

TEST_F(PhysicsStep, TakesAnImpulseAtOnceAndAForceInTheNextStepOnly) {
    PhysicsBody2D& body = AddBall({}, {}, 1, 4).Body;
    body.AddLinearImpulse({8, 0});
    body.AddForce({0, 120});
    EXPECT_EQ(body.Velocity, FixedVector2(2, 0));
    // The force adds 120 / 4 / 30 = 1 in the first of these steps. A force that was kept for the
    // second would give 2.
    Advance(2);
    EXPECT_TRUE(IsNear(body.Velocity, {2, 1}));
}

TEST_F(PhysicsStep, ReportsEveryOverlapOnceATickInAFixedOrderAtRestToo) {
    AddStatic(ShapeConfig::Circle(3), {0, 0}).IsTrigger = true;
    AddStatic(ShapeConfig::Box(10, 1), {0, -0.8_fx});
    AddBall({0.4_fx, 0});
    AddBall({-0.4_fx, 0});
    AddBall({0, 0}).Body.Layer = GHOST;
    Slot& sensor = AddBall({0, 0});
    sensor.Body.IsTrigger = true;

    // The ghost, body 2, meets both statics but no other body, so {0, 2}, {1, 2} and {2, 3} are
    // absent. Triggers are reported like solid shapes.
    const Pairs expected{{0, 1},  {0, 3},  {0, -1}, {0, -2}, {1, 3}, {1, -1},
                         {1, -2}, {2, -1}, {2, -2}, {3, -1}, {3, -2}};
    for (int tick = 0; tick < 60; ++tick) {
        ASSERT_EQ(Contacts(), expected) << tick;
    }
    EXPECT_EQ(sensor.Pose.Position, FixedVector2::ZERO);
    // The balls end 0.99 apart, 0.495 on either side of the middle. The floor's top is at -0.3, so
    // a radius of 0.5 less 0.01 gives 0.19. That remaining overlap keeps the pairs reported at
    // rest.
    EXPECT_TRUE(IsNear(Slots[0].Pose.Position, {0.495_fx, 0.19_fx}));
}

TEST_F(PhysicsStep, ResolvesStaticsThatItDoesNotReport) {
    Config.RaiseCollisionEventsForStatics = false;
    Enclose(1);
    const Slot& ball = AddBall({0.4_fx, 0}, {9, 0});
    EXPECT_EQ(Contacts(), Pairs{});
    EXPECT_TRUE(IsNear(ball.Pose.Position, {0.51_fx, 0}));
}

TEST_F(PhysicsStep, ResolvesWhatTheListenerLeaves) {
    Enclose(2, 0.2_fx);
    const PhysicsMaterial rubber = Material(0, 0, 0.5_fx);
    Slot& ball = Slots[0];
    const auto shoot = [&](std::function<void(ContactManifold&)> handler) {
        // Emptying the slot lets AddBall take number 0 again, which keeps this reference and the
        // expected pair valid for the next shot.
        ball = {};
        // At 60 a second the ball covers 2 units in a tick and would end at x = 3, beyond the wall
        // that is 0.2 thick, so the contact has to be found along the path.
        AddBall({1, 0}, {60, 0}).Body.SetMaterial(&rubber);
        Handler = std::move(handler);
        EXPECT_EQ(Contacts(), (Pairs{{0, -1}}));
    };

    shoot([](ContactManifold& contact) { contact.IgnoreCollision = true; });
    EXPECT_TRUE(IsNear(ball.Pose.Position, {3, 0}));

    shoot([&](ContactManifold& contact) {
        EXPECT_TRUE(IsNear(contact.Point, {2, 0}) && IsNear(contact.Normal, {1, 0}));
        // The solver reads the velocity after the listener returns: 8 into the wall comes back as
        // -4 with a bounce of 0.5, and the 1 along the wall stays.
        ball.Body.Velocity = {8, 1};
    });
    EXPECT_TRUE(IsNear(ball.Body.Velocity, {-4, 1}));
    EXPECT_TRUE(IsNear(ball.Pose.Position, {1.51_fx, 0}));

    shoot([&](ContactManifold&) { ball.Pose.Position = {9, 0}; });
    EXPECT_EQ(ball.Pose.Position, FixedVector2(9, 0));
}

TEST_F(PhysicsStep, NeitherReportsNorResolvesWhatTheFilterDrops) {
    struct : ContactFilter {
        bool KeepsContact(const ContactManifold&) override { return false; }
    } dropAll;
    AddBall({0, 0});
    AddBall({0, 0});
    Handler = [](ContactManifold&) { ADD_FAILURE(); };
    // Steps the world directly because the filter has to be passed along. Without it, two circles
    // on one centre would be pushed apart.
    World().Step(TICK, this, &dropAll);
    EXPECT_EQ(Slots[0].Pose.Position, Slots[1].Pose.Position);
}

TEST_F(PhysicsStep, SharesAnImpactByMassAndNeverTurnsABody) {
    Slot& light = AddBall({-0.6_fx, 0}, {8, 0});
    const Slot& heavy = AddBall({0.5_fx, 0}, {}, 0.5_fx, 3);
    light.Pose.Rotation = 1;
    Advance(1);
    // Momentum is 8 * 1, shared by a mass of 1 + 3, which gives both bodies a velocity of 2.
    EXPECT_TRUE(IsNear(light.Body.Velocity, {2, 0}));
    EXPECT_TRUE(IsNear(heavy.Body.Velocity, {2, 0}));
    EXPECT_EQ(light.Pose.Rotation, 1);
}

TEST_F(PhysicsStep, PartsCirclesWithOneCentreAlongX) {
    AddBall({1, 1});
    AddBall({1, 1});
    Advance(10);
    // With equal centres there is no direction to push in, so the x axis is used: the first body
    // goes left and the second right until they are 0.99 apart.
    EXPECT_TRUE(IsNear(Slots[0].Pose.Position, {0.505_fx, 1}));
    EXPECT_TRUE(IsNear(Slots[1].Pose.Position, {1.495_fx, 1}));
}

TEST_F(PhysicsStep, StopsCirclesAndBoxesAtAKinematicBodyWhicheverComesFirst) {
    const Slot& ball = AddBall({-3, -2}, {0, 45});
    // The quarter turn lays the tall box flat, with faces at y = 0.1 and -0.1. It sits in the slot
    // after the ball and before the crate, so both orders of a pair are covered.
    Slots[1] = {{{0, 0}, Fixed::PI_OVER_2}, PhysicsBody2D::CreateKinematic(ShapeConfig::Box(0.2_fx, 10))};
    Slot& crate = AddBall({3, 2}, {0, -45});
    crate.Body.Shape = ShapeConfig::Box(1, 2);
    Advance(10);
    EXPECT_EQ(Slots[1].Pose.Position, FixedVector2::ZERO);
    EXPECT_TRUE(IsNear(ball.Pose.Position, {-3, -0.59_fx}));
    EXPECT_TRUE(IsNear(crate.Pose.Position, {3, 1.09_fx}));
}

TEST_F(PhysicsStep, SlidesAlongAWallOfManyBoxesWithoutCatching) {
    for (int x = 20; x >= 0; --x) {
        AddStatic(ShapeConfig::Box(1, 1), {x, -1});
    }
    const PhysicsMaterial rough = Material(0, 0.25_fx, 0);
    Slot& ball = AddBall({0, 0});
    for (int tick = 0; tick < 90; ++tick) {
        // Pressing down afresh in each tick makes the ball touch the seams between boxes, where a
        // sideways normal would take away some of the 6 along x.
        ball.Body.Velocity = {6, -6};
        Advance(1);
        ASSERT_TRUE(IsNear(ball.Body.Velocity, {6, 0})) << tick;
    }
    EXPECT_TRUE(IsNear(ball.Pose.Position, {18, -0.01_fx}, 0.02_fx));

    ball.Body.SetMaterial(&rough);
    ball.Body.Velocity = {6, -4};
    Advance(1);
    // Stopping the 4 into the floor allows friction to take 0.25 * 4 = 1 from the speed along it.
    EXPECT_TRUE(IsNear(ball.Body.Velocity, {5, 0}));
}

bool IsEnclosed(const TestArena::Slot& slot, Fixed reach, int sides) {
    for (int side = 0; side < sides; ++side) {
        // Measures the centre along the outward direction of a side and ignores the radius. A
        // centre exactly on the wall's plane counts as outside.
        if (FixedVector2::Dot(slot.Pose.Position, TestArena::Heading(Fixed(360) * side / sides)) >= reach) {
            return false;
        }
    }
    return true;
}

TEST(PhysicsWalls, LetNothingThroughAtAnySpeedOrAngle) {
    const PhysicsMaterial rubber = TestArena::Material(0, 0, 1);
    for (const int sides : {3, 4, 8}) {
        for (const int speed : {12, 40, 200}) {
            TestArena arena;
            arena.Enclose(3, 0.1_fx, sides);
            for (int degrees = 0; degrees < 360; degrees += 5) {
                PhysicsBody2D& body = arena.AddBall({}, {}, degrees % 2 == 0 ? 0.5_fx : 0.15_fx).Body;
                // Ghosts pass through one another, so 72 balls can start on one point and meet
                // just the walls. At speed 200 they travel over 6 units a tick, more than the
                // arena's width.
                body.Layer = TestArena::GHOST;
                // Angles in steps of 5 give remainders 0, 1, 2, 3 by 4, so with the radius above
                // both sizes occur with and without rubber.
                body.SetMaterial(degrees % 4 < 2 ? &rubber : nullptr);
                body.Velocity = TestArena::Heading(degrees) * speed;
            }
            for (int tick = 0; tick < 40; ++tick) {
                arena.Advance(1);
                for (const TestArena::Slot& slot : arena.Slots) {
                    ASSERT_TRUE(IsEnclosed(slot, 3, sides)) << sides << " sides, speed " << speed << ", tick " << tick;
                }
            }
        }
    }
}

void BuildPile(TestArena& arena) {
    arena.Config.Gravity = {-3, -20, 0};
    arena.Enclose(6, 0.2_fx, 8);
    arena.AddStatic(ShapeConfig::Circle(1), {2, -3});
    arena.AddStatic(ShapeConfig::Box(3, 0.5_fx), {-2, -2}, 25);
    const PhysicsMaterial lively = TestArena::Material(0.5_fx, 0.25_fx, 0.5_fx);
    for (int i = 0; i < 80; ++i) {
        // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated, and swapped draws would build another pile.
        const FixedVector2 position = arena.Somewhere(4);
        TestArena::Slot& slot = arena.AddBall(position, arena.Somewhere(15), i % 5 == 0 ? 0.8_fx : 0.25_fx, 1 + i % 4);
        slot.Body.SetMaterial(i % 2 == 0 ? &lively : nullptr);
    }
}

TEST(PhysicsPile, StaysInsideAndEndsInTheRecordedChecksum) {
    TestArena arena;
    BuildPile(arena);
    arena.Advance(300);
    for (const TestArena::Slot& slot : arena.Slots) {
        EXPECT_TRUE(IsEnclosed(slot, 6, 8));
    }
    // Covers the raw memory of the slots, so a change in the last bit of one value, in the layout
    // of a slot or in the pile itself gives another number.
    EXPECT_EQ(Crc64OfMemory(0, arena.Slots), 0xF50ECBBE91152809U);
}

TEST(PhysicsPile, GoesOnAlikeInAnotherWorldFromASnapshotAndAllocatesNothing) {
    TestArena original;
    TestArena copy;
    BuildPile(original);
    BuildPile(copy);
    original.Advance(40);
    // A different count of ticks gives the copy's world a history of its own, which must not
    // influence the steps after its slots are overwritten.
    copy.Advance(7);
    for (std::size_t i = 0; i < TestArena::SLOT_COUNT; ++i) {
        copy.Slots[i] = {DeserializeFromBytes<Pose2D>(SerializeToBytes(original.Slots[i].Pose)),
                         DeserializeFromBytes<PhysicsBody2D>(SerializeToBytes(original.Slots[i].Body))};
    }

    // Created after the setup and the serialization, so that just the steps are counted.
    const AllocationCounter allocations;
    original.Advance(40);
    copy.Advance(40);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(std::memcmp(&original.Slots, &copy.Slots, sizeof copy.Slots), 0);
}

} // namespace
} // namespace tussel::test
