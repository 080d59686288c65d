/*
 * Tests the frame and the helpers around it: entity storage and handles, culling, signals between
 * systems, the wire formats of input and config, and the height check. Most tests start a match
 * and call the frame directly, running cleanup or preparation by hand to look between the steps of
 * a tick. The signal tests swap the game's systems for two listeners that write to one shared
 * list, so the order of its entries is the order of the calls.
 */
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/frame.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/input/input_util.h"
#include "sim/state/signals/signals.h"
#include "sim/support/test_match.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Entities, StayUntilTheEndOfTheTickAndThenTheirHandlesGoStale) {
    TestMatch match;
    match.Start(1);
    Frame& frame = match.Frame();
    Wall* wall = frame.CreateWall();
    wall->Fields.ID = 7;
    const EntityHandle old = wall->EntityRef();

    frame.DestroyWall(wall);
    // Destroying twice in one tick is allowed and logs nothing. The record stays readable until
    // cleanup, and its slot stays taken, which is why the next wall gets index 1.
    frame.DestroyEntity(old);
    EXPECT_EQ(frame.GetWall(old), wall);
    EXPECT_EQ(frame.CreateWall()->EntityIndex(), 1);
    frame.PostSimulateCleanup();
    EXPECT_EQ(frame.GetAllWalls().Count(), 1);

    // After cleanup the first slot is used again at the same address, with its fields reset. The
    // version has moved on by two, so the old handle no longer matches and can't reach the new
    // wall.
    EXPECT_EQ(frame.CreateWall(), wall);
    EXPECT_EQ(wall->EntityRef().Version, old.Version + 2);
    EXPECT_EQ(wall->Fields.ID, 0);
    EXPECT_EQ(frame.GetEntity(old), nullptr);
    // Destroying through a stale handle logs an error and leaves the new wall alone; it doesn't
    // throw.
    frame.DestroyEntity(old);
    EXPECT_THAT(match.Log.Errors(), ElementsAre("can't destroy null pointer"));
    match.Log.Clear();
}

TEST(Entities, WrongHandlesAndIndexesNeverReachARecord) {
    TestMatch match;
    match.Start(1);
    Frame& frame = match.Frame();
    const EntityHandle wall = frame.CreateWall()->EntityRef();
    EXPECT_THAT(
        [&] { frame.GetCharacter(wall); },
        ThrowsMessage<std::invalid_argument>("entity_ref can't be converted to EntityRefCharacter, it has type Wall"));
    // An index beyond the store throws, while the empty handle below gives null. Callers have to
    // tell a broken handle from one that points at nothing.
    EXPECT_THROW(frame.GetCharacter({8, 2}), std::out_of_range);
    EXPECT_THROW(frame.CreateCharacter()->Fields.DamageList[8], std::out_of_range);
    EXPECT_THROW(frame.GetPlayerInput(6), std::out_of_range);
    EXPECT_EQ(frame.GetCharacter(EntityHandle::None), nullptr);
    EXPECT_EQ(frame.GetEntity({0, 2, EntityTypes{14}}), nullptr);
    EXPECT_EQ(frame.CreateProjectile()->GetDamageable(), nullptr);

    const std::uint64_t before = frame.CalculateChecksum();
    // Ids just outside the range are ignored when written and read back as defaults. The equal
    // checksum shows that the writes didn't land in a neighbouring field.
    for (const int id : {-1, 8}) {
        frame.SetPendingInput(id, {.MovementX = 1});
        frame.SetPathFinderCounter(id, 1);
        EXPECT_EQ(frame.GetPendingInput(id), Input{});
        EXPECT_EQ(frame.GetPathFinderCounter(id), 0);
    }
    EXPECT_EQ(frame.CalculateChecksum(), before);
}

TEST(Entities, AreCulledOutsideThePredictionAreaOfPredictedFramesOnly) {
    TestMatch match;
    match.Edit<SimulationConfig>(SimulationConfig::DEFAULT_GUID).UsePredictionArea = true;
    match.Start(1);
    // The centre is a 3D point whose height of 99 plays no part: on the ground it is (1, 0). The
    // wall at (4, 4) is 3 and 4 away, exactly the radius of 5, and stays. The one at (4, 4.01) is
    // about 5.008 away and is culled.
    match.Game().SetPredictionArea({1, 99, 0}, 5);
    Frame& frame = match.Frame();
    frame.CreateWall()->Transform2D.Position = {4, 4};
    frame.CreateWall()->Transform2D.Position = {4, 4.01_fx};

    frame.PreSimulatePrepare();
    EXPECT_EQ(frame.GetAllWalls(true).Count(), 2);
    // Culling depends on this flag: the same preparation kept both walls while the frame was
    // verified. Passing false to the getter still finds the culled wall.
    frame.IsVerified = false;
    frame.PreSimulatePrepare();
    EXPECT_EQ(frame.GetAllWalls(true).Count(), 1);
    EXPECT_EQ(frame.GetAllWalls(false).Count(), 2);
}

