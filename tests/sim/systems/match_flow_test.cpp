/*
 * Plays whole matches tick by tick: records are sent in for player slots, pads are set, the match
 * is ticked, and then the frame, the events and the log are checked. The map's user asset names
 * the game mode, so each mode struct below is added under a name and the floor is pointed at it
 * before Start. The last two cases drive the simulation more directly, one through two lockstep
 * sessions compared by checksum, the other on a separate frame whose allocations are counted.
 */
#include "lockstep/navigation/sim_map.h"
#include "lockstep/session/lockstep_session.h"
#include "sim/state/characters/character_creation_util.h"
#include "sim/state/config/game_data.h"
#include "sim/state/config/runtime_config.h"
#include "sim/state/config/simulation_config.h"
#include "sim/state/geometry/fp_util.h"
#include "sim/state/modes/game_mode_spec.h"
#include "sim/support/sparring.h"
#include "sim/systems/characters/character_system.h"
#include "sim/systems/modes/game_mode_system.h"
#include "support/allocation_counter.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PlainMode : GameModeSpec {
    Entity* CreateModeEntity(Frame& frame) const override { return frame.CreateTrainingRoomGameMode(); }
    MatchResults GetResults(Frame&, EntityHandle) const override { return {}; }
    // Refusing a single action lets the first case tell a forbidden dodge from a dead pad, since
    // the stick still moves the player.
    bool AllowAction(Frame&, Character&, CharacterActionType action) const override {
        return action != CharacterActionType::Dodge;
    }
};

PlainMode& AddMode(TestMatch& match) {
    auto& mode = match.Assets().Add<PlainMode>("PlainMode");
    mode.IsModeTimed = false;
    mode.ExtraIntroDuration = -1;
    // Each point starts with its team, and players take their team's points in the order of
    // joining. Slots 2 and 0, both of team 1, get (5, 0) and (5, 5), although a point of team 0
    // lies between them.
    mode.SpawnPositions = {{1, {5, 0}}, {0, {-5, 0}}, {1, {5, 5}}};
    match.Edit<SimMap>(TEST_FLOOR).UserAsset = {"PlainMode"};
    return mode;
}

TEST(MatchFlow, WaitsForEveryoneThenPlacesThemAndPlaysAfterTheIntro) {
    TestMatch match;
    AddMode(match);
    match.Start(3);
    const FrameGlobals& globals = match.Frame().Global();
    EXPECT_EQ(match.Frame().GetSystems().size(), 19U);
    match.Join(2, {.Team = 1});
    match.Tick();
    // Counted as a join, this record would bring the total to three, the player count, and the
    // match would leave ItemSelection too early.
    match.Join(2, {.Team = 1});
    match.Join(0, {.Team = 1});
    match.Tick();
    EXPECT_EQ(globals.MatchState, MatchState::ItemSelection) << "a second record is not another join";

    match.Join(1, {.Team = 1});
    // Held through the intro, the stick must not move slot 0 away from its spawn point.
    match.Pad(0).Stick = FixedVector2::UP;
    match.Tick(10);
    EXPECT_EQ(globals.MatchState, MatchState::MatchIntro);
    // These are slots in joining order. The unused fourth entry reads 0, just like slot 0, so the
    // list alone does not tell how many have joined.
    EXPECT_THAT(globals.JoinedPlayerIds.Elements, ElementsAre(2, 0, 1, 0));
    EXPECT_EQ(match.Player(2).Transform2D.Position, FixedVector2(5, 0));
    EXPECT_EQ(match.Player(0).Transform2D.Position, FixedVector2(5, 5));
    EXPECT_EQ(match.Player(1).Transform2D.Position, FixedVector2::ZERO) << "its team has no third point";

    match.TickUntil([&] { return globals.MatchState == MatchState::Play; });
    EXPECT_EQ(match.Events<EventMatchStarted>().size(), 1U);
    match.Pad(0).Dodge = true;
    match.Tick(2);
    // The stick is still up, so passing the spawn point's Y of 5 shows that input arrives while
    // the dodge is refused.
    EXPECT_GT(match.Player(0).Transform2D.Position.Y, 5);
    EXPECT_EQ(match.Player(0).ActionInfo.DodgeState, DodgeState::None) << "the mode forbids it";
}