// What the listeners heard, in order. It is shared by the whole program, so each test has to begin
// with it empty.
std::vector<std::string> heard;

struct SecondListener : SimSystemBase, ISignalOnEntityDestroy, ISignalOnCreated<Wall> {
    void Update(Frame&) override { heard.push_back("update"); }
    void OnCreated(Frame&, Wall&) override { heard.push_back("second"); }
    void OnEntityDestroy(Frame&, Entity&) override { heard.push_back("entity gone"); }
};

// Comes first in the system list, so what it does in a handler happens before SecondListener's
// turn for the same signal.
struct FirstListener : SimSystemBase,
                       ISignalOnCreated<Wall>,
                       ISignalOnDestroy<Projectile>,
                       ISignalOnCollisionDynamic,
                       ISignalOnCollisionDynamicCarryableItemCharacter {
    void Update(Frame&) override { throw std::runtime_error("oops"); }
    void OnCreated(Frame& frame, Wall&) override { frame.SystemDisable<SecondListener>(); }
    void OnDestroy(Frame& frame, Projectile&) override {
        heard.push_back("projectile gone");
        // Destroys another entity while cleanup is already removing the projectile.
        frame.DestroyEntity(frame.GetAllSpawners().First());
    }
    void OnCollisionDynamic(Frame&, DynamicCollisionInfo) override { heard.push_back("contact"); }
    void OnCollisionDynamicCarryableItemCharacter(Frame&, CarryableItem&, Character&,
                                                  DynamicCollisionInfo info) override {
        heard.push_back("item and character");
        // The info arrives by value but refers to the caller's contact, so this reaches the
        // manifold that the test checks.
        info.SetIgnoreCollision(true);
    }
};

struct Signals : testing::Test {
    TestMatch Match{TEST_FLOOR, [](SimGame&) {
                        SystemList systems;
                        systems.push_back(std::make_unique<FirstListener>());
                        systems.push_back(std::make_unique<SecondListener>());
                        return systems;
                    }};

    Signals() {
        Match.Start(1);
        // Emptied only after the start, so that nothing heard during it counts.
        heard.clear();
    }
};