// AllowAction is left to the base class, which lets red dodge in the scripted match.
struct TimedMode : GameModeSpec {
    Entity* CreateModeEntity(Frame& frame) const override { return frame.CreateTrainingRoomGameMode(); }
    MatchResults GetResults(Frame&, EntityHandle) const override { return {}; }
};

TEST(MatchFlow, AScriptedMatchGoesFromJoiningThroughBothIntrosToItsEnd) {
    Sparring match;
    auto& mode = match.Assets().Add<TimedMode>("TimedMode");
    mode.MatchDurationSecs = 20;
    mode.ExtraIntroDuration = 1;
    // The teams start 1.25 apart along Y, so red only has to be turned up for its attack to reach
    // blue.
    mode.SpawnPositions = {{0, {0, 0}}, {1, {0, 1.25_fx}}};
    match.Edit<SimMap>(TEST_FLOOR).UserAsset = {"TimedMode"};
    match.Start(2);
    match.Join(0, {.Weapon = "Windmill"});
    match.Join(1, {.Weapon = "Windmill", .Team = 1});
    const FrameGlobals& globals = match.Frame().Global();
    match.Tick();
    EXPECT_EQ(globals.MatchState, MatchState::MatchIntro);
    match.TickUntil([&] { return globals.MatchState == MatchState::Play; });
    EXPECT_FALSE(match.Frame().SystemIsEnabled<CharacterSystem>()) << "the mode's own intro holds everyone";
    // One second of extra intro takes 30 ticks, so the simulation runs at thirty ticks a second.
    // Whatever needs moving characters has to wait for CharacterSystem, because the Play state
    // comes earlier.
    EXPECT_EQ(match.TickUntil([&] { return match.Frame().SystemIsEnabled<CharacterSystem>(); }), 30);
    EXPECT_EQ(match.Events<EventIntroFinished>().size(), 1U);
    Character& red = match.Red();
    Character& blue = match.Blue();
    red.Transform2D.Rotation = FPUtil::ForwardRotation(FixedVector2::UP);

    match.Pad(0).Tap = true;
    match.Tick(30);
    EXPECT_EQ(match.Events<EventCharacterDamaged>().size(), 1U);
    EXPECT_LT(blue.Damageable.Health, 1000);

    const FixedVector2 bluePosition = blue.Transform2D.Position;
    // From 1.25 below blue, red must end more than 1 above it without pushing it. The stick is
    // untouched, so the dodge follows the upward facing set before the attack.
    red.Transform2D.Position = {bluePosition.X, bluePosition.Y - 1.25_fx};
    match.Pad(0).Dodge = true;
    match.Tick(30);
    EXPECT_GT(red.Transform2D.Position.Y, bluePosition.Y + 1) << "through, not around";
    EXPECT_EQ(blue.Transform2D.Position, bluePosition);

    const CarryableItem& crate = match.AddCrate(red.Transform2D.Position);
    match.Tick();
    EXPECT_EQ(crate.Fields.Carrier, red.EntityRef());
    match.Tick(15);
    // The button that attacked before throws now, because red carries the crate.
    match.Pad(0).Tap = true;
    match.Tick();
    EXPECT_EQ(crate.Fields.Thrower, red.EntityRef());
    EXPECT_NE(crate.DynamicBody.Velocity, FixedVector2::ZERO);

    match.HitBlue({.Damage = 5000});
    match.Tick();
    EXPECT_FALSE(blue.Damageable.Alive);
    // At thirty ticks a second seven seconds are 210 ticks, and the count comes out one higher.
    EXPECT_EQ(match.TickUntil([&] { return blue.Damageable.Alive; }), 211) << "seven seconds in whole ticks";

    match.TickUntil([&] { return !match.Events<EventMatchEnded>().empty(); });
    match.Tick(30);
    EXPECT_EQ(match.Events<EventMatchEnded>().size(), 1U);
    EXPECT_FALSE(match.Frame().SystemIsEnabled<GameModeSystem>());
    EXPECT_TRUE(red.Damageable.Invulnerable && blue.Damageable.Invulnerable) << "nobody can be hurt any more";
    // The state stays at Play after the end, so a finished match is recognised by its event and by
    // the stopped GameModeSystem.
    EXPECT_EQ(globals.MatchState, MatchState::Play);
}

TEST(MatchFlow, StartsWithoutLatecomersWhoGetTheirCharacterOnArrival) {
    TestMatch match;
    match.Edit<GameConstants>("GameConstants").ItemSelectionDuration = 1;
    match.Start(2);
    match.Join(0);
    // The selection time of one second covers 30 ticks, and the first events appear on the 31st
    // with slot 1 still missing.
    EXPECT_EQ(match.TickUntil([&] { return !match.EventIds().empty(); }), 31);
    EXPECT_THAT(match.EventIds(),
                ElementsAre(EventViewEntityCreated::ID, EventCharacterCreated::ID, EventCharacterSpawned::ID,
                            EventMatchStarted::ID, EventItemSelectionTimerDone::ID));
    // The second pass sends the same record again, which must not add a third character. The
    // unknown weapon does not keep the player out either: TestWeapon takes its place.
    for (int repeat = 0; repeat < 2; ++repeat) {
        match.Join(1, {.Weapon = "NoSuchWeapon"});
        match.Tick();
        EXPECT_EQ(match.Frame().GetAllCharacters().Count(), 2);
    }
    EXPECT_EQ(match.Player(1).Weapon().Guid, "TestWeapon");
    EXPECT_EQ(match.Player(1).Fields.CharacterLevel, 1);
}