TEST_F(Signals, SkipASystemThatAnEarlierHandlerSwitchedOff) {
    Match.Frame().CreateWall();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(Signals, MayDestroyMoreWhileEntitiesAreRemoved) {
    Frame& frame = Match.Frame();
    frame.CreateSpawner();
    frame.DestroyProjectile(frame.CreateProjectile());
    frame.PostSimulateCleanup();
    // The spawner was destroyed from inside the cleanup and still goes in the same pass: one entry
    // for the projectile's own signal, then one for each of the two entities.
    EXPECT_THAT(heard, ElementsAre("projectile gone", "entity gone", "entity gone"));
    EXPECT_EQ(frame.GetAllSpawners().Count(), 0);
}

TEST_F(Signals, FindAPairInEitherOrderAfterTheGeneralSignal) {
    Entity* item = Match.Frame().CreateCarryableItem();
    Entity* character = Match.Frame().CreateCharacter();
    // The typed handler takes the item first and the character second, so a contact with the two
    // swapped has to be sorted before the call.
    for (ContactManifold contact : {ContactManifold{item, character}, ContactManifold{character, item}}) {
        heard.clear();
        Match.Frame().Signals().OnCollisionDynamic(DynamicCollisionInfo(contact));
        EXPECT_THAT(heard, ElementsAre("contact", "item and character"));
        EXPECT_TRUE(contact.IgnoreCollision);
    }
}

TEST_F(Signals, ASystemThatThrowsDoesNotStopTheTick) {
    // The first system throws in its update. The second still runs, and the failure ends up in the
    // log.
    Match.Tick();
    EXPECT_THAT(heard, ElementsAre("update"));
    EXPECT_THAT(Match.Log.Errors(), ElementsAre(HasSubstr("## Simulation system failed ##")));
    Match.Log.Clear();
}

TEST(Input, TravelsInTwentyNineBitsWithTheButtonsLast) {
    const Input input{.MovementX = -127,
                      .MovementY = 5,
                      .ForceRotationAngle = 254,
                      .ControlledByBot = true,
                      .TapAction = {.ReleaseTick = 3, .PressTick = 90, .CurrentTick = 95}};
    // Three bytes and five bits: -127 is 0x81 in two's complement, 5 is 0x05 and 254 is 0xFE. The
    // two bits set in the last five are the bot flag and the tap.
    EXPECT_EQ(input.Encode(), (Bytes{0x81, 0x05, 0xFE, 0b0'1001}));
    const Input read = Input::Decode(input.Encode());
    EXPECT_EQ(read.MovementX, -127);
    // The ticks 3, 90 and 95 aren't sent, only that the button is down. The reader therefore gets
    // a button made from that state alone.
    EXPECT_EQ(read.TapAction, SimButton::FromState(true));
    EXPECT_FALSE(read.HoldActionOn.IsDown());
}

TEST(RuntimeConfig, WritesAnEmptyLinkAsNoStringAndReadsTheEmptyStringOfEarlierBuilds) {
    const RuntimeConfig config{.Seed = -2, .Map = {"Arena"}, .RecordingFlags = RecordingFlags::Checksums};
    // Writes the fields by hand in the order that the config uses, so a change of that order fails
    // here. The link's type is left open, so that either form can take its place.
    const auto written = [&](auto emptyLink) {
        SimBitStream stream;
        stream.Write(config.Seed);
        stream.Write(std::optional<std::string>("Arena"));
        stream.Write(emptyLink);
        stream.Write(config.RecordingFlags);
        return stream.ToBytes();
    };
    const Bytes noString = written(std::optional<std::string>());
    EXPECT_EQ(RuntimeConfig::ToByteArray(config), noString);
    for (const Bytes& bytes : {noString, written(std::string())}) {
        const RuntimeConfig read = RuntimeConfig::FromByteArray(bytes);
        EXPECT_EQ(read.Seed, -2);
        EXPECT_EQ(read.Map, config.Map);
        EXPECT_TRUE(read.SimulationConfig.IsEmpty());
        EXPECT_EQ(read.RecordingFlags, RecordingFlags::Checksums);
    }
}

TEST(Input, PacksSticksAndAnglesRoundingDown) {
    // An axis is clamped to 1 and scaled by 127, then rounded down and not towards zero: 0.5 gives
    // 63.5 and so 63, -0.5 gives -64, and even -0.001 gives -1.
    for (const auto& [axis, packed] :
         {std::pair{2_fx, 127}, {-1_fx, -127}, {0.5_fx, 63}, {-0.5_fx, -64}, {-0.001_fx, -1}}) {
        EXPECT_EQ(InputUtil::CompressMovement(axis), packed);
    }
    // A full turn is spread over 1 to 254. Half a turn is 127 steps, so 128; minus a quarter wraps
    // to three quarters, 190.5 steps, so 191. A full turn wraps back to 1.
    for (const auto& [angle, packed] :
         {std::pair{0_fx, 1}, {Fixed::TWO_PI, 1}, {Fixed::PI, 128}, {-Fixed::PI_OVER_2, 191}, {-Fixed::EPSILON, 254}}) {
        EXPECT_EQ(InputUtil::CompressAngle(angle), packed);
    }
}

TEST(Input, OfABotPlayerComesFromTheBotSystemAndOnlyTheSimulationTurnsByIt) {
    TestMatch match;
    match.Start(1);
    RuntimePlayer record = TestMatch::RecordOf(0);
    record.IsBot = true;
    match.SendRecord(0, RuntimePlayer::ToByteArray(record));
    match.Pad(0).Stick = FixedVector2::RIGHT;
    match.Tick();
    Character& bot = match.Player(0);
    match.Frame().SetPendingInput(0, {.MovementY = 127, .ForceRotationAngle = 1});

    // The pad's stick points right, but the movement comes from the pending input, so it is up.
    // This call has to come before the one for the simulation, which turns the bot to its forced
    // angle: 1 stands for angle 0, to the right.
    EXPECT_EQ(InputUtil::GetMovementInput(match.Frame(), bot, InputUtil::CallOrigin::Engine), FixedVector2::UP);
    EXPECT_EQ(bot.ForwardDirection(), FixedVector2::DOWN);
    InputUtil::GetInput(match.Frame(), bot, InputUtil::CallOrigin::Sim);
    EXPECT_EQ(bot.ForwardDirection(), FixedVector2::RIGHT);
}

TEST(Height, StandingOnTopTouchesButHangingUnderDoesNot) {
    TestMatch match;
    match.Start(1);
    Wall& low = *match.Frame().CreateWall();
    Wall& high = *match.Frame().CreateWall();
    low.ZAxis = {.ObjectHeight = 1};
    high.ZAxis = {.PositionZ = 1, .ObjectHeight = 1};
    // The low wall spans 0 to 1 and the high one 1 to 2, so they share only the height 1. The
    // answer depends on the order of the arguments: the first may rest on the second's top, but
    // its own top doesn't touch what is above.
    EXPECT_TRUE(FPUtil::DoesCollideZ(high, low));
    EXPECT_FALSE(FPUtil::DoesCollideZ(low, high));
    EXPECT_TRUE(FPUtil::DoesCollideZ(high, *match.Frame().CreateStatsTracker()));
}

} // namespace
} // namespace tussel::test