TEST(MatchFlow, RefusesDamagedRecordsAndInputAndGoesOn) {
    const Bytes whole = RuntimePlayer::ToByteArray(TestMatch::RecordOf(0));
    RuntimePlayer wordy = TestMatch::RecordOf(0);
    wordy.PlayerId = std::string(40'000, 'x');
    wordy.HatSpecName = std::string(40'000, 'y');
    TestMatch match;
    match.Start(1);
    // In turn: an empty record, one of filler bytes, one cut short by its last byte, two with
    // teams outside the accepted range, and one with two very long strings. Each must log exactly
    // one error and leave the slot without player data, so that the good record sent afterwards
    // can still join.
    for (const Bytes& record :
         {Bytes{}, Bytes(20, 0xFE), Bytes(whole.begin(), whole.end() - 1),
          RuntimePlayer::ToByteArray(TestMatch::RecordOf(0, {.Team = 9})),
          RuntimePlayer::ToByteArray(TestMatch::RecordOf(0, {.Team = -1})), RuntimePlayer::ToByteArray(wordy)}) {
        match.SendRecord(0, record);
        match.Tick();
        EXPECT_THAT(match.Log.Errors(), ElementsAre(HasSubstr("player 0")));
        EXPECT_EQ(match.Frame().GetPlayerData(PlayerSlot::FromIndex(0)), nullptr);
        EXPECT_NO_THROW(match.Frame().Serialize()) << "a snapshot must still be possible";
        match.Log.Clear();
    }

    // Unusual values are no reason for refusal: the id of -1 is kept as the character id. The
    // session key's text, however, must not reach the log.
    RuntimePlayer odd = TestMatch::RecordOf(0);
    odd.PlayerNumericId = -1;
    odd.IsBot = true;
    odd.SessionKey = "hunter2";
    match.SendRecord(0, RuntimePlayer::ToByteArray(odd));
    // This byte does not decode as input, and over the five ticks it is logged once while the
    // player still gets a character.
    match.Pad(0).RawBytes = Bytes{0xFF};
    match.Tick(5);
    EXPECT_EQ(match.Player(0).Fields.CharacterId, -1);
    EXPECT_THAT(match.Log.Errors(), ElementsAre("Received invalid input data from player 0, could not deserialize.",
                                                HasSubstr("SECURITY ALERT")));
    EXPECT_EQ(match.Log.Count("hunter2"), 0);
    match.Log.Clear();
}

TEST(MatchFlow, FullStoresMakeNoCharacterAndLeaveTheMatchRunning) {
    TestMatch match;
    match.Edit<GameConstants>("GameConstants").ItemSelectionDuration = 0;
    match.Start(2);
    match.Join(0);
    match.Tick();
    const Character& first = match.Player(0);
    // CreateCharacter returns null once the store is full, which ends the loop. The store holds
    // eight characters, the joined one included.
    while (Character* extra = CharacterCreationUtil::CreateCharacter(match.Frame(), {}, 11, 0, first.Spec(), 1,
                                                                     first.Weapon(), 1, nullptr, 1)) {
        // Even with a null pointer passed after the weapon, Hat() can be called, and it charges no
        // super ability.
        EXPECT_FALSE(extra->Hat().CanCharge(extra->SuperAbility));
    }
    // The late player finds no room. The match ticks on with eight characters, and asking for this
    // player's character throws.
    match.Join(1);
    match.Tick(10);
    EXPECT_EQ(match.Frame().GetAllCharacters().Count(), 8);
    EXPECT_THROW(match.Player(1), std::runtime_error);
}

// The result depends on nothing but the tick and the player, so separate runs can be fed identical
// input. The seed holds for three ticks and differs between the four players: ticks 6 to 8 of
// player 2 give 2 * 4 + 2 = 10.
Input RandomInput(int tick, int player) {
    SimRng random(tick / 3 * 4 + player);
    const auto axis = [&] { return static_cast<std::int8_t>(random.NextInt(-127, 128)); };
    const auto button = [&](int oneIn) { return SimButton::FromState(random.NextInt(0, oneIn) == 0); };
    // Braces evaluate their elements from left to right, which fixes the order of the random
    // draws. As arguments of an ordinary function call they could be drawn in another order.
    return {axis(), axis(), 0, false, button(12), button(4), button(2), button(20)};
}

TEST(SimGame, KeepsNothingOutsideTheFrameAndResumesFromASnapshot) {
    Sparring content;
    content.Start(4);
    // With ResimulateEveryTick on, state kept outside the frame would make a repeated tick come
    // out differently.
    LockstepSessionArguments arguments{.Config = {.PlayerCount = 4},
                                       .RuntimeConfig = RuntimeConfig::ToByteArray(
                                           {.Map = {TEST_FLOOR}, .SimulationConfig = {SimulationConfig::DEFAULT_GUID}}),
                                       .ResimulateEveryTick = true};
    SimGame game;
    game.InputSource = RandomInput;
    int hits = 0;
    // Counting hits makes sure that the compared ticks contain fighting and not just four idle
    // characters.
    game.Callbacks.OnEvent.Listen([&](const SimEventBase& event) { hits += event.Id() == EventCharacterDamaged::ID; });
    LockstepSession session(game, arguments);
    session.Step();
    for (int player = 0; player < 4; ++player) {
        session.SendPlayerData(player, RuntimePlayer::ToByteArray(TestMatch::RecordOf(player, {.Weapon = "Windmill"})));
    }
    session.Step();

    // Number and data must come from the same verified frame, since RandomInput is chosen by tick
    // and a shifted start would feed the resumed session other input.
    arguments.InitialFrame = session.VerifiedFrame()->Number;
    arguments.FrameData = session.VerifiedFrame()->Serialize();
    SimGame resumedGame;
    resumedGame.InputSource = RandomInput;
    // No player data is sent to this session, so its players can come only from the snapshot.
    LockstepSession resumed(resumedGame, arguments);
    for (int tick = 0; tick < 200; ++tick) {
        session.Step();
        resumed.Step();
        ASSERT_EQ(resumed.VerifiedFrame()->CalculateChecksum(), session.VerifiedFrame()->CalculateChecksum());
    }
    EXPECT_GT(hits, 0);
}

TEST(SimGame, ASteadyTickAllocatesNothing) {
    Sparring match;
    match.Begin();
    match.Give(match.Blue());
    const auto frame = match.NewFrame();
    frame->Inputs.resize(2);
    std::int64_t allocations = 0;
    // The first pass fills the pools.
    for (int pass = 0; pass < 2; ++pass) {
        // Both passes start from the same state with the same inputs, so the second needs nothing
        // that the first has not already put into the pools. The count is zeroed each time, which
        // leaves the second pass to be judged.
        frame->CopyFrom(match.Frame());
        allocations = 0;
        for (frame->Number = 2; frame->Number < 300; ++frame->Number) {
            // The input is encoded before the counter exists, so its allocations are not charged
            // to the tick, while Reset is included.
            frame->Inputs[0].Data = RandomInput(frame->Number, 0).Encode();
            const AllocationCounter counter;
            match.Game().Simulate(*frame);
            frame->Reset();
            allocations += counter.Count();
        }
    }
    EXPECT_EQ(allocations, 0);
}

} // namespace
} // namespace tussel::test
